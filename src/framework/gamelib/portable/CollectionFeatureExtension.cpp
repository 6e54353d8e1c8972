/*
 * Derives short class names from runtime type information and holds the random source behind the
 * one-argument Shuffle.
 */
#include "gamelib/portable/CollectionFeatureExtension.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string CollectionFeatureExtension::simpleName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments, then the namespace or enclosing class.
    std::size_t angle = full.find('<');
    // Arguments go first because they may contain "::" themselves: a::Box<b::C> becomes a::Box,
    // then Box.
    if (angle != std::string::npos) full.erase(angle);
    std::size_t colons = full.rfind("::");
    if (colons != std::string::npos) full.erase(0, colons + 2);
    return full;
}

RandomSource& CollectionFeatureExtension::sharedRandom() {
    static RandomSource rng = RandomSource::fromSystem();
    return rng;
}

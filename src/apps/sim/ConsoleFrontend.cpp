#include "sim/ConsoleFrontend.h"

#include <stdexcept>

#include "gamelib/portable/PortableFeatures.h"

// The core never asks for files; refusing makes a stray call visible at once.
std::vector<std::string> ConsoleFrontend::fileGetChilePathNames(const std::string&) {
    throw std::logic_error("ConsoleFrontend: fileGetChilePathNames is not supported");
}

std::string ConsoleFrontend::fileGetContent(const std::string&) {
    throw std::logic_error("ConsoleFrontend: fileGetContent is not supported");
}

void ConsoleFrontend::log(const std::string& logTag, const std::string& format) {
    const std::string line = PortableFeatures::stringFormat("[{0}] {1}", logTag, format);
    if (format.rfind("error: ", 0) == 0) *err << line << '\n';
    if (printLog) *out << line << '\n';
}

#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gamelib/portable/FormatArg.h"
#include "gamelib/portable/OrderedMap.h"

struct PortableFeatures {
    // Two passes over the growing result: every argument replaces the first "%s" still there,
    // then every "{i}" is replaced by argument i. No escaping, no width or precision.
    static std::string stringFormat(std::string_view format, std::initializer_list<FormatArg> args);

    template <class... A>
    static std::string stringFormat(std::string_view format, const A&... args) {
        return stringFormat(format, std::initializer_list<FormatArg>{FormatArg(args)...});
    }

    // A new map of the pairs in argument order; a repeated key is an error.
    template <class K, class V, class... Rest>
    static OrderedMap<K, V> mapOf(const K& k, const V& v, const Rest&... rest) {
        static_assert(sizeof...(Rest) % 2 == 0, "mapOf takes key-value pairs");
        static_assert(sizeof...(Rest) <= 8, "mapOf takes one to five pairs");
        OrderedMap<K, V> map;
        addPairs(map, k, v, rest...);
        return map;
    }

    template <class T>
    static std::vector<T> arraysAsList(std::initializer_list<T> vs) {
        return std::vector<T>(vs);
    }

    template <class P>
    static P&& requireNonNull(P&& value) {
        if (value == nullptr) throw std::invalid_argument("requireNonNull: value is null");
        return std::forward<P>(value);
    }

private:
    template <class K, class V>
    static void addPairs(OrderedMap<K, V>&) {}

    template <class K, class V, class K2, class V2, class... Rest>
    static void addPairs(OrderedMap<K, V>& map, const K2& k, const V2& v, const Rest&... rest) {
        if (!map.tryEmplace(K(k), V(v)).second) throw std::invalid_argument("mapOf: duplicate key");
        addPairs(map, rest...);
    }
};

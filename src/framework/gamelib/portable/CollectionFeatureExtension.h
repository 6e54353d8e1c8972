/*
 * Gives containers and strings a uniform set of static helpers, so callers need not deal with the
 * differing interfaces underneath. The map helpers work through OrderedMap's own lookups and
 * insertions, so its walking order and place reuse apply unchanged. Reads never add a key. The
 * struct holds no data; the only shared state is the random source used when a shuffle is given
 * none.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "gamelib/portable/OrderedMap.h"
#include "gamelib/portable/RandomSource.h"
#include "gamelib/portable/TypeTag.h"

struct CollectionFeatureExtension {
    // The simple name of the object's dynamic class: no namespace, no template arguments.
    template <class T>
    static TypeTag getClass(const T& objecz) {
        // typeid looks at the dynamic class only when T is polymorphic; otherwise it yields T
        // itself.
        return TypeTag(simpleName(typeid(objecz)));
    }
    static std::string simpleName(const std::type_info& type);

    // Fisher-Yates from the back; lists of 0 or 1 elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list, RandomSource& random) {
        std::size_t n = list.size();
        // The first n elements are still unshuffled. Three elements take two draws, with bounds 3
        // and 2, and each pass settles the last open position.
        while (n > 1) {
            std::size_t k = static_cast<std::size_t>(random.nextInt(static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, sharedRandom());
    }

    static bool endsWith(std::string_view thiz, std::string_view arg) {
        // The size test must come first, or the unsigned subtraction would wrap. An empty arg
        // matches every text.
        return thiz.size() >= arg.size() && thiz.substr(thiz.size() - arg.size()) == arg;
    }

    template <class K, class V, class V2>
    static void put(OrderedMap<K, V>& map, const K& k, V2&& v) {
        map.insertOrAssign(k, std::forward<V2>(v));
    }

    template <class K, class V, class F>
    static void computeIfAbsent(OrderedMap<K, V>& map, const K& k, F&& fun) {
        // fun runs only for an absent key, so its cost and side effects are skipped when a value
        // exists.
        if (!map.contains(k)) map.tryEmplace(k, fun(k));
    }

    template <class K, class V, class F>
    static void merge(OrderedMap<K, V>& map, const K& k, const V& defaultV, F&& fun) {
        // An absent key stores defaultV without calling fun: adding with defaultV 5 gives 5 first,
        // then 10. fun must not change the map, since old points into its storage.
        if (V* old = map.findValue(k)) {
            *old = fun(*old, defaultV);
        } else {
            map.tryEmplace(k, defaultV);
        }
    }

    // The value, or the type's default (0, empty) when the key is absent.
    template <class K, class V>
    static V get(const OrderedMap<K, V>& map, const K& k) {
        const V* v = map.findValue(k);
        return v ? *v : V{};
    }

    template <class K, class V>
    static V getOrDefault(const OrderedMap<K, V>& map, const K& k, const V& v) {
        const V* found = map.findValue(k);
        return found ? *found : v;
    }

    template <class K, class V>
    static bool containsKey(const OrderedMap<K, V>& map, const K& k) {
        return map.contains(k);
    }

    template <class T>
    static std::vector<T> ArraysAsList(std::initializer_list<T> vs) {
        return std::vector<T>(vs);
    }

    template <class T>
    static const T& get(const std::vector<T>& c, int32_t index) {
        // Negatives are tested before the cast, which would turn them into huge unsigned values.
        if (index < 0 || static_cast<std::size_t>(index) >= c.size()) {
            throw std::out_of_range("get: index " + std::to_string(index) + " out of range for size " +
                                    std::to_string(c.size()));
        }
        // The reference points into the vector and lasts only until that element is moved or
        // destroyed.
        return c[static_cast<std::size_t>(index)];
    }

    template <class C>
    static int32_t size(const C& c) {
        return static_cast<int32_t>(c.size());
    }

    template <class C>
    static bool isEmpty(const C& c) {
        return c.size() == 0;
    }

private:
    static RandomSource& sharedRandom();
};

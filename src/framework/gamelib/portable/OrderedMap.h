#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// A map walked in insertion order, with one refinement that several game rules rely on:
// an entry added after removals takes the place of the most recently removed entry whose
// place has not been refilled yet, and is walked there (free places are reused last-in,
// first-out). Small maps are searched linearly; larger ones keep a hash index: a flat table of
// place numbers with open addressing, so copying a map copies no key twice and allocates once
// for the index.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;
    static constexpr std::size_t kLinearLimit = 8;

    template <bool IsConst>
    class Iter {
        using SlotVec = std::conditional_t<IsConst, const std::vector<Slot>, std::vector<Slot>>;
        SlotVec* slots_ = nullptr;
        std::size_t pos_ = 0;
        void skipEmpty() {
            while (pos_ < slots_->size() && !(*slots_)[pos_].has_value()) ++pos_;
        }

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

        Iter() = default;
        Iter(SlotVec* slots, std::size_t pos) : slots_(slots), pos_(pos) { skipEmpty(); }
        operator Iter<true>() const { return Iter<true>(slots_, pos_); }
        reference operator*() const { return *(*slots_)[pos_]; }
        pointer operator->() const { return &*(*slots_)[pos_]; }
        Iter& operator++() {
            ++pos_;
            skipEmpty();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iter& o) const { return pos_ == o.pos_; }
        std::size_t slotIndex() const { return pos_; }
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    // A moved-from map is left empty and usable.
    OrderedMap(OrderedMap&& o) noexcept
        : slots_(std::move(o.slots_)),
          freePlaces_(std::move(o.freePlaces_)),
          table_(std::move(o.table_)),
          size_(std::exchange(o.size_, 0)) {
        o.clear();
    }
    OrderedMap& operator=(const OrderedMap& o) {
        if (this != &o) *this = OrderedMap(o);
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& o) noexcept {
        if (this != &o) {
            slots_ = std::move(o.slots_);
            freePlaces_ = std::move(o.freePlaces_);
            table_ = std::move(o.table_);
            size_ = std::exchange(o.size_, 0);
            ++changes_;
            o.clear();
        }
        return *this;
    }
    OrderedMap(std::initializer_list<std::pair<K, V>> init) {
        for (const auto& [k, v] : init) insertOrAssign(k, v);
    }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Room for `count` entries without growing (free places are not counted).
    void reserve(std::size_t count) { slots_.reserve(count); }
    // Grows whenever an entry is added, replaced or removed (or the map cleared or assigned), so a
    // holder of something made from the map can tell whether it is still current.
    std::uint64_t changeCount() const { return changes_; }
    // A copy that stands in for the map it was made from (a snapshot of a running game) takes over
    // its count, so what was made from the original tells about the copy the same.
    void continueChangeCountOf(const OrderedMap& original) { changes_ = original.changes_; }

    bool contains(const K& key) const { return findSlot(key).has_value(); }

    iterator find(const K& key) {
        auto s = findSlot(key);
        return s ? iterator(&slots_, *s) : end();
    }
    const_iterator find(const K& key) const {
        auto s = findSlot(key);
        return s ? const_iterator(&slots_, *s) : end();
    }

    V* findValue(const K& key) {
        auto s = findSlot(key);
        return s ? &slots_[*s]->second : nullptr;
    }
    const V* findValue(const K& key) const {
        auto s = findSlot(key);
        return s ? &slots_[*s]->second : nullptr;
    }

    V& at(const K& key) {
        if (V* v = findValue(key)) return *v;
        throw std::out_of_range("OrderedMap::at: key not found");
    }
    const V& at(const K& key) const {
        if (const V* v = findValue(key)) return *v;
        throw std::out_of_range("OrderedMap::at: key not found");
    }

    // Adds the key with a default value when absent.
    V& operator[](const K& key) { return tryEmplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> tryEmplace(const K& key, Args&&... args) {
        if (auto s = findSlot(key)) return {iterator(&slots_, *s), false};
        std::size_t pos = placeFor();
        slots_[pos].emplace(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        indexAdd(key, pos);
        ++size_;
        ++changes_;
        return {iterator(&slots_, pos), true};
    }

    template <class M>
    std::pair<iterator, bool> insertOrAssign(const K& key, M&& value) {
        if (auto s = findSlot(key)) {
            slots_[*s]->second = std::forward<M>(value);
            ++changes_;
            return {iterator(&slots_, *s), false};
        }
        return tryEmplace(key, std::forward<M>(value));
    }

    bool erase(const K& key) {
        auto s = findSlot(key);
        if (!s) return false;
        if (!table_.empty()) tableErase(*s, static_cast<std::uint32_t>(Hash{}(key)));
        slots_[*s].reset();
        freePlaces_.push_back(*s);
        --size_;
        ++changes_;
        return true;
    }

    // Exchanges the two maps' entries; both count it as a change.
    void swap(OrderedMap& o) noexcept {
        slots_.swap(o.slots_);
        freePlaces_.swap(o.freePlaces_);
        table_.swap(o.table_);
        std::swap(size_, o.size_);
        ++changes_;
        ++o.changes_;
    }

    void clear() {
        slots_.clear();
        freePlaces_.clear();
        table_.clear();
        size_ = 0;
        ++changes_;
    }

    bool operator==(const OrderedMap& o) const {
        if (size_ != o.size_) return false;
        auto a = begin();
        auto b = o.begin();
        for (; a != end(); ++a, ++b) {
            if (!(a->first == b->first) || !(a->second == b->second)) return false;
        }
        return true;
    }

private:
    std::optional<std::size_t> findSlot(const K& key) const {
        if (!table_.empty()) {
            const auto hash = static_cast<std::uint32_t>(Hash{}(key));
            const std::size_t mask = table_.size() - 1;
            for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
                const Bucket& b = table_[i];
                if (b.place == 0) return std::nullopt;
                if (b.hash == hash && keyEquals(slots_[b.place - 1]->first, key)) return b.place - 1;
            }
        }
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].has_value() && keyEquals(slots_[i]->first, key)) return i;
        }
        return std::nullopt;
    }

    // The game's ids share long prefixes ("ENUM_RESC@COIN", "ENUM_RESC@WOOD") and differ at the
    // end, so two of the same length are told apart by their last letter before a full compare.
    static bool keyEquals(const K& a, const K& b) {
        if constexpr (std::is_same_v<K, std::string>) {
            const std::size_t n = a.size();
            return n == b.size() &&
                   (n == 0 || (a[n - 1] == b[n - 1] && std::memcmp(a.data(), b.data(), n) == 0));
        } else {
            return a == b;
        }
    }

    std::size_t placeFor() {
        if (!freePlaces_.empty()) {
            std::size_t pos = freePlaces_.back();
            freePlaces_.pop_back();
            return pos;
        }
        slots_.emplace_back();
        return slots_.size() - 1;
    }

    // Called with the new entry already in its place and not yet counted in size_.
    void indexAdd(const K& key, std::size_t pos) {
        if (table_.empty() && size_ + 1 <= kLinearLimit) return;
        // At most half full, so that a search meets an empty bucket soon.
        if (table_.empty() || 2 * (size_ + 1) > table_.size()) {
            std::size_t buckets = 32;
            while (buckets < 4 * (size_ + 1)) buckets *= 2;
            table_.assign(buckets, Bucket{});
            for (std::size_t i = 0; i < slots_.size(); ++i) {
                if (slots_[i].has_value())
                    tableInsert(static_cast<std::uint32_t>(Hash{}(slots_[i]->first)), i);
            }
            return;
        }
        tableInsert(static_cast<std::uint32_t>(Hash{}(key)), pos);
    }

    void tableInsert(std::uint32_t hash, std::size_t pos) {
        const std::size_t mask = table_.size() - 1;
        std::size_t i = hash & mask;
        while (table_[i].place != 0) i = (i + 1) & mask;
        table_[i] = Bucket{static_cast<std::uint32_t>(pos + 1), hash};
    }

    // Removes the bucket of place `pos` and moves later buckets of the same run back into the gap,
    // so that no search stops early at it.
    void tableErase(std::size_t pos, std::uint32_t hash) {
        const std::size_t mask = table_.size() - 1;
        std::size_t gap = hash & mask;
        while (table_[gap].place != pos + 1) gap = (gap + 1) & mask;
        table_[gap] = Bucket{};
        for (std::size_t j = (gap + 1) & mask; table_[j].place != 0; j = (j + 1) & mask) {
            const std::size_t home = table_[j].hash & mask;
            // The bucket at j may move to the gap unless its home lies cyclically in (gap, j].
            const bool homeBetween = gap < j ? (home > gap && home <= j) : (home > gap || home <= j);
            if (homeBetween) continue;
            table_[gap] = table_[j];
            table_[j] = Bucket{};
            gap = j;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> freePlaces_;
    struct Bucket {
        std::uint32_t place = 0;  // the slot's number + 1; 0 is an empty bucket
        std::uint32_t hash = 0;
    };
    std::vector<Bucket> table_;
    std::size_t size_ = 0;
    std::uint64_t changes_ = 0;
};

// A set with the same walking order and place reuse as OrderedMap.
template <class K, class Hash = std::hash<K>>
class OrderedSet {
    struct Unit {
        bool operator==(const Unit&) const { return true; }
    };
    using Map = OrderedMap<K, Unit, Hash>;

    class Iter {
        typename Map::const_iterator it_;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = K;
        using difference_type = std::ptrdiff_t;
        using reference = const K&;
        using pointer = const K*;
        Iter() = default;
        explicit Iter(typename Map::const_iterator it) : it_(it) {}
        const K& operator*() const { return it_->first; }
        const K* operator->() const { return &it_->first; }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++it_;
            return old;
        }
        bool operator==(const Iter& o) const { return it_ == o.it_; }
    };

public:
    using iterator = Iter;
    using const_iterator = Iter;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<K> init) {
        for (const auto& k : init) insert(k);
    }
    template <class It>
    OrderedSet(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    Iter begin() const { return Iter(map_.begin()); }
    Iter end() const { return Iter(map_.end()); }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    bool contains(const K& key) const { return map_.contains(key); }
    // True when the key was not there before.
    bool insert(const K& key) { return map_.tryEmplace(key).second; }
    bool erase(const K& key) { return map_.erase(key); }
    void clear() { map_.clear(); }
    bool operator==(const OrderedSet& o) const { return map_ == o.map_; }
    // Grows whenever a key is added or removed (or the set cleared or assigned).
    std::uint64_t changeCount() const { return map_.changeCount(); }
    // As OrderedMap's: a copy standing in for the set it was made from takes over its count.
    void continueChangeCountOf(const OrderedSet& original) { map_.continueChangeCountOf(original.map_); }

private:
    Map map_;
};

#pragma once
// The store's values in memory: an open-addressing hash table (linear probing, a
// power-of-two number of slots kept at most half full) searched by std::string_view.
// A read costs one hash, a mask and usually one key comparison, and allocates nothing:
// the store is read many times per frame.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefMap.h"

namespace engine {

class PrefTable {
public:
    // The value stored under `key`, or null; valid until the table next changes.
    const PrefValue* Find(std::string_view key) const;
    PrefValue* Find(std::string_view key);
    // Stores `value` under `key`, replacing any value there.
    void Assign(std::string_view key, PrefValue value);
    // Removes `key`; false when it was not stored.
    bool Erase(std::string_view key);
    void Clear();
    std::size_t Size() const { return size_; }
    // Calls visit(key, value) for every stored value, in no particular order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.used) visit(std::string_view(slot.key), slot.value);
    }

private:
    struct Slot {
        bool used = false;
        std::size_t hash = 0;
        std::string key;
        PrefValue value;
    };

    static std::size_t Hash(std::string_view key) { return PrefKeyHash{}(key); }
    // The slot holding `key`, or the free slot where it would go; slots_ is not empty.
    std::size_t Locate(std::string_view key, std::size_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace engine

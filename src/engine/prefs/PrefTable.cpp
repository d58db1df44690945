#include "engine/prefs/PrefTable.h"

#include <utility>

namespace engine {
namespace {
constexpr std::size_t kFirstCapacity = 64;
}  // namespace

std::size_t PrefTable::Locate(std::string_view key, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = hash & mask;
    // Never endless: at most half of the slots are used.
    while (slots_[index].used && (slots_[index].hash != hash || slots_[index].key != key)) {
        index = (index + 1) & mask;
    }
    return index;
}

const PrefValue* PrefTable::Find(std::string_view key) const {
    if (size_ == 0) {
        return nullptr;
    }
    const Slot& slot = slots_[Locate(key, Hash(key))];
    return slot.used ? &slot.value : nullptr;
}

PrefValue* PrefTable::Find(std::string_view key) {
    return const_cast<PrefValue*>(std::as_const(*this).Find(key));
}

void PrefTable::Assign(std::string_view key, PrefValue value) {
    if ((size_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::size_t hash = Hash(key);
    Slot& slot = slots_[Locate(key, hash)];
    if (!slot.used) {
        slot.used = true;
        slot.hash = hash;
        slot.key.assign(key);
        ++size_;
    }
    slot.value = std::move(value);
}

bool PrefTable::Erase(std::string_view key) {
    if (size_ == 0) {
        return false;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Locate(key, Hash(key));
    if (!slots_[hole].used) {
        return false;
    }
    slots_[hole] = Slot{};
    --size_;
    // Backward-shift deletion: pull later entries of the same probe run into the hole
    // so every entry stays reachable from its home slot without tombstones.
    for (std::size_t next = (hole + 1) & mask; slots_[next].used; next = (next + 1) & mask) {
        const std::size_t home = slots_[next].hash & mask;
        // The entry may move when its home is not cyclically within (hole, next].
        const bool homeInRange = hole <= next ? (hole < home && home <= next)
                                              : (hole < home || home <= next);
        if (!homeInRange) {
            slots_[hole] = std::move(slots_[next]);
            slots_[next] = Slot{};
            hole = next;
        }
    }
    return true;
}

void PrefTable::Clear() {
    for (Slot& slot : slots_) {
        slot = Slot{};
    }
    size_ = 0;
}

void PrefTable::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = std::vector<Slot>(old.empty() ? kFirstCapacity : old.size() * 2);
    for (Slot& slot : old) {
        if (slot.used) {
            slots_[Locate(slot.key, slot.hash)] = std::move(slot);
        }
    }
}

}  // namespace engine

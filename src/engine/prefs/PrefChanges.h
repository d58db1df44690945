#pragma once
// What changed in the store since the last commit: the keys set or deleted, and
// whether everything was deleted first. Kept until a commit succeeds, so a failed
// write is retried whole at the next one.

#include "engine/prefs/PrefMap.h"

namespace engine {

struct PrefChanges {
    // Every stored row is deleted before `keys` are applied.
    bool clearAll = false;
    PrefChangeMap keys;

    bool Empty() const { return !clearAll && keys.empty(); }
    void Clear() {
        clearAll = false;
        keys.clear();
    }
};

}  // namespace engine

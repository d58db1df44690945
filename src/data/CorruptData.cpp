/*
 * Copies an unreadable stored text to a second key and logs it; a later failure under the same key
 * replaces the earlier copy.
 */
#include "data/CorruptData.h"

#include "data/MyString.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

namespace tripeaks {

std::string CorruptData::KeyOf(std::string_view key) {
    return MyString::Format({key, MyString::CORRUPT_SUFFIX});
}

void CorruptData::Keep(engine::PrefStore& store, std::string_view key) {
    std::string copyKey = KeyOf(key);
    store.SetString(copyKey, store.GetString(key));
    engine::Log::Error(MyString::Format({"The stored ", key, " is unreadable, kept as ", copyKey}));
}

}  // namespace tripeaks

#pragma once
// Keeps a stored text that could not be read under its key + "_corrupt", so the
// faulty data can be inspected later while the game carries on with a default.

#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace tripeaks {

class CorruptData {
public:
    // Copies the string stored under `key` to key + "_corrupt" and logs the error
    // line "The stored <key> is unreadable, kept as <key>_corrupt". The original stays
    // until its owner overwrites it.
    static void Keep(engine::PrefStore& store, std::string_view key);
    // key + "_corrupt".
    static std::string KeyOf(std::string_view key);
};

}  // namespace tripeaks

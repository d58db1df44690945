#pragma once
// The line-per-entry text form of a map: one compact JSON MyKeyValuePair object
// ({"key":..,"value":..}) per entry, each followed by a line feed. The daily record
// and the language tables are kept in it.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/BoundedJson.h"
#include "data/CorruptData.h"
#include "data/MyKeyValuePair.h"
#include "data/MyString.h"
#include "data/Utility.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

#include <nlohmann/json.hpp>

namespace tripeaks {

class JsonDictionary {
public:
    // Longest line and deepest nesting accepted for one entry.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;
    static constexpr int kMaxDepth = 8;

    // Every entry of `d` in its enumeration order, one JSON line each; "" when empty.
    template <class Map>
    static std::string ToJson(const Map& d) {
        std::string text;
        for (const auto& [key, value] : d) {
            nlohmann::ordered_json pair;
            pair["key"] = key;
            pair["value"] = value;
            // Invalid UTF-8 in a text is replaced rather than failing the whole map.
            text += pair.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            text += '\n';
        }
        return text;
    }

    // The map of a text written by ToJson. Empty lines are skipped; a final entry
    // without its line feed is kept; of two entries with one key the first is kept
    // (logged). Any line that is not a pair of the right types fails the whole text:
    // logged, and empty is returned.
    template <class K, class V>
    static std::optional<std::map<K, V>> ToDictinary(std::string_view data) {
        std::map<K, V> map;
        bool duplicate = false;
        for (std::string_view line : Utility::Split(data, '\n')) {
            if (line.empty()) continue;
            std::optional<MyKeyValuePair<K, V>> pair = ParsePair<K, V>(line);
            if (!pair) {
                engine::Log::Error("The map text has a malformed entry");
                return std::nullopt;
            }
            if (!map.emplace(std::move(pair->key), std::move(pair->value)).second) duplicate = true;
        }
        if (duplicate) engine::Log::Error("The map text has a duplicate key, the first entry is kept");
        return map;
    }

    // The map stored as text under `key`; a text that cannot be read is kept under
    // key + "_corrupt" (logged) and an empty map is returned. No key: an empty map.
    template <class K, class V>
    static std::map<K, V> LoadStored(engine::PrefStore& store, std::string_view key) {
        if (!store.HasKey(key)) return {};
        if (std::optional<std::map<K, V>> map = ToDictinary<K, V>(store.GetString(key))) return std::move(*map);
        CorruptData::Keep(store, key);
        return {};
    }

    // One entry line, or empty when it is not a pair object with a K key and V value.
    template <class K, class V>
    static std::optional<MyKeyValuePair<K, V>> ParsePair(std::string_view line) {
        std::optional<nlohmann::json> json = BoundedJson::Parse(line, kMaxLineBytes, kMaxDepth);
        if (!json || !json->is_object()) return std::nullopt;
        auto key = json->find("key");
        auto value = json->find("value");
        if (key == json->end() || value == json->end()) return std::nullopt;
        MyKeyValuePair<K, V> pair;
        if (!Read(*key, pair.key) || !Read(*value, pair.value)) return std::nullopt;
        return pair;
    }

private:
    // Converts without throwing; integers must be whole and in range.
    template <class T>
    static bool Read(const nlohmann::json& json, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
            out = json.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (json.is_number_unsigned()) {
                auto v = json.get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
                out = static_cast<T>(v);
                return true;
            }
            if (!json.is_number_integer()) return false;
            auto v = json.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return false;
            out = static_cast<T>(v);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return false;
            out = json.get<T>();
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
            out = json.get<std::string>();
            return true;
        } else {
            try {
                out = json.get<T>();
                return true;
            } catch (const nlohmann::json::exception&) {
                return false;
            }
        }
    }
};

}  // namespace tripeaks

/*
 * Reads JSON values by key and checks their type before converting, so a bad value ends as a
 * recorded failure and the fallback instead of an exception. The getters go through Get, which
 * notes each key asked for. CheckAllRead compares those notes with the keys present, so it must
 * run after the component has read all its settings.
 */
#include "engine/content/ComponentSettings.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/content/JsonNumber.h"

namespace engine {

const nlohmann::json* ComponentSettings::Get(std::string_view key) {
    // Noted before the lookup, so a key of the wrong type is not also reported as unknown. Noting
    // a missing key does no harm, since CheckAllRead walks only the keys that exist.
    read_.emplace(key);
    auto found = settings_.find(key);
    return found == settings_.end() ? nullptr : &*found;
}

namespace {
// The key in quotes, built front to back.
std::string Quoted(std::string_view key) {
    std::string quoted = "\"";
    quoted.append(key);
    quoted += '"';
    return quoted;
}
}  // namespace

void ComponentSettings::WrongType(std::string_view key, const char* expected) {
    Fail(Quoted(key) + " must be " + expected);
}

// Does not note the key as read: a setting that is only tested with Has still counts as unknown
// until a getter asks for it.
bool ComponentSettings::Has(std::string_view key) const { return settings_.contains(key); }

bool ComponentSettings::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

float ComponentSettings::Float(std::string_view key, float fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    if (!IsFloatNumber(*v)) {
        WrongType(key, "a number");
        return fallback;
    }
    return v->get<float>();
}

int ComponentSettings::Int(std::string_view key, int fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    if (!IsIntNumber(*v)) {
        WrongType(key, "a whole number");
        return fallback;
    }
    return v->get<int>();
}

std::string ComponentSettings::String(std::string_view key, std::string fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        WrongType(key, "a text");
        return fallback;
    }
    return v->get<std::string>();
}

Vec2 ComponentSettings::Vector2(std::string_view key, Vec2 fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !IsFloatNumber((*v)[0]) || !IsFloatNumber((*v)[1])) {
        WrongType(key, "[x, y]");
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vec3 ComponentSettings::Vector3(std::string_view key, Vec3 fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    bool ok = v->is_array() && (v->size() == 2 || v->size() == 3);
    // `ok` also guards the loop, so a value of the wrong shape is not indexed. With a fallback z
    // of 7, [4, 5] gives (4, 5, 7).
    for (std::size_t i = 0; ok && i < v->size(); ++i) ok = IsFloatNumber((*v)[i]);
    if (!ok) {
        WrongType(key, "[x, y] or [x, y, z]");
        return fallback;
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : fallback.z};
}

// Writes `out` only on success; on false the caller's colour is unchanged.
bool ComponentSettings::ParseColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        if (text.size() != 7 && text.size() != 9) return false;
        if (text[0] != '#') return false;
        // Every digit is checked first because strtol stops quietly at a bad one and returns what
        // it has so far. The cast is needed because isxdigit is undefined for negative char
        // values.
        for (std::size_t i = 1; i < text.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
        // Reads two hex digits as 0..255 and scales them to 0..1: "#FF8000" gives 1, 128/255
        // (about 0.5) and 0, with alpha 1 as it has only 7 characters.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.f;
        };
        out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.f};
        return true;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return false;
    // The last 1 is the alpha of a list of three numbers.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!IsFloatNumber(value[i])) return false;
        c[i] = value[i].get<float>();
        if (c[i] < 0 || c[i] > 1) return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

Color ComponentSettings::ColorValue(std::string_view key, Color fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    Color color;
    if (!ParseColor(*v, color)) {
        WrongType(key, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1");
        return fallback;
    }
    return color;
}

int ComponentSettings::Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) {
    const nlohmann::json* v = Get(key);
    if (!v) return fallback;
    int count = static_cast<int>(names.size());
    // A number out of range falls through to the same failure as an unknown name. With three
    // names, 2 and the third name both give 2, while 3 fails.
    if (IsIntNumber(*v)) {
        int index = v->get<int>();
        if (index >= 0 && index < count) return index;
    } else if (v->is_string()) {
        int index = 0;
        for (std::string_view name : names) {
            if (name == v->get<std::string>()) return index;
            ++index;
        }
    }
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list.append(name);
    }
    Fail(Quoted(key) + " must be one of " + list);
    return fallback;
}

const nlohmann::json* ComponentSettings::Raw(std::string_view key) { return Get(key); }

void ComponentSettings::CheckAllRead() {
    // One unknown key is enough, as Fail keeps only the first message. For the same reason an
    // earlier wrong type hides an unknown key.
    for (const auto& [key, unused] : settings_.items()) {
        if (!read_.count(key)) {
            Fail("unknown setting \"" + key + "\"");
            return;
        }
    }
}

}  // namespace engine

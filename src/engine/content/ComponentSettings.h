#pragma once
// Typed reading of one component's settings in a template. Every getter takes a
// default for a missing key; a key of the wrong type records a failure (the first one
// is kept) and gives the default. Keys nobody read are reported by CheckAllRead, so a
// misspelt setting is an error rather than silently ignored.

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class ComponentSettings {
public:
    explicit ComponentSettings(const nlohmann::json& settings) : settings_(settings) {}

    bool Has(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback);
    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    std::string String(std::string_view key, std::string fallback = {});
    // [x, y]
    Vec2 Vector2(std::string_view key, Vec2 fallback);
    // [x, y] or [x, y, z] (z then keeps the fallback's z)
    Vec3 Vector3(std::string_view key, Vec3 fallback);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
    Color ColorValue(std::string_view key, Color fallback);
    // One of `names` (its index), or the index itself as a number.
    int Choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback);
    // The raw value (marked as read), or null when missing; for nested records.
    const nlohmann::json* Raw(std::string_view key);

    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Records a failure for the first key that no getter asked for.
    void CheckAllRead();

    // The same readers for a nested object (an adaptive record, for example).
    static bool ParseColor(const nlohmann::json& value, Color& out);

private:
    const nlohmann::json* Get(std::string_view key);
    void WrongType(std::string_view key, const char* expected);

    const nlohmann::json& settings_;
    std::set<std::string, std::less<>> read_;
    std::string error_;
};

}  // namespace engine

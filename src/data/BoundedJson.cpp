/*
 * Tests the size first, then the nesting, and only then builds the value, so each cheap check
 * spares the costlier step after it.
 */
#include "data/BoundedJson.h"

#include "engine/content/JsonNesting.h"

namespace tripeaks {

int BoundedJson::Depth(std::string_view text, int limit) { return engine::JsonNesting::Depth(text, limit); }

std::optional<nlohmann::json> BoundedJson::Parse(std::string_view text, std::size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes || Depth(text, maxDepth) > maxDepth) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace tripeaks

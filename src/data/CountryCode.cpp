/*
 * Turns a web answer into a two-letter code, giving up at the first check that fails.
 */
#include "data/CountryCode.h"

#include "data/BoundedJson.h"

namespace tripeaks {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<CountryCode> CountryCode::FromJson(std::string_view body) {
    std::optional<nlohmann::json> json = BoundedJson::Parse(body, kMaxBytes, kMaxDepth);
    if (!json || !json->is_object()) return std::nullopt;
    auto code = json->find("countryCode");
    if (code == json->end() || !code->is_string()) return std::nullopt;
    const std::string& text = code->get_ref<const std::string&>();
    // The length is tested first, so both indexes exist; "us" passes with its case unchanged,
    // "USA" and "U1" do not.
    if (text.size() != 2 || !IsAsciiLetter(text[0]) || !IsAsciiLetter(text[1])) return std::nullopt;
    return CountryCode{text};
}

}  // namespace tripeaks

/*
 * Reads the build's outgoing addresses from a JSON file and keeps only those that pass a strict
 * form check. Load parses the file and runs each value through IsWebAddress or IsMailAddress,
 * which share the host name rule and the length limit. A refused value leaves its field empty
 * without affecting the others, so callers need only test for an empty string.
 */
#include "ui/OutgoingLinks.h"

#include <fstream>
#include <iterator>

#include "data/BoundedJson.h"
#include "engine/core/Log.h"

namespace tripeaks {
namespace {

constexpr std::size_t kMaxFile = 16 * 1024;
constexpr std::size_t kMaxValue = 512;

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// control characters.
bool Plain(char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; }

bool HostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A dotted host name: letters, digits and hyphens in labels joined by single dots.
bool IsHost(std::string_view host) {
    // At least one dot is required, so "localhost" is refused, as are ".example.com" and
    // "example..com".
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find("..") != std::string_view::npos ||
        host.find('.') == std::string_view::npos)
        return false;
    for (char c : host)
        if (!HostChar(c)) return false;
    return true;
}

}  // namespace

bool OutgoingLinks::IsWebAddress(std::string_view text) {
    if (text.size() > kMaxValue) return false;
    std::string_view rest;
    if (text.rfind("https://", 0) == 0) rest = text.substr(8);
    else if (text.rfind("http://", 0) == 0) rest = text.substr(7);
    else return false;
    for (char c : rest)
        if (!Plain(c)) return false;
    // The host ends at the first port, path, query or fragment mark: "example.com:8080/a" gives
    // "example.com". Without such a mark find_first_of returns npos and the whole rest is the
    // host.
    const std::string_view host = rest.substr(0, rest.find_first_of("/:?#"));
    return IsHost(host);
}

bool OutgoingLinks::IsMailAddress(std::string_view text) {
    if (text.size() > kMaxValue) return false;
    const std::size_t at = text.find('@');
    // Refuses an empty part before the "@", a missing "@" and a second one.
    if (at == 0 || at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    for (char c : text.substr(0, at)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '%' || c == '+' || c == '-';
        if (!ok) return false;
    }
    return IsHost(text.substr(at + 1));
}

OutgoingLinks OutgoingLinks::Load(const std::filesystem::path& file) {
    OutgoingLinks links;
    std::ifstream in(file, std::ios::binary);
    if (!in) return links;  // a build without links
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<nlohmann::json> json = BoundedJson::Parse(text, kMaxFile, 4);
    if (!json || !json->is_object()) {
        engine::Log::Error("The links file is not a JSON object: " + file.string());
        return links;
    }
    auto take = [&](const char* key, bool (*valid)(std::string_view), std::string& out) {
        const auto it = json->find(key);
        // A missing key or an empty string is a normal way to leave a link out, so it is not
        // logged. The is_string test must come before get_ref, which throws on another type.
        if (it == json->end() || (it->is_string() && it->get_ref<const std::string&>().empty())) return;
        if (it->is_string() && valid(it->get_ref<const std::string&>())) {
            out = it->get<std::string>();
        } else {
            engine::Log::Error(std::string("The links file's \"") + key + "\" is not a usable address; it stays unused");
        }
    };
    take("storePage", IsWebAddress, links.storePage);
    take("supportAddress", IsMailAddress, links.supportAddress);
    take("privacyPolicy", IsWebAddress, links.privacyPolicy);
    return links;
}

}  // namespace tripeaks

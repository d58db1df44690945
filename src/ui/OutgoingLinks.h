#pragma once
// Where the game may send the player: the store page (rating), the support mail
// address and the privacy policy. They come from the build's links file
// (`<assets>/links.json`, from `links.json` in the source tree or the file named by
// TRIPEAKS_LINKS_FILE). A value that is missing, empty or malformed stays empty, and
// the control that would use it hides: a build without an address never opens a
// page that does not exist.

#include <filesystem>
#include <string>
#include <string_view>

namespace tripeaks {

struct OutgoingLinks {
    std::string storePage;       // http:// or https:// address
    std::string supportAddress;  // plain mail address (no spaces, no query)
    std::string privacyPolicy;   // http:// or https:// address

    // The links in `file`; a missing file gives none, a malformed one none and a log
    // line, a malformed value that value empty and a log line.
    static OutgoingLinks Load(const std::filesystem::path& file);
    // Whether `text` is an address a browser can open (http or https, a host, no spaces
    // or control characters).
    static bool IsWebAddress(std::string_view text);
    // Whether `text` is a plain mail address safe to put into a mailto link (one "@",
    // letters, digits and ._%+- before it, a dotted host after it).
    static bool IsMailAddress(std::string_view text);
};

}  // namespace tripeaks

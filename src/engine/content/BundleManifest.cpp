/*
 * Turns manifest text into a BundleManifest in one pass that stops at the first problem, so a
 * caller gets either a complete manifest or an error, not a half-filled one. The checks go from
 * the whole to the parts: nesting, format, bundle name, shape of the lists, then the entries one
 * by one. A missing list counts as empty. The finders return pointers into the manifest's own
 * vectors, which hold only while the manifest lives and those vectors are not changed.
 */
#include "engine/content/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/content/AssetFiles.h"
#include "engine/content/JsonNesting.h"
#include "engine/content/JsonNumber.h"

namespace engine {
namespace {

using json = nlohmann::json;

// True means the entry may go on. A missing key passes only when optional and leaves `out` as it
// was; a value that is not a string fails either way; an empty string fails only when required.
bool ReadText(const json& object, const char* key, std::string& out, bool required = true) {
    if (!object.contains(key)) return !required;
    if (!object[key].is_string()) return false;
    out = object[key].get<std::string>();
    return !required || !out.empty();
}

// On a bad item `out` keeps the texts read before it, so the caller has to drop the whole entry on
// false.
bool TextList(const json& object, const char* key, std::vector<std::string>& out) {
    if (!object.contains(key)) return true;
    if (!object[key].is_array()) return false;
    for (const json& item : object[key]) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string& error) {
    bool tooDeep = false;
    json doc = JsonNesting::Parse(text, JsonNesting::MaxContentDepth, tooDeep);
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(JsonNesting::MaxContentDepth) + " levels";
        return std::nullopt;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the manifest is not JSON";
        return std::nullopt;
    }
    if (!doc.contains("format") || doc["format"] != 1) {
        error = "the manifest has no \"format\": 1";
        return std::nullopt;
    }
    BundleManifest manifest;
    if (!ReadText(doc, "bundle", manifest.bundle)) {
        error = "the manifest does not name its bundle";
        return std::nullopt;
    }
    // Checked up front because value() below hands back whatever is stored, and looping over a
    // JSON object would walk its values as if they were list items.
    for (const char* list : {"sheets", "templates", "fonts", "files"}) {
        if (doc.contains(list) && !doc[list].is_array()) {
            error = std::string("the manifest's \"") + list + "\" is not a list";
            return std::nullopt;
        }
    }
    // Like `repeated` below, it returns true for a problem and fills `error`, so the calls chain
    // with || and the first hit keeps its message.
    auto badFile = [&](const std::string& file) {
        if (AssetFiles::IsSafeName(file)) return false;
        error = "the manifest names a file outside its bundle: \"" + file + "\"";
        return true;
    };
    std::set<std::string, std::less<>> names;
    auto repeated = [&](const std::string& kind, const std::string& name) {
        // The kind is part of the key, so a sheet and a template may both be called "main": they
        // are stored as "sheet/main" and "template/main".
        if (names.insert(kind + "/" + name).second) return false;
        error = "the manifest lists the " + kind + " \"" + name + "\" twice";
        return true;
    };
    for (const json& item : doc.value("sheets", json::array())) {
        Sheet sheet;
        // The type of "scale" is tested before get<float>(), which throws on a text, for example.
        // A scale of 0 or below is refused, and a missing one becomes 1 below.
        if (!item.is_object() || !ReadText(item, "name", sheet.name) || !ReadText(item, "image", sheet.image) ||
            !ReadText(item, "frames", sheet.frames) || !ReadText(item, "fullSheet", sheet.fullSheet, false) ||
            (item.contains("scale") && (!IsFloatNumber(item["scale"]) || item["scale"].get<float>() <= 0))) {
            error = "the manifest has a malformed sheet entry";
            return std::nullopt;
        }
        sheet.scale = item.value("scale", 1.0f);
        if (badFile(sheet.image) || badFile(sheet.frames) || repeated("sheet", sheet.name)) return std::nullopt;
        manifest.sheets.push_back(std::move(sheet));
    }
    for (const json& item : doc.value("templates", json::array())) {
        TemplateEntry entry;
        if (!item.is_object() || !ReadText(item, "name", entry.name) || !ReadText(item, "file", entry.file)) {
            error = "the manifest has a malformed template entry";
            return std::nullopt;
        }
        if (badFile(entry.file) || repeated("template", entry.name)) return std::nullopt;
        manifest.templates.push_back(std::move(entry));
    }
    // A font needs only its file. Fonts and plain files do not go through `repeated`, so the same
    // file may be listed more than once.
    for (const json& item : doc.value("fonts", json::array())) {
        Font font;
        if (!item.is_object() || !ReadText(item, "file", font.file) || !ReadText(item, "family", font.family, false) ||
            !ReadText(item, "weight", font.weight, false) || !TextList(item, "scripts", font.scripts) ||
            !TextList(item, "languages", font.languages)) {
            error = "the manifest has a malformed font entry";
            return std::nullopt;
        }
        if (badFile(font.file)) return std::nullopt;
        manifest.fonts.push_back(std::move(font));
    }
    for (const json& item : doc.value("files", json::array())) {
        if (!item.is_string() || item.get<std::string>().empty()) {
            error = "the manifest has a malformed file entry";
            return std::nullopt;
        }
        if (badFile(item.get<std::string>())) return std::nullopt;
        manifest.files.push_back(item.get<std::string>());
    }
    return manifest;
}

const BundleManifest::Sheet* BundleManifest::FindSheet(std::string_view name) const {
    for (const Sheet& sheet : sheets)
        if (sheet.name == name) return &sheet;
    return nullptr;
}

const BundleManifest::TemplateEntry* BundleManifest::FindTemplate(std::string_view name) const {
    for (const TemplateEntry& entry : templates)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace engine

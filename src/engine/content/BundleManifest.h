#pragma once
// The manifest.json of a bundle folder, as the build writes it: the bundle's sprite
// sheets, templates, fonts and plain files (all names relative to the folder).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleManifest {
    struct Sheet {
        std::string name;
        std::string image;   // the atlas PNG
        std::string frames;  // the frame list JSON
        float scale = 1;     // 0.5 for a half-resolution copy
        std::string fullSheet;  // the full-size sheet a half copy was made from
    };
    struct TemplateEntry {
        std::string name;
        std::string file;
    };
    struct Font {
        std::string file;
        std::string family;
        std::string weight;
        std::vector<std::string> scripts;
        std::vector<std::string> languages;
    };

    std::string bundle;
    std::vector<Sheet> sheets;
    std::vector<TemplateEntry> templates;
    std::vector<Font> fonts;
    std::vector<std::string> files;

    // Reads a manifest; none, with `error` set to what is wrong, when it is malformed
    // (also when a file name would leave the bundle folder or a name repeats).
    static std::optional<BundleManifest> Parse(std::string_view text, std::string& error);

    const Sheet* FindSheet(std::string_view name) const;
    const TemplateEntry* FindTemplate(std::string_view name) const;
};

}  // namespace engine

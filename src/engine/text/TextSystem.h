#pragma once
// The text service of a run: fonts, layout and the raster cache. A text is rasterised
// once per string, size, width and alignment (white; colour is applied as a tint when
// drawn, so one raster serves every colour) and kept while it is used; rasters unused
// for a few hundred frames are dropped. Reached through `Instance()` while it lives.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"

namespace engine {

class Texture;

class TextSystem {
public:
    explicit TextSystem(std::filesystem::path assetsDir);
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    static TextSystem* Instance();

    FontLibrary& Fonts() { return fonts_; }
    TextShaper& Shaper() { return shaper_; }
    // The default language of texts (picks the CJK face and break rules).
    const std::string& Language() const { return language_; }
    void SetLanguage(std::string code) { language_ = std::move(code); }

    TextLayout Layout(std::string_view utf8, const TextStyle& style) { return shaper_.Layout(utf8, style); }

    struct Raster {
        std::shared_ptr<Texture> texture;  // white text on transparent, box-sized
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };
    // The raster of a text (made on first use).
    const Raster& Rasterize(const std::string& utf8, const TextStyle& style);
    // Frees rasters not used for a while; called once per drawn frame.
    void EndFrame();
    std::size_t CachedCount() const { return cache_.size(); }
    // How many rasters were made since start (tests check reuse).
    std::size_t RasterCount() const { return made_; }

private:
    std::shared_ptr<Texture> Render(const TextLayout& layout, const TextStyle& style);

    FontLibrary fonts_;
    TextShaper shaper_;
    std::string language_ = "en";
    std::unordered_map<std::string, Raster> cache_;
    std::uint64_t frame_ = 0;
    std::size_t made_ = 0;
};

}  // namespace engine

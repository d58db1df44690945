/*
 * Turns a text and its style into a texture once and hands out the same raster until it has gone
 * unused for long enough. Rasterize looks the pair up by a string key; on a miss it lays the text
 * out and draws it run by run onto one surface. Each lookup stamps the entry with the current
 * frame, and EndFrame advances that frame and drops stale entries.
 */
#include "engine/text/TextSystem.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
TextSystem* currentTextSystem = nullptr;
constexpr std::uint64_t KeepFrames = 300;  // unused rasters live about five seconds

std::string CacheKey(const std::string& utf8, const TextStyle& style) {
    std::string key = utf8;
    key += '\x1f';
    // Fractions are rounded so that tiny differences share a raster: widths 100 and 100.1 both
    // give 400.
    key += std::to_string(style.pixelSize) + '|' + std::to_string(std::lround(style.maxWidth * 4)) + '|' +
           std::to_string(std::lround(style.lineSpacing * 1000)) + '|' +
           std::to_string(static_cast<int>(style.align)) + '|' + style.language;
    return key;
}
}  // namespace

TextSystem::TextSystem(std::filesystem::path assetsDir) : fonts_(std::move(assetsDir)), shaper_(fonts_) {
    if (!currentTextSystem) currentTextSystem = this;
}

TextSystem::~TextSystem() {
    cache_.clear();
    if (currentTextSystem == this) currentTextSystem = nullptr;
}

TextSystem* TextSystem::Instance() { return currentTextSystem; }

// The reference survives later insertions, as unordered_map doesn't move its elements, but not the
// EndFrame that drops the entry.
const TextSystem::Raster& TextSystem::Rasterize(const std::string& utf8, const TextStyle& style) {
    std::string key = CacheKey(utf8, style);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        Raster raster;
        raster.layout = shaper_.Layout(utf8, style);
        // A null texture is stored as well, so an empty text isn't laid out again on each call.
        raster.texture = Render(raster.layout, style);
        ++made_;
        it = cache_.emplace(std::move(key), std::move(raster)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

std::shared_ptr<Texture> TextSystem::Render(const TextLayout& layout, const TextStyle& style) {
    int w = static_cast<int>(std::ceil(std::max(layout.boxWidth, layout.width)));
    int h = static_cast<int>(std::ceil(layout.height));
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("A text surface could not be created: ") + SDL_GetError());
        return nullptr;
    }
    // Transparent white rather than black, so blending keeps soft glyph edges white.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLine& line : layout.lines) {
        for (const TextRun& run : line.runs) {
            if (run.utf8.empty()) continue;
            TTF_Font* font = fonts_.Get(run.face, style.pixelSize);
            if (!font) continue;
            TextShaper::PrepareFont(font, run);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
            if (!glyphs) continue;
            // Runs share a baseline: with a layout ascent of 30, a face of ascent 26 is drawn 4
            // pixels lower.
            SDL_Rect at{static_cast<int>(std::lround(line.x + run.x)),
                        static_cast<int>(std::lround(line.y + layout.ascent - static_cast<float>(TTF_FontAscent(font)))),
                        glyphs->w, glyphs->h};
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(glyphs, nullptr, surface, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return Texture::FromSurface(surface, "text");
}

void TextSystem::EndFrame() {
    ++frame_;
    // A raster last used in frame 10 survives frame 310 and goes at 311.
    std::erase_if(cache_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > KeepFrames; });
}

}  // namespace engine

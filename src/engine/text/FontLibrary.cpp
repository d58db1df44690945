/*
 * Finds one font file per face and opens it on demand through SDL_ttf. The constructor starts the
 * font engine if needed and has Locate fill sources_ once, trying shipped folders before system
 * ones. Get then opens a face at a size from that table and keeps the font in open_, falling back
 * to Latin when the face can't be opened. The library owns the fonts it hands out, so callers must
 * not close them or use them after it is gone.
 */
#include "engine/text/FontLibrary.h"

#include <system_error>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Shipped files hold a single face, while the system's CJK collection packs several into one file,
// so only the system file needs an index.
struct Candidates {
    const char* shipped;  // file name in the assets' font folder (one face, index 0)
    const char* system;   // file under the system's font folders
    int systemIndex;      // face index in a system collection
};

Candidates CandidatesFor(FontFace face) {
    switch (face) {
        case FontFace::Latin: return {"NotoSans-Regular.ttf", "truetype/noto/NotoSans-Regular.ttf", 0};
        case FontFace::Arabic: return {"NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Regular.ttf", 0};
        case FontFace::Hebrew: return {"NotoSansHebrew-Regular.ttf", "truetype/noto/NotoSansHebrew-Regular.ttf", 0};
        case FontFace::Thai: return {"NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Regular.ttf", 0};
        case FontFace::Devanagari:
            return {"NotoSansDevanagari-Regular.ttf", "truetype/noto/NotoSansDevanagari-Regular.ttf", 0};
        // The system collection holds JP, KR, SC, TC, HK in that order.
        case FontFace::Japanese: return {"NotoSansCJKjp-Regular.otf", "opentype/noto/NotoSansCJK-Regular.ttc", 0};
        case FontFace::Korean: return {"NotoSansCJKkr-Regular.otf", "opentype/noto/NotoSansCJK-Regular.ttc", 1};
        case FontFace::ChineseSimplified:
            return {"NotoSansCJKsc-Regular.otf", "opentype/noto/NotoSansCJK-Regular.ttc", 2};
        case FontFace::ChineseTraditional:
            return {"NotoSansCJKtc-Regular.otf", "opentype/noto/NotoSansCJK-Regular.ttc", 3};
        case FontFace::ChineseHK: return {"NotoSansCJKhk-Regular.otf", "opentype/noto/NotoSansCJK-Regular.ttc", 4};
    }
    return {"NotoSans-Regular.ttf", "truetype/noto/NotoSans-Regular.ttf", 0};
}

bool IsFontFile(const std::filesystem::path& path) {
    // With an error code the check returns false for a missing or unreadable path instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path assetsDir) {
    // Starts the engine only when nobody else has, and remembers it, so the destructor doesn't
    // shut down an engine that other code started.
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("The font engine could not start: ") + TTF_GetError());
        } else {
            ttfStarted_ = true;
        }
    }
    Locate(assetsDir);
}

FontLibrary::~FontLibrary() {
    // The fonts have to be closed before TTF_Quit, as SDL_ttf can't release them afterwards.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::Locate(const std::filesystem::path& assetsDir) {
    std::vector<std::filesystem::path> shippedDirs;
    // Order matters, since the first folder that has the file wins. An empty path must not be
    // joined, or the search would run relative to the working directory.
    if (!assetsDir.empty()) {
        shippedDirs.push_back(assetsDir / "Bundle" / "panelres" / "Fonts");
        shippedDirs.push_back(assetsDir / "fonts");
    }
    const std::filesystem::path systemDirs[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
    for (int i = 0; i < FontFaceCount; ++i) {
        Candidates c = CandidatesFor(static_cast<FontFace>(i));
        Source& source = sources_[static_cast<std::size_t>(i)];
        for (const auto& dir : shippedDirs) {
            if (IsFontFile(dir / c.shipped)) {
                // Index 0 whatever the candidate's system index is: Korean uses 0 in its shipped
                // file but 1 in the system collection.
                source = {dir / c.shipped, 0, false};
                break;
            }
        }
        // A shipped file was found, so the system folders are not tried.
        if (!source.file.empty()) continue;
        for (const auto& dir : systemDirs) {
            if (IsFontFile(dir / c.system)) {
                source = {dir / c.system, c.systemIndex, false};
                break;
            }
        }
    }
}

const std::filesystem::path& FontLibrary::FileOf(FontFace face) const {
    return sources_[static_cast<std::size_t>(face)].file;
}

int FontLibrary::IndexOf(FontFace face) const { return sources_[static_cast<std::size_t>(face)].index; }

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    // Each face and size pair has its own open font, because SDL_ttf ties a size to the font it
    // opens.
    auto key = std::make_pair(static_cast<int>(face), pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    Source& source = sources_[static_cast<std::size_t>(face)];
    TTF_Font* font = nullptr;
    if (!source.file.empty()) font = TTF_OpenFontIndex(source.file.c_str(), pixelSize, source.index);
    // Covers both a face without a file and a file that failed to open. The flag keeps the log to
    // one message per face, however often text asks for it.
    if (!font) {
        if (!source.missingLogged) {
            source.missingLogged = true;
            Log::Error("No font file for the " + std::string(FontFaceName(face)) + " face");
        }
        // Latin itself returns null instead, which ends the recursion after one step.
        if (face != FontFace::Latin) return Get(FontFace::Latin, pixelSize);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[key] = font;
    return font;
}

bool FontLibrary::Provides(FontFace face, char32_t codePoint) {
    // Glyph coverage doesn't depend on the size, so one fixed size serves every query. A null font
    // gives false.
    TTF_Font* font = Get(face, 16);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace engine

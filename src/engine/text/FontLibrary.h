#pragma once
// Finds and opens the Noto font files, one per face, each size opened once. Fonts are
// looked for under the streaming-assets folder first ("fonts/"), then in the system's
// font folders, so a build without the copied fonts still shows text.

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/text/FontFace.h"

// SDL_ttf's font handle, declared as SDL_ttf does, without its header.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    // Looks under `assetsDir`/fonts first; an empty path skips it.
    explicit FontLibrary(std::filesystem::path assetsDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at that pixel size, or null (logged once) when no file was found.
    TTF_Font* Get(FontFace face, int pixelSize);
    // Where the face comes from (empty when not found) and its index in a collection.
    const std::filesystem::path& FileOf(FontFace face) const;
    int IndexOf(FontFace face) const;
    // True when the face has a glyph for the code point.
    bool Provides(FontFace face, char32_t codePoint);

private:
    struct Source {
        std::filesystem::path file;
        int index = 0;
        bool missingLogged = false;
    };
    void Locate(const std::filesystem::path& assetsDir);

    std::array<Source, FontFaceCount> sources_{};
    std::map<std::pair<int, int>, TTF_Font*> open_;
    bool ttfStarted_ = false;
};

}  // namespace engine

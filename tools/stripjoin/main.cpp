// stripjoin OUT.png IN.png...: the pictures side by side, each at a third of its size,
// 8 px apart on a dark ground, written as one PNG. Exit status 1 when a picture cannot
// be read or the strip cannot be written.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: stripjoin OUT.png IN.png...\n", stderr);
        return 2;
    }
    constexpr int kGap = 8;
    std::vector<SDL_Surface*> pictures;
    int width = kGap, height = 0;
    for (int i = 2; i < argc; ++i) {
        SDL_Surface* picture = IMG_Load(argv[i]);
        if (!picture) {
            std::fprintf(stderr, "stripjoin: cannot read %s: %s\n", argv[i], IMG_GetError());
            for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
            return 1;
        }
        pictures.push_back(picture);
        width += picture->w / 3 + kGap;
        if (picture->h / 3 + 2 * kGap > height) height = picture->h / 3 + 2 * kGap;
    }
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(strip, nullptr, SDL_MapRGBA(strip->format, 24, 26, 30, 255));
    int x = kGap;
    for (SDL_Surface* picture : pictures) {
        SDL_Rect to{x, kGap, picture->w / 3, picture->h / 3};
        SDL_BlitScaled(picture, nullptr, strip, &to);
        x += to.w + kGap;
        SDL_FreeSurface(picture);
    }
    const int saved = IMG_SavePNG(strip, argv[1]);
    SDL_FreeSurface(strip);
    if (saved != 0) {
        std::fprintf(stderr, "stripjoin: cannot write %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return 0;
}

#pragma once
// A streaming-assets folder written by the test: files, bundles with a small sheet
// whose atlas is made here, and templates.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/TempDir.h"

namespace contenttest {

class AssetsWriter {
public:
    testsupport::TempDir temp;
    std::filesystem::path Root() const { return temp.Path() / "assets"; }

    void Write(const std::string& relative, const std::string& bytes) {
        std::filesystem::path path = Root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadBack(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A PNG of that size: left half red, right half blue, opaque.
    static std::string Png(int width, int height) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, width / 2, height};
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        testsupport::TempDir dir;
        std::filesystem::path file = dir.Path() / "p.png";
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
        return ReadBack(file);
    }

    // Bundle "ui": sheet "UI" (64x32 atlas, frames "red" and "blue", "blue" with a
    // border), a half copy "UI@half", a template, a plain file; plus `templates`
    // (name -> JSON text) as extra templates.
    void WriteUiBundle(const std::map<std::string, std::string>& templates = {}) {
        Write("Bundle/ui/UI.png", Png(64, 32));
        Write("Bundle/ui/UI.json", R"({"format": 1, "image": "UI.png", "sheet": "UI", "size": [64, 32],
            "frames": {"red": {"rect": [0, 0, 32, 32], "pivot": [0.5, 0.5]},
                       "blue": {"rect": [32, 0, 32, 32], "pivot": [0.5, 0.5], "border": [4, 6, 8, 10]}}})");
        Write("Bundle/ui/UI@half.png", Png(32, 16));
        Write("Bundle/ui/UI@half.json", R"({"format": 1, "image": "UI@half.png", "size": [32, 16], "scale": 0.5,
            "frames": {"red": {"rect": [0, 0, 16, 16]}, "blue": {"rect": [16, 0, 16, 16], "border": [4, 6, 8, 10]}}})");
        Write("Bundle/ui/points.txt", "1 2 3");
        std::string entries = R"({"name": "box", "file": "templates/box.json"})";
        Write("Bundle/ui/templates/box.json", R"({"format": 1, "root": {"name": "box", "size": [10, 20],
            "components": [{"type": "Image", "sprite": "ui/UI/red"}]}})");
        for (const auto& [name, text] : templates) {
            Write("Bundle/ui/templates/" + name + ".json", text);
            entries += R"(, {"name": ")" + name + R"(", "file": "templates/)" + name + R"(.json"})";
        }
        Write("Bundle/ui/manifest.json", R"({"format": 1, "bundle": "ui",
            "sheets": [{"name": "UI", "image": "UI.png", "frames": "UI.json", "scale": 1},
                       {"name": "UI@half", "image": "UI@half.png", "frames": "UI@half.json", "scale": 0.5, "fullSheet": "UI"}],
            "templates": [)" + entries + R"(], "fonts": [], "files": ["points.txt"]})");
    }
};

class ContentFixture : public ::testing::Test, public AssetsWriter {};

}  // namespace contenttest

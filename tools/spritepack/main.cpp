// spritepack: reads a frame input list (names, rendered PNGs, pivots, nine-slice
// borders), packs the frames into one atlas and writes the atlas PNG and its frame list.
//
//   spritepack --input FRAMES.json --sheet NAME --out-dir DIR [--half] [--padding N] [--max-side N]
//
// With --half a second sheet NAME@half is written from the same frames at half size,
// for drawing small without losing crispness to minification.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "RgbaImage.h"
#include "SheetWriter.h"

namespace {

using tripeaks::spritepack::Frame;
using tripeaks::spritepack::RgbaImage;
using tripeaks::spritepack::SheetWriter;

// The three texts have no default and must be given. Padding and side limit count pixels of the
// sheet being written, so they are the same for the half-size sheet.
struct Options {
    std::string input;
    std::string sheet;
    std::string outDir;
    bool half = false;
    int padding = 2;
    int maxSide = 4096;
};

// Returns the exit status as well, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "spritepack: %s\n", message.c_str());
    return 1;
}

// Goes through the arguments once, in whatever order they come; an option given twice keeps its
// last value. Options may be partly filled when this returns false.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken as it stands.
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                error = "missing value after " + arg;
                return false;
            }
            target = argv[++i];
            return true;
        };
        std::string number;
        if (arg == "--input") {
            if (!value(options.input)) return false;
        } else if (arg == "--sheet") {
            if (!value(options.sheet)) return false;
        } else if (arg == "--out-dir") {
            if (!value(options.outDir)) return false;
        } else if (arg == "--half") {
            options.half = true;
        } else if (arg == "--padding" || arg == "--max-side") {
            if (!value(number)) return false;
            // The whole text must be the number: "2x" or "abc" is no padding of 0.
            int parsed = -1;
            const char* end = number.data() + number.size();
            const auto [at, failure] = std::from_chars(number.data(), end, parsed);
            // Each test stops a different input: `failure` catches text that starts with no number
            // or one too large for int, `at != end` catches "2x", where parsing stops at the x,
            // and the sign test catches "-3". A padding of 0 is accepted and gives no gutter, but
            // a side of 0 is not.
            if (failure != std::errc{} || at != end || parsed < 0 || (arg == "--max-side" && parsed < 1)) {
                error = "bad value for " + arg + ": " + number;
                return false;
            }
            (arg == "--padding" ? options.padding : options.maxSide) = parsed;
        } else {
            error = "unknown argument " + arg;
            return false;
        }
    }
    // Checked after the loop since the order is free. An option given with an empty text counts as
    // missing.
    if (options.input.empty() || options.sheet.empty() || options.outDir.empty()) {
        error = "usage: spritepack --input FRAMES.json --sheet NAME --out-dir DIR [--half] [--padding N] [--max-side N]";
        return false;
    }
    return true;
}

// Appends the frames in list order and stops at the first bad one, with `error` naming the cause.
// Those read before it stay in `frames`, so the vector is complete only when this returns true.
bool ReadFrames(const Options& options, std::vector<Frame>& frames, std::string& error) {
    std::ifstream in(options.input, std::ios::binary);
    if (!in) {
        error = "cannot open " + options.input;
        return false;
    }
    // With exceptions switched off, broken JSON comes back as a discarded value. The checks below
    // build on each other: looking up a key in a const object requires that the key exists, so
    // `contains` has to come before the lookup.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_discarded() || !list.is_object() || !list.contains("frames") || !list["frames"].is_array()) {
        error = options.input + " is not a frame input list ({\"frames\": [...]})";
        return false;
    }
    std::set<std::string> seen;
    for (const nlohmann::json& item : list["frames"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("png") ||
            !item["png"].is_string()) {
            error = options.input + ": every frame needs a string \"name\" and \"png\"";
            return false;
        }
        Frame frame;
        frame.name = item["name"].get<std::string>();
        // The written frame list is keyed by name, so a repeated name would silently lose a frame
        // there.
        if (!seen.insert(frame.name).second) {
            error = options.input + ": frame name " + frame.name + " appears twice";
            return false;
        }
        // The path is passed on as written, so a relative one is not resolved against the folder
        // of the list. Load fills in `error` itself.
        auto image = RgbaImage::Load(item["png"].get<std::string>(), error);
        if (!image) {
            return false;
        }
        frame.image = std::move(*image);
        // Taken from the picture as loaded. Later halving replaces only the image, so these keep
        // the full-resolution size that the half sheet also records.
        frame.logicalWidth = frame.image.Width();
        frame.logicalHeight = frame.image.Height();
        if (item.contains("pivot")) {
            const nlohmann::json& pivot = item["pivot"];
            // Only the shape and type are checked: values outside 0..1 pass through. A frame
            // without a pivot keeps the centre, 0.5 and 0.5.
            if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number()) {
                error = options.input + ": pivot of " + frame.name + " must be [x, y]";
                return false;
            }
            frame.pivot = {pivot[0].get<double>(), pivot[1].get<double>()};
        }
        if (item.contains("border")) {
            const nlohmann::json& border = item["border"];
            if (!border.is_array() || border.size() != 4) {
                error = options.input + ": border of " + frame.name + " must be [left, top, right, bottom]";
                return false;
            }
            for (std::size_t k = 0; k < 4; ++k) {
                // The type test comes first so that the conversion is reached only for integers;
                // 2.0 is refused because JSON reads it as a floating-point number.
                if (!border[k].is_number_integer() || border[k].get<int>() < 0) {
                    error = options.input + ": border of " + frame.name + " must hold non-negative integers";
                    return false;
                }
                frame.border[k] = border[k].get<int>();
            }
            // Opposite sides may meet but not overlap: on a frame 100 wide, left 40 and right 60
            // pass, while 40 and 61 fail.
            if (frame.border[0] + frame.border[2] > frame.logicalWidth ||
                frame.border[1] + frame.border[3] > frame.logicalHeight) {
                error = options.input + ": border of " + frame.name + " is larger than the frame";
                return false;
            }
        }
        frames.push_back(std::move(frame));
    }
    return true;
}

}  // namespace

// Reading and writing both go through SDL2_image, so the PNG codec is started before them and shut
// down after the last sheet, whether or not they worked. Every failure ends in exit status 1 with
// one message.
int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        return Fail(error);
    }
    // Only surfaces are used: no video subsystem, so the tool runs on a build machine
    // without a display.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        return Fail(std::string("cannot start the PNG codec: ") + IMG_GetError());
    }
    std::vector<Frame> frames;
    const bool read = ReadFrames(options, frames, error);
    const SheetWriter writer(options.padding, options.maxSide);
    // A failed read skips the writing, so `error` still holds the message of the step that failed.
    bool written = read && writer.Write(frames, options.sheet, 1.0, options.outDir, error);
    // The pictures are halved in place, so the full-size sheet has to be written first. Odd sizes
    // round up, so a frame 5 wide becomes 3 although the scale says 0.5. If this second sheet
    // fails, the first stays on disk.
    if (written && options.half) {
        for (Frame& frame : frames) {
            frame.image = frame.image.Halved();
        }
        written = writer.Write(frames, options.sheet + "@half", 0.5, options.outDir, error);
    }
    // Shutting down before Fail is fine for the message, because `error` is a string of its own
    // and not a pointer into SDL.
    IMG_Quit();
    SDL_Quit();
    return written ? 0 : Fail(error);
}

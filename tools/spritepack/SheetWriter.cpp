/*
 * Turns a list of frames into an atlas picture and a JSON list that describe the same layout. Each
 * frame is given a cell with padding on all four sides, drawn into the place the packer chose and
 * recorded there under its name. The picture is saved before the list, so if it fails the list is
 * not touched. Frames and settings are only read, so one writer can produce several sheets.
 */
#include "SheetWriter.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "ShelfPacker.h"

namespace tripeaks::spritepack {

bool SheetWriter::Write(const std::vector<Frame>& frames, const std::string& sheet, double scale,
                        const std::filesystem::path& dir, std::string& error) const {
    std::vector<ShelfPacker::Size> cells;
    cells.reserve(frames.size());
    for (const Frame& frame : frames) {
        // A 10 x 6 frame with padding 2 asks for a 14 x 10 cell.
        cells.push_back({frame.image.Width() + 2 * padding_, frame.image.Height() + 2 * padding_});
    }
    const auto packed = ShelfPacker::Pack(cells, maxSide_);
    if (!packed) {
        error = "the frames of sheet " + sheet + " do not fit in " + std::to_string(maxSide_) + " x " +
                std::to_string(maxSide_) + " pixels";
        return false;
    }

    RgbaImage atlas(packed->width, packed->height);
    nlohmann::json list;
    list["format"] = 1;
    list["sheet"] = sheet;
    list["image"] = sheet + ".png";
    list["size"] = {packed->width, packed->height};
    list["scale"] = scale;
    list["padding"] = padding_;
    nlohmann::json& entries = list["frames"];
    entries = nlohmann::json::object();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        // Places come back in input order, so index i is the same frame in both vectors. The
        // cell's corner plus the padding is the frame's own corner; the recorded rect leaves the
        // gutter out, while the blit fills it.
        const int x = packed->places[i].x + padding_;
        const int y = packed->places[i].y + padding_;
        atlas.BlitExtruded(frame.image, x, y, padding_);
        nlohmann::json entry;
        entry["rect"] = {x, y, frame.image.Width(), frame.image.Height()};
        // The full-resolution size, which differs from the rect on a reduced sheet: a 100 x 60
        // frame at half scale has a 50 x 30 rect but still the size 100 x 60.
        entry["size"] = {frame.logicalWidth, frame.logicalHeight};
        entry["pivot"] = {frame.pivot[0], frame.pivot[1]};
        // A border is listed only if some side is not 0.
        if (frame.border != std::array<int, 4>{0, 0, 0, 0}) {
            entry["border"] = {frame.border[0], frame.border[1], frame.border[2], frame.border[3]};
        }
        // Names are the keys, so they must be unique or a later frame replaces an earlier one. The
        // JSON object sorts them, so the order in the file does not follow the input.
        entries[frame.name] = std::move(entry);
    }

    if (!atlas.SavePng(dir / (sheet + ".png"), error)) {
        return false;
    }
    // One line per frame keeps the list readable and its diffs small.
    const std::filesystem::path listFile = dir / (sheet + ".json");
    std::ofstream out(listFile, std::ios::binary | std::ios::trunc);
    out << "{\n";
    // The frames are held back for last, which lets each line here end in a comma.
    for (const auto& [key, value] : list.items()) {
        if (key != "frames") {
            out << "  " << nlohmann::json(key).dump() << ": " << value.dump() << ",\n";
        }
    }
    out << "  \"frames\": {";
    bool first = true;
    for (const auto& [key, value] : entries.items()) {
        // The comma precedes every entry but the first, so none trails after the last.
        out << (first ? "\n" : ",\n") << "    " << nlohmann::json(key).dump() << ": " << value.dump();
        first = false;
    }
    out << "\n  }\n}\n";
    out.close();  // a full disk shows only when the buffer is written out
    if (!out) {
        error = "cannot write " + listFile.string();
        return false;
    }
    return true;
}

}  // namespace tripeaks::spritepack

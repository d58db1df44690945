#pragma once
// Takes a picture the player picked (an untrusted file) into the user files folder.
// Only PNG and JPEG are accepted, told by their first bytes, never by the file name;
// the size is read from the header before anything is decoded, and pictures wider or
// taller than 4096 pixels are refused; decoding uses only the PNG or the JPEG decoder
// (never a loader that guesses among every format it knows), and only on a file whose
// whole structure has been checked first (the decoder never returns from some cut
// files). What is accepted is written again as PNG under the fixed file name, through
// a temporary file and a rename, so a failed import leaves the previous picture as it
// was. Nothing is written for a refused file. An import that names a size is centre-cropped to that shape
// and scaled down to it, as a phone's crop step does, so a wide photo becomes a
// well-proportioned tall background instead of a squeezed one.
//
// The same checked decoder reads the stored pictures back at start-up (Decode,
// DecodeFile): no stored file ever reaches a loader that guesses its format.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace tripeaks {

enum class PictureKind { Unknown, Png, Jpeg };

enum class PictureImportStatus {
    Ok,
    Unreadable,  // the picked file could not be read
    NotAPicture, // neither PNG nor JPEG, or a broken header
    TooLarge,    // wider or taller than MaxSide, or a file over MaxFileBytes
    Broken,      // the header looked right but the picture does not decode
    WriteFailed, // the user files folder could not take the file
};

struct PictureImportResult {
    PictureImportStatus status = PictureImportStatus::Unreadable;
    int width = 0;
    int height = 0;
    std::string error;  // the developer log line when not Ok
    bool Ok() const { return status == PictureImportStatus::Ok; }
};

class PictureImport {
public:
    static constexpr int MaxSide = 4096;
    static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

    // The kind told by the first bytes.
    static PictureKind Sniff(std::string_view bytes);
    // Whether the whole file is structurally sound, checked before any decoder sees it:
    // for PNG every chunk inside the data with a right checksum, IHDR first, image data
    // and the end chunk present; for JPEG every segment inside the data and an
    // end-of-image marker after the scan.
    static bool IsComplete(std::string_view bytes, PictureKind kind);
    // Width and height from the header alone; false when the header is broken.
    static bool ReadSize(std::string_view bytes, PictureKind kind, int& width, int& height);
    // Checks and decodes `bytes` into a new RGBA32 surface (the caller frees it); null
    // with `result` telling why when the bytes are refused. On success `result` holds
    // the size.
    static SDL_Surface* Decode(std::string_view bytes, PictureImportResult& result);
    // Reads a file (size-checked first) and decodes it as Decode does.
    static SDL_Surface* DecodeFile(const std::filesystem::path& file, PictureImportResult& result);
    // Crops `rgba` at its centre to the shape width x height and scales it down to that
    // size when it is larger (never up). Takes `rgba` and returns the new surface (the
    // same one when nothing changes, null when memory runs out). A size at or below 0
    // leaves the picture as it is.
    static SDL_Surface* CropToShape(SDL_Surface* rgba, int width, int height);
    // Checks, decodes, fits to `width` x `height` (see CropToShape; 0 keeps the
    // picture's own size) and re-encodes `bytes` as PNG at `target`.
    static PictureImportResult FromBytes(std::string_view bytes, const std::filesystem::path& target, int width = 0,
                                         int height = 0);
    // Reads the picked file (size-checked first) and imports it as FromBytes does.
    static PictureImportResult FromFile(const std::filesystem::path& picked, const std::filesystem::path& target,
                                        int width = 0, int height = 0);

private:
    // Fits a decoded picture (taken; null passes `result` through) and writes it.
    static PictureImportResult Store(SDL_Surface* rgba, PictureImportResult result, const std::filesystem::path& target,
                                     int width, int height);
};

}  // namespace tripeaks

/*
 * Turns a PNG or JPEG, given as bytes or as a file, into a PNG cropped and scaled to an asked
 * size. Decode recognises the kind, reads the size from the header and walks the whole structure
 * before SDL_image sees a byte, so an oversized or cut picture is refused before it is decoded.
 * Store then fits the surface and writes it through a temporary file. The surface has one owner at
 * a time: Decode hands it out, CropToShape may swap it for another, and Store frees it.
 */
#include "platform/PictureImport.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/content/AssetFiles.h"

namespace tripeaks {
namespace {

// Most significant byte first, as PNG stores numbers: 00 00 01 00 gives 256. The casts come before
// the shifts because a byte of 0x80 or more shifted by 24 does not fit a signed int.
std::uint32_t Big32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned Big16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }

bool PngSize(std::string_view bytes, int& width, int& height) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 24) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // The signature itself is not tested here; Sniff has done that by the time Decode asks for the
    // size.
    if (Big32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    std::uint32_t w = Big32(p + 16), h = Big32(p + 20);
    // Larger values would turn negative in the int results and slip under the MaxSide test in
    // Decode.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Walks from marker to marker until a frame header gives the size. Width and height are written
// only at that header, so on most failures the caller's values are untouched.
bool JpegSize(std::string_view bytes, int& width, int& height) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size(), at = 2;  // after the start-of-image marker
    while (at + 4 <= size) {
        if (p[at] != 0xFF) return false;
        unsigned char marker = p[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;  // end, or scan data before any frame header
        if (at + 2 > size) return false;
        unsigned length = Big16(p + at);
        // The length counts its own two bytes, so anything below 2 is malformed, and the whole
        // segment must lie inside the data.
        if (length < 2 || at + length > size) return false;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditioning).
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes cover the length (2), the precision (1), the height (2) and the width
            // (2), with the height first: 00 11 08 04 38 07 80 is 1080 high and 1920 wide.
            if (length < 7) return false;
            height = static_cast<int>(Big16(p + at + 3));
            width = static_cast<int>(Big16(p + at + 5));
            return width > 0 && height > 0;
        }
        at += length;
    }
    return false;
}

// The CRC-32 that PNG uses, taken a byte at a time through a table built on the first call. The
// nine characters "123456789" give CBF43926.
std::uint32_t Crc32(const unsigned char* p, std::size_t n) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Every chunk whole inside the data with its checksum right, IHDR first, image data
// present and the end chunk reached. The decoder reads past the end of a cut file
// without noticing and never comes back (a picture cut inside its first chunks froze
// the game), so nothing it is given may end early.
bool PngComplete(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 8;
    bool first = true, data = false;
    // An empty chunk takes 12 bytes: length, type and checksum. The signature must have matched
    // before this is called, since at starts behind its eight bytes and size - at is unsigned.
    while (size - at >= 12) {
        const std::uint32_t length = Big32(p + at);
        // The length is compared with what is left instead of being added to at, so a huge value
        // cannot wrap round. With 100 bytes left, a length of 88 just fits and 89 is refused.
        if (length > 0x7fffffffu || size - at - 12 < length) return false;
        const unsigned char* type = p + at + 4;
        for (int i = 0; i < 4; ++i)
            if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z'))) return false;
        // The checksum covers the type and the data but not the length field, hence 4 + length
        // bytes starting at the type.
        if (Crc32(type, 4 + std::size_t(length)) != Big32(type + 4 + length)) return false;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        // One comparison refuses both a file that does not open with IHDR and a second IHDR later
        // on.
        if (first != (name == "IHDR")) return false;
        first = false;
        data = data || name == "IDAT";
        at += 12 + std::size_t(length);
        // Whatever follows the end chunk is ignored; the answer depends on whether an IDAT chunk
        // was met.
        if (name == "IEND") return data;
    }
    return false;
}

// The segments before the first scan whole inside the data, then every marker after it
// up to an end-of-image marker (the decoder makes one up for a cut file, but a length
// that points past the end is refused before it is asked).
bool JpegComplete(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t at = 2;
    bool scanning = false;
    while (at + 2 <= size) {
        if (p[at] != 0xFF) {
            // Before the first scan each segment must be followed directly by a marker, so any
            // other byte means a wrong length or damage.
            if (!scanning) return false;
            ++at;  // entropy-coded data
            continue;
        }
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            // Stuffed bytes and restart markers only make sense inside a scan; 01 stands alone and
            // may come anywhere.
            if (!scanning && marker != 0x01) return false;
            at += 2;  // stuffed byte, restart marker: part of the scan
            continue;
        }
        // An end marker counts only after a scan has begun, so a file of headers alone is not
        // complete.
        if (marker == 0xD9) return scanning;
        if (at + 4 > size) return false;
        const unsigned length = Big16(p + at + 2);
        if (length < 2 || size - at - 2 < length) return false;
        at += 2 + length;
        // Once set this stays set, because a progressive JPEG has tables and further scans between
        // its stretches of coded data.
        scanning = scanning || marker == 0xDA;
    }
    return false;
}

// Starts from a fresh result, so nothing of an earlier one, such as a size, survives into a
// failure.
PictureImportResult Fail(PictureImportStatus status, std::string error) {
    PictureImportResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

PictureKind PictureImport::Sniff(std::string_view bytes) {
    static constexpr unsigned char Png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), Png, 8) == 0) return PictureKind::Png;
    // The third byte already belongs to the next marker, which is why both JPEG walks begin at
    // offset 2 and not 3.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return PictureKind::Jpeg;
    return PictureKind::Unknown;
}

bool PictureImport::IsComplete(std::string_view bytes, PictureKind kind) {
    if (kind == PictureKind::Png) return PngComplete(bytes);
    if (kind == PictureKind::Jpeg) return JpegComplete(bytes);
    return false;
}

bool PictureImport::ReadSize(std::string_view bytes, PictureKind kind, int& width, int& height) {
    if (kind == PictureKind::Png) return PngSize(bytes, width, height);
    if (kind == PictureKind::Jpeg) return JpegSize(bytes, width, height);
    return false;
}

// Gives a surface that the caller must free, or null with the reason in result. The order of the
// checks counts: IsComplete relies on the signature, and the cheap size limit comes before the
// walk over all the bytes.
SDL_Surface* PictureImport::Decode(std::string_view bytes, PictureImportResult& result) {
    auto fail = [&result](PictureImportStatus status, std::string error) -> SDL_Surface* {
        result = Fail(status, std::move(error));
        return nullptr;
    };
    PictureKind kind = Sniff(bytes);
    if (kind == PictureKind::Unknown) return fail(PictureImportStatus::NotAPicture, "Picture import: not a PNG or JPEG file");
    int width = 0, height = 0;
    if (!ReadSize(bytes, kind, width, height))
        return fail(PictureImportStatus::NotAPicture, "Picture import: the picture's header is broken");
    if (width > MaxSide || height > MaxSide)
        return fail(PictureImportStatus::TooLarge, "Picture import: " + std::to_string(width) + "x" +
                                                       std::to_string(height) + " is larger than " +
                                                       std::to_string(MaxSide) + "x" + std::to_string(MaxSide));
    // SDL_RWFromConstMem takes its size as an int, so a larger count would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return fail(PictureImportStatus::TooLarge, "Picture import: the file is too large");
    if (!IsComplete(bytes, kind))
        return fail(PictureImportStatus::Broken, "Picture import: the picture is cut short or damaged");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = nullptr;
    if (source) {
        decoded = kind == PictureKind::Png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
        // The loaders leave the source open, so it is closed here whether or not decoding worked.
        SDL_RWclose(source);
    }
    if (!decoded)
        return fail(PictureImportStatus::Broken, std::string("Picture import: the picture does not decode: ") + IMG_GetError());
    // The MaxSide test was made on the header's numbers, so it only holds for the surface if the
    // decoder arrives at the same ones.
    if (decoded->w != width || decoded->h != height) {
        SDL_FreeSurface(decoded);
        return fail(PictureImportStatus::Broken, "Picture import: the picture does not match its header");
    }
    // One fixed format for both kinds, the same that CropToShape creates, because SDL's stretch
    // needs source and target in the same format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return fail(PictureImportStatus::Broken, std::string("Picture import: ") + SDL_GetError());
    result = PictureImportResult{};
    result.status = PictureImportStatus::Ok;
    result.width = width;
    result.height = height;
    return rgba;
}

SDL_Surface* PictureImport::DecodeFile(const std::filesystem::path& file, PictureImportResult& result) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        result = Fail(PictureImportStatus::Unreadable, "Picture import: not a file: " + file.string());
        return nullptr;
    }
    // The size is asked before reading, so a huge file is refused without being loaded into
    // memory.
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        result = Fail(PictureImportStatus::Unreadable, "Picture import: cannot read " + file.string());
        return nullptr;
    }
    if (size > MaxFileBytes) {
        result = Fail(PictureImportStatus::TooLarge, "Picture import: the file is too large");
        return nullptr;
    }
    engine::FileResult read = engine::AssetFiles::ReadPath(file.string());
    if (!read.Ok()) {
        result = Fail(PictureImportStatus::Unreadable, "Picture import: cannot read " + file.string());
        return nullptr;
    }
    return Decode(read.bytes, result);
}

// Takes over rgba and returns the surface to use from then on: the same one when nothing has to
// change, else a new one with the old one freed. Null means that the new one could not be made,
// and rgba is gone then too.
SDL_Surface* PictureImport::CropToShape(SDL_Surface* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return rgba;
    // The largest centred part of the picture with the asked shape.
    SDL_Rect crop{0, 0, rgba->w, rgba->h};
    // Compares the two shapes by cross-multiplying, in 64 bits against overflow. For 1600 x 900
    // asked as 300 x 400, 640000 > 270000 means too wide: crop.w = 900 * 300 / 400 = 675 and
    // crop.x = 462.
    if (static_cast<long long>(rgba->w) * height > static_cast<long long>(rgba->h) * width) {
        crop.w = std::max(1, static_cast<int>(static_cast<long long>(rgba->h) * width / height));
        crop.x = (rgba->w - crop.w) / 2;
    } else {
        // Too tall or already the right shape: 600 x 900 asked as 300 x 300 keeps 600 rows from
        // row 150. The floor of 1 keeps an extreme shape from rounding to an empty crop.
        crop.h = std::max(1, static_cast<int>(static_cast<long long>(rgba->w) * height / width));
        crop.y = (rgba->h - crop.h) / 2;
    }
    // Scaled down to the asked size, never up: a small picture keeps its pixels.
    int outW = crop.w, outH = crop.h;
    // Comparing the width is enough, as the crop already has the asked shape. A 200 x 200 crop
    // asked as 300 x 300 stays 200 x 200.
    if (crop.w > width) {
        outW = width;
        outH = height;
    }
    if (crop.x == 0 && crop.y == 0 && outW == rgba->w && outH == rgba->h) return rgba;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        bool ok = outW == crop.w && outH == crop.h ? SDL_BlitSurface(rgba, &crop, out, nullptr) == 0
                                                   : SDL_SoftStretchLinear(rgba, &crop, out, nullptr) == 0;
        if (!ok) {
            SDL_FreeSurface(out);
            out = nullptr;
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Takes ownership of rgba and frees it on each path. A null surface means that decoding failed,
// and the result then comes back as it was given.
PictureImportResult PictureImport::Store(SDL_Surface* rgba, PictureImportResult result,
                                         const std::filesystem::path& target, int width, int height) {
    if (!rgba) return result;
    // A straight copy: blending a transparent picture onto nothing would darken it.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    rgba = CropToShape(rgba, width, height);
    if (!rgba) return Fail(PictureImportStatus::Broken, "Picture import: out of memory while fitting the picture");
    const int storedW = rgba->w, storedH = rgba->h;

    std::error_code ec;
    // An error here is not tested on its own: without the directory the save below fails and is
    // reported as WriteFailed.
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temporary = target;
    // The name is extended in place ("a.png" becomes "a.png.part"), so the file lies beside the
    // target and the rename stays in one directory. An earlier target is replaced only once the
    // new picture is fully written.
    temporary += ".part";
    bool written = IMG_SavePNG(rgba, temporary.string().c_str()) == 0;
    SDL_FreeSurface(rgba);
    if (written) std::filesystem::rename(temporary, target, ec);
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        return Fail(PictureImportStatus::WriteFailed, "Picture import: could not write " + target.string());
    }
    // Until here the result carried the size of the source picture; from now on it is that of the
    // stored one, which can be smaller than asked.
    result.width = storedW;
    result.height = storedH;
    return result;
}

PictureImportResult PictureImport::FromBytes(std::string_view bytes, const std::filesystem::path& target, int width,
                                             int height) {
    PictureImportResult result;
    // Decode must come first as a statement of its own: Store receives a copy of result as it
    // stands at the call.
    SDL_Surface* rgba = Decode(bytes, result);
    return Store(rgba, result, target, width, height);
}

PictureImportResult PictureImport::FromFile(const std::filesystem::path& picked, const std::filesystem::path& target,
                                            int width, int height) {
    PictureImportResult result;
    // The picked file is read completely before the target is written, so both may name the same
    // file.
    SDL_Surface* rgba = DecodeFile(picked, result);
    return Store(rgba, result, target, width, height);
}

}  // namespace tripeaks

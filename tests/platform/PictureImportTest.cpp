/*
 * Checks the import that takes a PNG or JPEG from a file or from bytes and stores it as PNG under
 * one fixed name. The kind comes from the content and the size from the headers, so oversized, cut
 * or damaged input can be turned down early. The tests feed in whole, cut and altered pictures and
 * then look at the target. It must hold either a complete new picture or what was there before,
 * and no ".part" file may stay beside it.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "PictureFiles.h"
#include "platform/PictureImport.h"
#include "support/TempDir.h"

using tripeaks::PictureImport;
using tripeaks::PictureImportStatus;
using tripeaks::PictureKind;

namespace {

class PictureImportTest : public ::testing::Test {
protected:
    testsupport::TempDir temp;
    // The "files" folder is not made here, so the import has to create it when it is missing.
    std::filesystem::path Target() const { return temp.Path() / "files" / "userdefined-background"; }
    // Each call writes over the same made.png, so only the returned bytes stay valid from one call
    // to the next.
    std::string Png(int width, int height) {
        std::filesystem::path path = temp.Path() / "made.png";
        platformtest::WritePicture(path, width, height);
        return platformtest::ReadAll(path);
    }
};

TEST_F(PictureImportTest, PngAndJpegAreStoredAsPngUnderTheFixedName) {
    // The second round stores over the picture of the first, so replacing an existing target is
    // covered as well.
    for (bool jpeg : {false, true}) {
        std::filesystem::path picked = temp.Path() / (jpeg ? "holiday.jpg" : "holiday.png");
        platformtest::WritePicture(picked, 120, 80, jpeg);
        auto result = PictureImport::FromFile(picked, Target());
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.width, 120);
        EXPECT_EQ(result.height, 80);
        std::string stored = platformtest::ReadAll(Target());
        EXPECT_EQ(PictureImport::Sniff(stored), PictureKind::Png) << jpeg;
        SDL_Surface* back = IMG_Load(Target().string().c_str());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->w, 120);
        EXPECT_EQ(back->h, 80);
        SDL_FreeSurface(back);
        EXPECT_FALSE(std::filesystem::exists(Target().string() + ".part"));
    }
}

TEST_F(PictureImportTest, RefusedFilesWriteNothingAndKeepThePreviousPicture) {
    std::string png = Png(40, 30);
    std::string huge = png;
    // The width starts at byte 16, after the 8-byte signature and the chunk's length and type of 4
    // bytes each. It is big-endian: 00 01 86 A0 is 100000. The explicit length of 4 is needed
    // because the text begins with a zero byte. The chunk's checksum no longer fits, yet TooLarge
    // is expected, so the size has to be judged before the checksum.
    huge.replace(16, 4, std::string("\x00\x01\x86\xA0", 4));  // IHDR width 100000
    struct Case {
        const char* what;
        std::string bytes;
        PictureImportStatus status;
    };
    // Twelve bytes of a PNG hold the signature and a chunk length but no size, so they do not
    // count as a picture. Half of the file still has its whole header and is recognised, then
    // found Broken.
    const Case cases[] = {
        {"text", "hello, this is not a picture", PictureImportStatus::NotAPicture},
        {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", PictureImportStatus::NotAPicture},
        {"empty", "", PictureImportStatus::NotAPicture},
        {"png header only", png.substr(0, 12), PictureImportStatus::NotAPicture},
        {"truncated png", png.substr(0, png.size() / 2), PictureImportStatus::Broken},
        {"oversized header", huge, PictureImportStatus::TooLarge},
        {"oversized picture", Png(4097, 8), PictureImportStatus::TooLarge},
        {"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), PictureImportStatus::NotAPicture},
    };
    // These bytes are not a picture, so any write to the target by a refused import would show.
    platformtest::WriteAll(Target(), "previous");
    for (const Case& c : cases) {
        auto result = PictureImport::FromBytes(c.bytes, Target());
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_EQ(platformtest::ReadAll(Target()), "previous") << c.what;
        EXPECT_FALSE(std::filesystem::exists(Target().string() + ".part")) << c.what;
    }
    EXPECT_TRUE(PictureImport::FromBytes(Png(4096, 2), Target()).Ok());  // the limit itself is allowed
}

TEST_F(PictureImportTest, SizesAreReadFromTheHeaders) {
    std::filesystem::path jpeg = temp.Path() / "p.jpg";
    platformtest::WritePicture(jpeg, 33, 17, true);
    // A PNG has its size at a fixed place, while in a JPEG the segments must be followed to the
    // frame header. The same two variables are filled by both calls, with different values so that
    // stale ones would be noticed.
    int width = 0, height = 0;
    EXPECT_TRUE(PictureImport::ReadSize(platformtest::ReadAll(jpeg), PictureKind::Jpeg, width, height));
    EXPECT_EQ(width, 33);
    EXPECT_EQ(height, 17);
    EXPECT_TRUE(PictureImport::ReadSize(Png(5, 9), PictureKind::Png, width, height));
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 9);
    // A segment length running past the end of the file.
    EXPECT_FALSE(PictureImport::ReadSize(std::string("\xFF\xD8\xFF\xE0\x7F\xFF", 6), PictureKind::Jpeg, width, height));
}

TEST_F(PictureImportTest, DamagedPicturesAreStoredWholeOrNotAtAll) {
    std::filesystem::path jpeg = temp.Path() / "p.jpg";
    platformtest::WritePicture(jpeg, 24, 16, true);
    const std::string sources[] = {Png(24, 16), platformtest::ReadAll(jpeg)};
    // A fixed seed: std::mt19937 gives the same numbers everywhere, so a failing round can be
    // repeated.
    std::mt19937 random(99);
    int stored = 0, refused = 0;
    // A damaged file may still be acceptable, so the loop does not say which result is right. It
    // only demands that the reported result and the target agree.
    for (int i = 0; i < 600; ++i) {
        std::string bytes = sources[i % 2];
        // Damage within the headers, where sizes and lengths live.
        for (int e = 0; e < 3; ++e) bytes[random() % std::min<std::size_t>(bytes.size(), 200)] = static_cast<char>(random());
        // Cleared in each round, so that a file found afterwards was written by this import.
        std::filesystem::remove(Target());
        auto result = tripeaks::PictureImport::FromBytes(bytes, Target());
        if (result.Ok()) {
            ++stored;
            EXPECT_LE(result.width, PictureImport::MaxSide);
            EXPECT_LE(result.height, PictureImport::MaxSide);
            EXPECT_EQ(PictureImport::Sniff(platformtest::ReadAll(Target())), PictureKind::Png);
        } else {
            ++refused;
            EXPECT_FALSE(std::filesystem::exists(Target())) << result.error;
        }
        EXPECT_FALSE(std::filesystem::exists(Target().string() + ".part"));
    }
    // Both outcomes have to occur, or one branch of the loop would have checked nothing.
    EXPECT_GT(stored, 0);
    EXPECT_GT(refused, 0);
}

// A PNG chunk with its checksum, worked out bit by bit (independent of the importer's).
std::string Chunk(const std::string& type, const std::string& data) {
    // PNG stores its numbers with the highest byte first.
    auto big = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers the type and the data but not the length before them.
    for (unsigned char c : type + data) {
        crc ^= c;
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return big(static_cast<std::uint32_t>(data.size())) + type + data + big(crc ^ 0xFFFFFFFFu);
}

TEST_F(PictureImportTest, EveryCutOfAPictureIsRefusedBeforeItReachesTheDecoder) {
    // A text chunk after the header: the PNG decoder never came back from a file cut
    // inside it.
    const std::string plain = Png(24, 16);
    // The signature takes 8 bytes and the header chunk 25 (4 length, 4 type, 13 data, 4 checksum),
    // so the new chunk goes in at 33. The zero byte separates keyword and text and is added as a
    // char, since a literal would end there. With 3000 letters the chunk holds 3008 bytes, so most
    // cuts fall inside it.
    const std::string png = plain.substr(0, 33) + Chunk("tEXt", std::string("Comment") + '\0' + std::string(3000, 'x')) +
                            plain.substr(33);
    std::filesystem::path jpegPath = temp.Path() / "p.jpg";
    platformtest::WritePicture(jpegPath, 24, 16, true);
    const std::string jpeg = platformtest::ReadAll(jpegPath);
    for (const std::string* whole : {&png, &jpeg}) {
        // The whole file has to pass first; otherwise the refusals below could have another cause
        // than the cut.
        EXPECT_TRUE(PictureImport::FromBytes(*whole, Target()).Ok());
        std::filesystem::remove(Target());
        // Takes every length from 1 to one byte short of the whole, so even a picture lacking only
        // its last byte is refused. The assertion stops at the first failure, which saves
        // thousands of repeated messages.
        for (std::size_t cut = 1; cut < whole->size(); ++cut) {
            const auto result = PictureImport::FromBytes(whole->substr(0, cut), Target());
            ASSERT_FALSE(result.Ok()) << "cut at " << cut;
            EXPECT_FALSE(std::filesystem::exists(Target())) << "cut at " << cut;
        }
    }
    // A flipped byte anywhere in the PNG fails its checksum.
    for (std::size_t at = 8; at < png.size(); at += 7) {
        std::string damaged = png;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        EXPECT_FALSE(PictureImport::FromBytes(damaged, Target()).Ok()) << "flip at " << at;
    }
}

TEST_F(PictureImportTest, APickedFolderOrMissingFileIsUnreadable) {
    // Unreadable is kept apart from NotAPicture: here there were no bytes to judge.
    EXPECT_EQ(PictureImport::FromFile(temp.Path(), Target()).status, PictureImportStatus::Unreadable);
    EXPECT_EQ(PictureImport::FromFile(temp.Path() / "gone.png", Target()).status, PictureImportStatus::Unreadable);
    EXPECT_FALSE(std::filesystem::exists(Target()));
}

// The asked size (the background's 1080 x 1920, say) is a shape and a largest size: a
// wide photo keeps its middle at that shape, and a large one is scaled down to it.
TEST_F(PictureImportTest, AnImportThatAsksForASizeIsCroppedAtTheCentreAndScaledDownToIt) {
    // Left third red, middle third green, right third blue.
    std::filesystem::path picked = temp.Path() / "wide.png";
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 300, 100, 32, SDL_PIXELFORMAT_RGBA32);
    // Three blocks of 100 pixels each, so the colour at a point tells which part of the photo it
    // came from.
    const SDL_Rect thirds[3] = {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}};
    SDL_FillRect(wide, &thirds[0], SDL_MapRGBA(wide->format, 255, 0, 0, 255));
    SDL_FillRect(wide, &thirds[1], SDL_MapRGBA(wide->format, 0, 255, 0, 255));
    SDL_FillRect(wide, &thirds[2], SDL_MapRGBA(wide->format, 0, 0, 255, 255));
    IMG_SavePNG(wide, picked.string().c_str());
    SDL_FreeSurface(wide);
    struct Case {
        // Both asked sizes have the shape 9:16. At the full height of 100 that is 56.25 pixels
        // wide, cut to 56, and centred it spans about 122 to 178, well inside the green third from
        // 100 to 200. For 27 x 48 this crop is then scaled down.
        int askW, askH, storedW, storedH;
    };
    // Tall and smaller than the crop: scaled down. Tall and larger: cropped only,
    // never enlarged. No size: kept whole.
    for (const Case& c : {Case{27, 48, 27, 48}, Case{540, 960, 56, 100}, Case{0, 0, 300, 100}}) {
        auto result = PictureImport::FromFile(picked, Target(), c.askW, c.askH);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.width, c.storedW);
        EXPECT_EQ(result.height, c.storedH);
        SDL_Surface* stored = IMG_Load(Target().string().c_str());
        ASSERT_TRUE(stored);
        // In this format the bytes of a pixel are red, green, blue, alpha in memory on every
        // platform, which the indices 0, 1 and 2 below rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(stored, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(stored);
        ASSERT_EQ(rgba->w, c.storedW);
        ASSERT_EQ(rgba->h, c.storedH);
        // Rows are stepped by pitch, not by width * 4, since a surface may pad its rows.
        const auto* centre = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
        EXPECT_EQ(centre[1], 255) << c.askW;  // the middle is green
        // Without an asked size the red and blue thirds are kept, so the edges are only checked
        // after a crop.
        if (c.askW > 0) {
            // Nothing of the red or blue thirds survives the crop.
            const auto* left = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch;
            const auto* right = left + (rgba->w - 1) * 4;
            EXPECT_LT(left[0], 128) << c.askW;
            EXPECT_LT(right[2], 128) << c.askW;
        }
        // The pixel pointers above point into this surface, so it is freed last.
        SDL_FreeSurface(rgba);
    }
}

}  // namespace

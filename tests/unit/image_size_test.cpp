/*
 * Checks how an image's width and height are read from the first bytes of a PNG, GIF, BMP or JPEG
 * file, and how a file name tells the format. readImageSize gets its bytes through a callback that
 * is given an offset, a buffer and a count and returns how many bytes it copied, so most cases
 * here run on strings in memory. The last test goes through real files, to show that a FIFO is
 * turned away.
 */
#include "image_size.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// The size read from `bytes`, "WxH", or "unreadable".
std::string sizeOf(ImageFormat format, const std::string& bytes)
{
    // Plays the part of a file: a read that runs over the end gives the bytes that are left, and
    // one that starts past it gives 0.
    ImageSize size = readImageSize(format, [&](std::uint64_t offset, unsigned char* into, std::size_t count) {
        // Without this the subtraction below would wrap around for an offset past the end and
        // allow a copy from outside the string.
        if (offset >= bytes.size())
            return std::size_t{0};
        std::size_t got = std::min(count, bytes.size() - static_cast<std::size_t>(offset));
        std::copy_n(bytes.data() + offset, got, into);
        return got;
    });
    if (!size.readable)
        return "unreadable";
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The s suffix keeps the NUL bytes; as a plain C string the text would end at the first of them.
// These 16 bytes are the signature, the chunk's length and its type, so the width starts at offset
// 16 and the height at 20.
const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s;
// The 14 bytes of the file header; the next header begins right after them with its own size, 40
// or 12 in the readable cases.
const std::string bmpStart = "BM"s + std::string(12, '\0');
// The length 0x0010 counts its own two bytes but not the marker's, so the next marker is 18 bytes
// after the start of this one.
const std::string jfif = "\xff\xe0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s; // an APP0 segment of 16 bytes
// The frame's height follows, then its width, two bytes each with the high one first:
// "\x00\x14\x00\x18" is 24x20.
const std::string sof0 = "\xff\xc0\x00\x11\x08"s;                              // a start of frame, 8-bit

struct SizeCase {
    const char* what;
    ImageFormat format;
    std::string bytes;
    const char* size;
};

TEST(ImageSize, ReadsTheSizeFromTheHeader)
{
    // Byte order and field size change with the format: "\x01\x01\x02\x00" in a GIF is 257x2, low
    // byte first, and the 12-byte BMP header holds 16-bit sizes where the 40-byte one holds 32-bit
    // ones. A BMP height of -8 means rows stored from the top and is read as 8, while a negative
    // width is refused. A JPEG segment length below 2 cannot be right, since the length counts
    // itself.
    const SizeCase cases[] = {
        {"PNG", ImageFormat::png, png + "\0\0\0\x10\0\0\0\x14"s + "\x08\x06\0\0\0"s, "16x20"},
        {"PNG of 2^31 - 1", ImageFormat::png, png + "\x7f\xff\xff\xff\0\0\x01\0"s, "2147483647x256"},
        {"PNG beyond 2^31 - 1", ImageFormat::png, png + "\x80\0\0\0\0\0\0\x01"s, "unreadable"},
        {"PNG of width 0", ImageFormat::png, png + "\0\0\0\0\0\0\0\x01"s, "unreadable"},
        {"PNG cut in its size", ImageFormat::png, png + "\0\0\0\x10\0\0\0"s, "unreadable"},
        {"PNG without IHDR first", ImageFormat::png, "\x89PNG\r\n\x1a\n\0\0\0\x0dIDAT\0\0\0\x10\0\0\0\x10"s, "unreadable"},
        {"PNG signature mangled by a text transfer", ImageFormat::png, "\x89PNG\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10\0"s, "unreadable"},
        {"GIF89a", ImageFormat::gif, "GIF89a\x18\0\x14\0\0\0\0"s, "24x20"},
        {"GIF87a", ImageFormat::gif, "GIF87a\x01\x01\x02\x00"s, "257x2"},
        {"GIF of another version", ImageFormat::gif, "GIF90a\x18\0\x14\0"s, "unreadable"},
        {"GIF cut short", ImageFormat::gif, "GIF89a\x18\0\x14"s, "unreadable"},
        {"BMP with the 40-byte header", ImageFormat::bmp, bmpStart + "\x28\0\0\0\x10\0\0\0\x08\0\0\0"s, "16x8"},
        {"BMP with rows from the top", ImageFormat::bmp, bmpStart + "\x28\0\0\0\x10\0\0\0\xf8\xff\xff\xff"s, "16x8"},
        {"BMP with the 12-byte header", ImageFormat::bmp, bmpStart + "\x0c\0\0\0\x20\0\x03\0\x01\0\x18\0"s, "32x3"},
        {"BMP of negative width", ImageFormat::bmp, bmpStart + "\x28\0\0\0\xf0\xff\xff\xff\x08\0\0\0"s, "unreadable"},
        {"BMP with an unknown header size", ImageFormat::bmp, bmpStart + "\x08\0\0\0\x10\0\0\0\x08\0\0\0"s, "unreadable"},
        {"BMP without its magic", ImageFormat::bmp, "MB"s + std::string(12, '\0') + "\x28\0\0\0\x10\0\0\0\x08\0\0\0"s, "unreadable"},
        {"JPEG, frame after an APP0", ImageFormat::jpeg, "\xff\xd8"s + jfif + sof0 + "\x00\x14\x00\x18\x03"s, "24x20"},
        {"JPEG, frame right after the start", ImageFormat::jpeg, "\xff\xd8"s + sof0 + "\x01\x00\x00\x02\x01"s, "2x256"},
        {"JPEG, fill bytes and a progressive frame", ImageFormat::jpeg, "\xff\xd8\xff\xff\xff\xc2\x00\x11\x08\x00\x10\x00\x10\x03"s, "16x16"},
        {"JPEG, a table segment before the frame", ImageFormat::jpeg, "\xff\xd8\xff\xc4\x00\x04\xaa\xbb"s + sof0 + "\x00\x08\x00\x04\x01"s, "4x8"},
        {"JPEG, the scan before any frame", ImageFormat::jpeg, "\xff\xd8\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00"s, "unreadable"},
        {"JPEG, the end before any frame", ImageFormat::jpeg, "\xff\xd8\xff\xd9"s, "unreadable"},
        {"JPEG, a segment past the end", ImageFormat::jpeg, "\xff\xd8\xff\xe1\x40\x00"s, "unreadable"},
        {"JPEG, a segment length below 2", ImageFormat::jpeg, "\xff\xd8\xff\xe1\x00\x01"s + sof0 + "\x00\x08\x00\x04\x01"s, "unreadable"},
        {"JPEG, no marker after the start", ImageFormat::jpeg, "\xff\xd8\x00\xc0"s, "unreadable"},
        {"JPEG, frame cut short", ImageFormat::jpeg, "\xff\xd8"s + sof0 + "\x00\x08\x00"s, "unreadable"},
        {"JPEG, frame of height 0", ImageFormat::jpeg, "\xff\xd8"s + sof0 + "\x00\x00\x00\x04\x01"s, "unreadable"},
        {"JPEG without its start", ImageFormat::jpeg, jfif + sof0 + "\x00\x14\x00\x18\x03"s, "unreadable"},
        {"another format's bytes", ImageFormat::jpeg, png + "\0\0\0\x10\0\0\0\x10"s, "unreadable"},
        {"an empty file", ImageFormat::png, "", "unreadable"},
        {"no format", ImageFormat::none, "GIF89a\x18\0\x14\0"s, "unreadable"},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(sizeOf(c.format, c.bytes), c.size) << c.what;
}

TEST(ImageSize, ReadsNoFurtherThanTheFramesHeader)
{
    // A JPEG's segments are skipped, not read: 64 KiB of APP1 cost a few bytes.
    std::string jpeg = "\xff\xd8\xff\xe1\xff\xff"s + std::string(0xFFFD, 'x') + sof0 + "\x00\x02\x00\x03\x01"s;
    std::size_t read = 0;
    ImageSize size = readImageSize(ImageFormat::jpeg, [&](std::uint64_t offset, unsigned char* into, std::size_t count) {
        std::size_t got = std::min(count, jpeg.size() - static_cast<std::size_t>(offset));
        std::copy_n(jpeg.data() + offset, got, into);
        // Adds up the bytes really handed over, so that a skipped segment costs nothing and one
        // read through would show.
        read += got;
        return got;
    });
    EXPECT_TRUE(size.readable);
    EXPECT_EQ(size.width, 3u);
    EXPECT_EQ(size.height, 2u);
    // Outside the APP1 payload there are 2 bytes of start, 4 of marker and length, and 9 from the
    // frame's marker to its width: 15 in all, which leaves almost no room for reading payload.
    EXPECT_LT(read, 20u);
}

TEST(ImageSize, TellsTheFormatByTheExtension)
{
    // The last extension decides, in any case of letters: "a.png.txt" has no format. A name that
    // is nothing but ".png" counts, while "png" without its dot does not.
    const std::pair<const char*, ImageFormat> cases[] = {
        {"hero/walk_0.png", ImageFormat::png}, {"W.PNG", ImageFormat::png},  {"a.gif", ImageFormat::gif},
        {"a.Bmp", ImageFormat::bmp},           {"a.jpg", ImageFormat::jpeg}, {"a.JPEG", ImageFormat::jpeg},
        {".png", ImageFormat::png},            {"a.png.txt", ImageFormat::none}, {"png", ImageFormat::none},
        {"a.tga", ImageFormat::none},          {"a.jpe", ImageFormat::none}, {"", ImageFormat::none},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(imageFormatOf(name), format) << name;
    EXPECT_EQ(imageFormatName(ImageFormat::jpeg), "JPEG");
    EXPECT_EQ(imageFormatName(ImageFormat::none), "");
}

// The frame images a folder is scanned for: the formats whose size is read,
// and .tga and .webp too.
TEST(ImageFileName, TellsAFramesImageByItsExtensionInAnyCase)
{
    const std::pair<const char*, bool> cases[] = {
        {"a.png", true},  {"A.JPEG", true}, {".gif", true}, {"b.Bmp", true}, {"c.TGA", true},
        {"d.webp", true}, {"e.txt", false}, {"png", false}, {"f.png.bak", false}, {"", false},
    };
    for (const auto& [name, image] : cases)
        EXPECT_EQ(isImageFileName(name), image) << name;
}

// A frame's file is read only when it is a regular file: a FIFO put in its
// place, here one that holds a whole header, is no image, and is not waited on.
TEST(ImageFileSize, ReadsOnlyARegularFile)
{
    const std::string header = png + "\0\0\0\x10\0\0\0\x08"s;
    ScratchFolder folder("image-size");
    std::ofstream(folder.path / "real.png", std::ios::binary) << header;
    // Shows that these bytes do give a size when they lie in a regular file, so the refusal of the
    // FIFO below cannot come from its content.
    EXPECT_EQ(imageFileSize(ImageFormat::png, folder.path / "real.png").width, 16u);

    ASSERT_EQ(mkfifo((folder.path / "pipe.png").c_str(), 0600), 0);
    // On Linux a FIFO opened for both reading and writing does not wait for another process at the
    // far end, and with a reader present the write below can put the header into it.
    int pipe = open((folder.path / "pipe.png").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    ASSERT_EQ(write(pipe, header.data(), header.size()), static_cast<ssize_t>(header.size()));
    EXPECT_FALSE(imageFileSize(ImageFormat::png, folder.path / "pipe.png").readable);
    // Closed only after the check: with its last descriptor gone the FIFO would lose the header it
    // holds, and a plain open for reading would wait for a writer.
    close(pipe);
}

} // namespace

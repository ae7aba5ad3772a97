// The width and height of a frame's image, read from the first bytes of its
// file: PNG, GIF, BMP and JPEG, told by the name's extension.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

// The image formats whose size a frame file tells in its header.
enum class ImageFormat { none, png, gif, bmp, jpeg };

// What a header tells: the size, when it can be read.
struct ImageSize {
    bool readable = false;   // false: too short, not of its format, or a size of 0
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The format that the name's extension claims (.png, .gif, .bmp, .jpg or
// .jpeg, in any case); none for any other name.
ImageFormat imageFormatOf(std::string_view name);

// Whether `name` ends with the extension of a frame's image: one of the
// formats above, or .tga or .webp (whose size is not read), in any case.
bool isImageFileName(std::string_view name);

// The format's name as people write it: "PNG", "GIF", "BMP", "JPEG"; empty for none.
std::string_view imageFormatName(ImageFormat format);

// Reads up to `count` bytes at `offset` of an image file into `into`;
// returns how many it read (fewer at the file's end or on an error).
using ImageBytes = std::function<std::size_t(std::uint64_t offset, unsigned char* into, std::size_t count)>;

// Reads the size of an image of `format` from its bytes, as `read` gives
// them: a few bytes at the start (for JPEG, a few at each segment up to the
// frame's). Unreadable when the bytes do not follow the format.
ImageSize readImageSize(ImageFormat format, const ImageBytes& read);

// The same, from the file at `file`, opened for reading in binary without
// waiting on it; a file that cannot be opened or read, or that is no
// regular file (a FIFO, a device), is unreadable.
ImageSize imageFileSize(ImageFormat format, const std::filesystem::path& file);

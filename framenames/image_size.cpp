#include "image_size.h"

#include "file_contents.h"
#include "native_path.h"
#include "open_file.h"

#include <array>
#include <cstdio>

namespace {

std::uint32_t bigEndian(const unsigned char* b, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | b[i];
    return value;
}

std::uint32_t littleEndian(const unsigned char* b, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | b[i];
    return value;
}

ImageSize sized(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0)
        return {};
    return {true, width, height};
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWith(std::string_view name, std::string_view extension)
{
    if (name.size() < extension.size())
        return false;
    std::string_view end = name.substr(name.size() - extension.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (lower(end[i]) != extension[i])
            return false;
    return true;
}

// The signature, then the IHDR chunk's width and height (each below 2^31).
ImageSize pngSize(const ImageBytes& read)
{
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::array<unsigned char, 24> head{};
    if (read(0, head.data(), head.size()) != head.size())
        return {};
    for (std::size_t i = 0; i < sizeof signature; ++i)
        if (head[i] != signature[i])
            return {};
    std::uint32_t width = bigEndian(&head[16], 4), height = bigEndian(&head[20], 4);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return {};
    return sized(width, height);
}

// GIF87a or GIF89a, then the logical screen's width and height.
ImageSize gifSize(const ImageBytes& read)
{
    std::array<unsigned char, 10> head{};
    if (read(0, head.data(), head.size()) != head.size())
        return {};
    std::string_view magic(reinterpret_cast<const char*>(head.data()), 6);
    if (magic != "GIF87a" && magic != "GIF89a")
        return {};
    return sized(littleEndian(&head[6], 2), littleEndian(&head[8], 2));
}

// "BM", then the bitmap header: 16-bit sizes in the old 12-byte one,
// signed 32-bit ones (a negative height for rows from the top) in the others.
ImageSize bmpSize(const ImageBytes& read)
{
    std::array<unsigned char, 26> head{};
    if (read(0, head.data(), head.size()) != head.size() || head[0] != 'B' || head[1] != 'M')
        return {};
    std::uint32_t headerSize = littleEndian(&head[14], 4);
    if (headerSize == 12)
        return sized(littleEndian(&head[18], 2), littleEndian(&head[20], 2));
    if (headerSize < 16)
        return {};
    auto width = static_cast<std::int32_t>(littleEndian(&head[18], 4));
    auto height = static_cast<std::int32_t>(littleEndian(&head[22], 4));
    if (width <= 0 || height == INT32_MIN)
        return {};
    return sized(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height));
}

bool isFrameMarker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The start of image, then segment after segment up to the first start of
// frame, which holds the height and width; a scan, an end of image or a
// broken segment before it makes the file unreadable.
ImageSize jpegSize(const ImageBytes& read)
{
    constexpr int mostSegments = 4096;
    std::array<unsigned char, 9> b{};
    if (read(0, b.data(), 2) != 2 || b[0] != 0xFF || b[1] != 0xD8)
        return {};
    std::uint64_t at = 2;
    for (int segment = 0; segment < mostSegments; ++segment) {
        if (read(at, b.data(), 2) != 2 || b[0] != 0xFF)
            return {};
        unsigned char marker = b[1];
        if (marker == 0xFF) { // a fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || marker == 0x00)
            return {};
        if (isFrameMarker(marker)) {
            if (read(at + 2, b.data(), 7) != 7 || bigEndian(&b[0], 2) < 8)
                return {};
            return sized(bigEndian(&b[5], 2), bigEndian(&b[3], 2));
        }
        if (read(at + 2, b.data(), 2) != 2)
            return {};
        std::uint32_t length = bigEndian(&b[0], 2);
        if (length < 2)
            return {};
        at += 2 + length;
    }
    return {};
}

} // namespace

ImageFormat imageFormatOf(std::string_view name)
{
    if (endsWith(name, ".png"))
        return ImageFormat::png;
    if (endsWith(name, ".gif"))
        return ImageFormat::gif;
    if (endsWith(name, ".bmp"))
        return ImageFormat::bmp;
    if (endsWith(name, ".jpg") || endsWith(name, ".jpeg"))
        return ImageFormat::jpeg;
    return ImageFormat::none;
}

bool isImageFileName(std::string_view name)
{
    return imageFormatOf(name) != ImageFormat::none || endsWith(name, ".tga") || endsWith(name, ".webp");
}

std::string_view imageFormatName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::png: return "PNG";
    case ImageFormat::gif: return "GIF";
    case ImageFormat::bmp: return "BMP";
    case ImageFormat::jpeg: return "JPEG";
    case ImageFormat::none: break;
    }
    return {};
}

ImageSize readImageSize(ImageFormat format, const ImageBytes& read)
{
    switch (format) {
    case ImageFormat::png: return pngSize(read);
    case ImageFormat::gif: return gifSize(read);
    case ImageFormat::bmp: return bmpSize(read);
    case ImageFormat::jpeg: return jpegSize(read);
    case ImageFormat::none: break;
    }
    return {};
}

ImageSize imageFileSize(ImageFormat format, const std::filesystem::path& file)
{
    // Never left waiting: a FIFO put where the frame was is no image.
    OpenFile image{openRegularFile(nameFromPath(file).c_str(), FileMode::binary)};
    if (!image.stream)
        return {};
    // Unbuffered: a header costs a read of its bytes, and no look-up of the file's block size.
    std::setvbuf(image.stream, nullptr, _IONBF, 0);
    // Where the stream stands: reads in order need no seek.
    std::uint64_t position = 0;
    return readImageSize(format, [&](std::uint64_t offset, unsigned char* into, std::size_t count) -> std::size_t {
        if (offset != position) {
            if (offset > 0x7FFFFFFF || std::fseek(image.stream, static_cast<long>(offset), SEEK_SET) != 0)
                return 0;
        }
        std::size_t got = std::fread(into, 1, count, image.stream);
        position = offset + got;
        return got;
    });
}

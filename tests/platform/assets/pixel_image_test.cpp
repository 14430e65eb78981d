// What a picture's first bytes say of it: only PNG and JPEG headers are recognised, cut-short ones are not.
#include "platform/assets/pixel_image.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::assets;

// Headers of PNG and JPEG pictures are built byte by byte for a chosen size, and a table runs them
// through ProbeImage whole, cut short or replaced by other formats. No pixel data is needed, since
// only the format and the size are compared.
std::string Png(std::uint32_t width, std::uint32_t height)
{
    // The length is given because the literal contains zero bytes, at which a plain conversion
    // would stop: 8 bytes of signature, 4 of chunk length and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t v : {width, height}) {
        // The highest byte goes first, so 640 is written as 00 00 02 80.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
        }
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

std::string Jpeg(int width, int height, bool withApp0 = true)
{
    std::string bytes("\xFF\xD8", 2);
    if (withApp0) {
        // The segment's length, 16, counts its own two bytes but not the marker, which makes 18 in
        // all.
        bytes += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
    }
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    // Height comes before width in a JPEG frame, the reverse of PNG.
    bytes.push_back(static_cast<char>(height >> 8));
    bytes.push_back(static_cast<char>(height & 0xFF));
    bytes.push_back(static_cast<char>(width >> 8));
    bytes.push_back(static_cast<char>(width & 0xFF));
    return bytes + std::string("\x03\x01\x22\x00", 4);
}

TEST(ProbeImage, ReadsTheFormatAndSizeOfPngAndJpegOnly)
{
    struct Row
    {
        const char* name;
        std::string bytes;
        std::optional<ImageHeader> header;
    };
    // The cuts fall at chosen places: 20 bytes of the PNG end after the width, and 22 bytes of the
    // JPEG (2 + 18 + 2) end right after the frame's marker.
    const Row rows[] = {
        {"png", Png(640, 480), ImageHeader{ImageFormat::Png, 640, 480}},
        {"wide png", Png(20000, 1), ImageHeader{ImageFormat::Png, 20000, 1}},
        {"png of no pixels", Png(0, 10), std::nullopt},
        {"png cut in its header", Png(640, 480).substr(0, 20), std::nullopt},
        {"jpeg", Jpeg(1024, 768), ImageHeader{ImageFormat::Jpeg, 1024, 768}},
        {"jpeg without app segment", Jpeg(3, 2, false), ImageHeader{ImageFormat::Jpeg, 3, 2}},
        {"jpeg cut before its frame", Jpeg(1024, 768).substr(0, 22), std::nullopt},
        {"svg", "<svg xmlns='http://www.w3.org/2000/svg'/>", std::nullopt},
        {"gif", "GIF89a\x01\0\x01\0", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& row : rows) {
        const auto header = ProbeImage(row.bytes);
        // Asserting here keeps the comparisons below from reading an expected header that is
        // absent.
        ASSERT_EQ(header.has_value(), row.header.has_value()) << row.name;
        if (header) {
            EXPECT_EQ(header->format, row.header->format) << row.name;
            EXPECT_EQ(header->width, row.header->width) << row.name;
            EXPECT_EQ(header->height, row.header->height) << row.name;
        }
    }
}

} // namespace

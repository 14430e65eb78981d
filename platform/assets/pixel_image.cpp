#include "platform/assets/pixel_image.hpp"

namespace platform::assets {

namespace {

std::uint32_t Big32(std::string_view b, std::size_t at)
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

unsigned Byte(std::string_view b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]);
}

std::optional<ImageHeader> ProbePng(std::string_view b)
{
    // Signature, then the first chunk, which must be IHDR: length 13, type, width, height.
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (b.size() < 24 || b.substr(0, 8) != signature || b.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = Big32(b, 16);
    const std::uint32_t height = Big32(b, 20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return std::nullopt;
    }
    return ImageHeader{ImageFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageHeader> ProbeJpeg(std::string_view b)
{
    if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) {
        return std::nullopt;
    }
    // Walk the marker segments up to the first start-of-frame, which holds the size.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (Byte(b, at) != 0xFF) {
            return std::nullopt;
        }
        const unsigned marker = Byte(b, at + 1);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2; // markers without a length
            continue;
        }
        const std::size_t length = (Byte(b, at + 2) << 8) | Byte(b, at + 3);
        if (length < 2) {
            return std::nullopt;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) {
                return std::nullopt;
            }
            const int height = static_cast<int>((Byte(b, at + 5) << 8) | Byte(b, at + 6));
            const int width = static_cast<int>((Byte(b, at + 7) << 8) | Byte(b, at + 8));
            if (width == 0 || height == 0) {
                return std::nullopt;
            }
            return ImageHeader{ImageFormat::Jpeg, width, height};
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt; // image data or the end before any frame header
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageHeader> ProbeImage(std::string_view bytes)
{
    if (auto png = ProbePng(bytes)) {
        return png;
    }
    return ProbeJpeg(bytes);
}

} // namespace platform::assets

#include "engine/core/models/value_types.hpp"

#include <cstring>
#include <random>
#include <stdexcept>

namespace BrimholtGameplay {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsHyphenPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

} // namespace

std::string ToString(const Guid& id)
{
    std::string text;
    text.reserve(36);
    const auto& bytes = id.bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(HexDigits[bytes[i] >> 4]);
        text.push_back(HexDigits[bytes[i] & 0x0f]);
    }
    return text;
}

Guid ParseGuid(std::string_view text)
{
    if (text.size() != 36) {
        throw std::invalid_argument("Invalid GUID text");
    }
    Guid::Bytes bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (IsHyphenPosition(i)) {
            if (text[i] != '-') {
                throw std::invalid_argument("Invalid GUID text");
            }
            ++i;
            continue;
        }
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0 || IsHyphenPosition(i + 1)) {
            throw std::invalid_argument("Invalid GUID text");
        }
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Guid(bytes);
}

Guid NewGuid()
{
    // One generator per thread: the engine runs on one thread, and tests may run others.
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64{seed};
    }()};
    Guid::Bytes bytes{};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    std::memcpy(bytes.data(), &high, 8);
    std::memcpy(bytes.data() + 8, &low, 8);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
    return Guid(bytes);
}

std::size_t GuidHash::operator()(const Guid& id) const noexcept
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::memcpy(&high, id.bytes().data(), 8);
    std::memcpy(&low, id.bytes().data() + 8, 8);
    return static_cast<std::size_t>(high ^ (low * 0x9e3779b97f4a7c15ULL));
}

} // namespace BrimholtGameplay

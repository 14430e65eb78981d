#pragma once
// A 16-byte identifier. Bytes are held in the order of the text form, so comparison and hashing follow the text.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace contract {

class Guid
{
  public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    // Parses the 36-character hyphenated form (either letter case); nullopt for anything else.
    static std::optional<Guid> TryParse(std::string_view text);
    // As TryParse, throwing std::invalid_argument on bad text.
    static Guid Parse(std::string_view text);
    // A random (version 4) identifier drawn from the caller's generator.
    template <class Generator> static Guid Random(Generator& generator);

    // The wire layout: first group as a little-endian 32-bit number, second and third as little-endian 16-bit
    // numbers, the last eight bytes as written.
    Bytes ToMixedEndian() const;
    static Guid FromMixedEndian(const std::uint8_t* sixteen);

    // 36 characters, lower-case hexadecimal, 8-4-4-4-12.
    std::string ToString() const;

    constexpr const Bytes& bytes() const { return bytes_; }
    constexpr bool IsEmpty() const { return *this == Guid{}; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

  private:
    Bytes bytes_{};
};

inline std::string to_string(const Guid& id)
{
    return id.ToString();
}

template <class Generator> Guid Guid::Random(Generator& generator)
{
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const auto word = static_cast<std::uint32_t>(generator());
        for (std::size_t k = 0; k < 4; ++k) {
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Guid(bytes);
}

} // namespace contract

template <> struct std::hash<contract::Guid>
{
    std::size_t operator()(const contract::Guid& id) const noexcept
    {
        std::uint64_t h = 1469598103934665603ull; // FNV-1a
        for (auto b : id.bytes()) {
            h = (h ^ b) * 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};

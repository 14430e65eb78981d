#pragma once
// The few primitives the back end's security rests on, all from OpenSSL: random bytes from its CSPRNG, SHA-256,
// HMAC-SHA256, PBKDF2 and a comparison whose time does not depend on where two byte strings differ.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend::crypto {

using Bytes = std::vector<std::uint8_t>;

// Throws std::runtime_error when the generator cannot deliver.
Bytes RandomBytes(std::size_t count);
// A uniformly drawn number of `digits` decimal digits, leading zeros kept ("004211").
std::string RandomDigits(int digits);

Bytes Sha256(std::string_view data);
Bytes HmacSha256(const Bytes& key, std::string_view data);
Bytes Pbkdf2Sha256(std::string_view secret, const Bytes& salt, int iterations, std::size_t length);

bool ConstantTimeEquals(const Bytes& a, const Bytes& b);

std::string ToHex(const Bytes& bytes);
// RFC 4648 base64url without padding.
std::string Base64UrlEncode(const Bytes& bytes);
// Strict: only the base64url alphabet, no padding, no stray bits; nullopt otherwise.
std::optional<Bytes> Base64UrlDecode(std::string_view text);

} // namespace backend::crypto

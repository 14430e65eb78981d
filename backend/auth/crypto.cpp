/*
 * Wraps OpenSSL's generator, digests and key derivation so that callers work with byte vectors,
 * and adds the text forms: digits, hex and base64url. RandomDigits draws through RandomBytes, and
 * both base64url directions move bits through a small accumulator. A failing generator, HMAC or
 * PBKDF2 call throws, while undecodable text is an ordinary result, nullopt.
 */
#include "backend/auth/crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace backend::crypto {

Bytes RandomBytes(std::size_t count)
{
    Bytes out(count);
    // A count of 0 gives an empty vector without asking the generator.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The random number generator failed");
    }
    return out;
}

// With one digit the range is 10 and the limit 18446744073709551610: the six draws from there up
// are repeated, as they would favour the digits 0 to 5. The range must fit 64 bits, so digits may
// be at most 19.
std::string RandomDigits(int digits)
{
    std::uint64_t range = 1;
    for (int i = 0; i < digits; ++i) {
        range *= 10;
    }
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (UINT64_MAX / range) * range;
    std::uint64_t value = 0;
    do {
        const Bytes raw = RandomBytes(sizeof value);
        value = 0;
        for (const auto byte : raw) {
            value = (value << 8) | byte;
        }
    } while (value >= limit);
    std::string text(static_cast<std::size_t>(digits), '0');
    value %= range;
    // Filled from the right, so a short number keeps the zeros the text was made with.
    for (int i = digits - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return text;
}

Bytes Sha256(std::string_view data)
{
    Bytes out(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data());
    return out;
}

Bytes HmacSha256(const Bytes& key, std::string_view data)
{
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    // The buffer has room for OpenSSL's longest digest; SHA-256 fills 32 bytes of it.
    out.resize(length);
    return out;
}

Bytes Pbkdf2Sha256(std::string_view secret, const Bytes& salt, int iterations, std::size_t length)
{
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(length), out.data()) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return out;
}

bool ConstantTimeEquals(const Bytes& a, const Bytes& b)
{
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
    // Only the contents are compared in constant time; a differing length returns at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToHex(const Bytes& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const auto byte : bytes) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 15]);
    }
    return out;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The inverse of kAlphabet: the offsets 0, 26, 52, 62 and 63 must follow its order. -1 marks a
// character outside it, '=' included.
int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '-') {
        return 62;
    }
    if (c == '_') {
        return 63;
    }
    return -1;
}
} // namespace

std::string Base64UrlEncode(const Bytes& bytes)
{
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const auto byte : bytes) {
        // Bits already written are shifted out at the top; only the lowest `bits` bits still
        // matter.
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(buffer >> bits) & 63]);
        }
    }
    // The last 2 or 4 bits are padded with zeros on the right. The byte 0xFF gives 63, then 3 << 4
    // = 48: "_w".
    if (bits > 0) {
        out.push_back(kAlphabet[(buffer << (6 - bits)) & 63]);
    }
    return out;
}

std::optional<Bytes> Base64UrlDecode(std::string_view text)
{
    // A single character left over after groups of four carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    Bytes out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const int sextet = SextetOf(c);
        if (sextet < 0) {
            return std::nullopt;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(sextet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // "_w" leaves four zero bits and decodes to 0xFF; "_x" would leave 0001 and is refused.
    if ((buffer & ((1u << bits) - 1)) != 0) {
        return std::nullopt; // bits past the last byte must be zero, so each value has one spelling
    }
    return out;
}

} // namespace backend::crypto

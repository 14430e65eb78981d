/*
 * Issues and checks signed access tokens, and makes the hashes under which other values can be
 * stored. A token is header, payload and HMAC-SHA256 signature, each in base64url and joined by
 * dots; Verify recomputes the signature over the text exactly as received before it reads any
 * claim. The signing key comes from a file that LoadOrCreateKey makes once and later starts read
 * back, so tokens outlive a restart. KeyedHash uses a second key derived from the first, so a
 * changed key file changes those hashes too.
 */
#include "backend/auth/token_service.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "contract/rest/auth_constants.hpp"

namespace backend::auth {

namespace {

constexpr std::size_t kKeyBytes = 32;
// The only header this service writes, and so the only one it accepts.
constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";
// The back end's own claim; the client reads only the contract's claims.
constexpr std::string_view kSessionClaim = "sid";

std::string AsText(const crypto::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

crypto::Bytes AsBytes(std::string_view text)
{
    return crypto::Bytes(text.begin(), text.end());
}

} // namespace

TokenService::TokenService(crypto::Bytes key) : key_(std::move(key))
{
    if (key_.size() < kKeyBytes) {
        throw std::invalid_argument("The token signing key must hold at least 32 bytes");
    }
    // A key of its own, so that no stored hash is ever a signature a token could carry.
    hashKey_ = crypto::HmacSha256(key_, "stored value hash");
}

// Every start writes a fresh candidate key. If the file exists already, the link fails with
// EEXIST, the candidate is dropped and the existing key is read instead.
crypto::Bytes TokenService::LoadOrCreateKey(const std::filesystem::path& file)
{
    // The key is written whole under a private name first and then linked in place, which fails when another start
    // was first: no process ever reads a key file that is still being written.
    auto temporary = file;
    // Appended piece by piece: g++ 12 at -O3 reports "." + std::string&& as an overlapping copy, a false alarm.
    temporary += ".";
    // Nine random bytes become 12 characters, none of them a slash, so the name stays in the key's
    // own folder, where a hard link can reach it.
    temporary += crypto::Base64UrlEncode(crypto::RandomBytes(9));
    temporary += ".tmp";
    // O_EXCL refuses a name that is already taken, and mode 0600 is set at creation, so the key is
    // at no moment readable by others.
    const int created = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (created < 0) {
        throw std::runtime_error("The token key file " + file.string() + " could not be made: " + std::strerror(errno));
    }
    const auto fresh = crypto::RandomBytes(kKeyBytes);
    // Synced before the link, so that the final name is not given to contents still waiting to
    // reach the disk.
    const bool written =
        ::write(created, fresh.data(), fresh.size()) == static_cast<ssize_t>(fresh.size()) && ::fsync(created) == 0;
    const bool closed = ::close(created) == 0;
    const int linked = written && closed ? ::link(temporary.c_str(), file.c_str()) : -1;
    // Saved at once, because the unlink below may overwrite errno. It is meaningful only if the
    // link was tried, which is why written and closed are tested before it.
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked == 0) {
        return fresh;
    }
    if (!written || !closed || linkError != EEXIST) {
        throw std::runtime_error("The token key file " + file.string() + " could not be written");
    }
    // O_NOFOLLOW makes the open fail when the key file's name is a symbolic link.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        throw std::runtime_error("The token key file " + file.string() + " could not be read: " + std::strerror(errno));
    }
    struct stat info
    {
    };
    // One byte more than a key, so that a longer file shows up as a length of 33 instead of
    // passing as its first 32 bytes.
    crypto::Bytes key(kKeyBytes + 1);
    const bool stated = ::fstat(fd, &info) == 0;
    const ssize_t length = ::read(fd, key.data(), key.size());
    ::close(fd);
    // The mode is asked of the open descriptor, so it belongs to the very file that was read. Any
    // group or other permission bit stops the start.
    if (!stated || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw std::runtime_error("The token key file " + file.string() + " may be read by others; it must be 0600");
    }
    if (length != static_cast<ssize_t>(kKeyBytes)) {
        throw std::runtime_error("The token key file " + file.string() + " does not hold a key of 32 bytes");
    }
    key.resize(kKeyBytes);
    return key;
}

// The claim names and types written here are those Verify demands; a claim changed on one side
// only makes every new token NotValid. dump throws if a string is not valid UTF-8.
std::string TokenService::Issue(const AccessClaims& claims) const
{
    nlohmann::json payload = {{std::string(contract::Claims::PlayerId), claims.PlayerId},
                              {std::string(contract::Claims::DeviceId), claims.DeviceId},
                              {std::string(contract::Claims::UserId), claims.UserId},
                              {"exp", claims.Expires},
                              {std::string(kSessionClaim), claims.SessionId}};
    std::string signingInput =
        crypto::Base64UrlEncode(AsBytes(kHeader)) + "." + crypto::Base64UrlEncode(AsBytes(payload.dump()));
    const auto signature = crypto::HmacSha256(key_, signingInput);
    return signingInput + "." + crypto::Base64UrlEncode(signature);
}

// Expired is returned only for a token whose signature and claims have passed; everything else
// wrong is NotValid.
std::variant<AccessClaims, TokenRefusal> TokenService::Verify(std::string_view token, std::int64_t nowSeconds) const
{
    // Exactly two dots are required: in "a.b.c" first is 1 and second is 3. Without a first dot,
    // second is npos as well.
    const auto first = token.find('.');
    const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
        return TokenRefusal::NotValid;
    }
    const auto header = crypto::Base64UrlDecode(token.substr(0, first));
    const auto signature = crypto::Base64UrlDecode(token.substr(second + 1));
    // The header is compared as a whole text, so a token cannot choose another algorithm.
    if (!header || !signature || AsText(*header) != kHeader) {
        return TokenRefusal::NotValid;
    }
    if (!crypto::ConstantTimeEquals(crypto::HmacSha256(key_, token.substr(0, second)), *signature)) {
        return TokenRefusal::NotValid;
    }
    // Signed by this service, so the payload is its own; it is still read defensively.
    const auto payloadBytes = crypto::Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!payloadBytes) {
        return TokenRefusal::NotValid;
    }
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // is refused below.
    const auto payload = nlohmann::json::parse(AsText(*payloadBytes), nullptr, false);
    if (!payload.is_object()) {
        return TokenRefusal::NotValid;
    }
    const auto playerId = payload.find(std::string(contract::Claims::PlayerId));
    const auto deviceId = payload.find(std::string(contract::Claims::DeviceId));
    const auto userId = payload.find(std::string(contract::Claims::UserId));
    const auto exp = payload.find("exp");
    const auto session = payload.find(std::string(kSessionClaim));
    // Each type is checked before the get calls, which would throw on a mismatch.
    if (playerId == payload.end() || !playerId->is_number_integer() || deviceId == payload.end() ||
        !deviceId->is_string() || userId == payload.end() || !userId->is_string() || exp == payload.end() ||
        !exp->is_number_integer() || session == payload.end() || !session->is_number_integer()) {
        return TokenRefusal::NotValid;
    }
    AccessClaims claims{playerId->get<std::int64_t>(), deviceId->get<std::string>(), userId->get<std::string>(),
                        exp->get<std::int64_t>(), session->get<std::int64_t>()};
    // The expiry second itself is already too late: with Expires 100, a token passes at 99 and is
    // refused at 100.
    if (nowSeconds >= claims.Expires) {
        return TokenRefusal::Expired;
    }
    return claims;
}

// 32 random bytes give 43 characters.
std::string TokenService::NewRefreshToken()
{
    return crypto::Base64UrlEncode(crypto::RandomBytes(32));
}

// Needs no key or salt: a token from NewRefreshToken carries 256 random bits, too many to find by
// trying. Equal tokens give equal hashes, so a hash can serve for lookup.
std::string TokenService::HashRefreshToken(std::string_view token)
{
    return crypto::ToHex(crypto::Sha256(token));
}

// For values that could be guessed: without hashKey_, a guess cannot be tested against the stored
// hash.
std::string TokenService::KeyedHash(std::string_view value) const
{
    return crypto::ToHex(crypto::HmacSha256(hashKey_, value));
}

} // namespace backend::auth

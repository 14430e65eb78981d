/*
 * Draws six-digit codes and turns each into a salted PBKDF2 hash; a check repeats the derivation
 * with the stored salt. The iteration count is not kept in HashedCode, so a hash matches only
 * under the count that made it.
 */
#include "backend/auth/code_hasher.hpp"

#include <stdexcept>

namespace backend::auth {

namespace {
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
} // namespace

CodeHasher::CodeHasher(int iterations) : iterations_(iterations)
{
    if (iterations < 1) {
        throw std::invalid_argument("The code hash cost must be at least 1");
    }
}

std::string CodeHasher::NewCode()
{
    return crypto::RandomDigits(6);
}

HashedCode CodeHasher::Hash(std::string_view code) const
{
    return Hash(code, crypto::RandomBytes(kSaltBytes));
}

HashedCode CodeHasher::Hash(std::string_view code, crypto::Bytes salt) const
{
    HashedCode out;
    out.Salt = std::move(salt);
    // Takes the salt from out.Salt, since the parameter has just been moved from.
    out.Hash = crypto::Pbkdf2Sha256(code, out.Salt, iterations_, kHashBytes);
    return out;
}

bool CodeHasher::Matches(std::string_view code, const HashedCode& stored) const
{
    // A record without salt or hash matches no code and costs no derivation.
    if (stored.Salt.empty() || stored.Hash.empty()) {
        return false;
    }
    return crypto::ConstantTimeEquals(crypto::Pbkdf2Sha256(code, stored.Salt, iterations_, kHashBytes), stored.Hash);
}

} // namespace backend::auth

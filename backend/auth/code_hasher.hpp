#pragma once
// E-mail verification codes are the accounts' passwords: kept only as salted PBKDF2-HMAC-SHA256 hashes, with the
// iteration count a setting (high in use, low in tests).
#include <string>
#include <string_view>

#include "backend/auth/crypto.hpp"

namespace backend::auth {

struct HashedCode
{
    crypto::Bytes Salt;
    crypto::Bytes Hash;
};

class CodeHasher
{
  public:
    explicit CodeHasher(int iterations);

    // Six decimal digits drawn from the CSPRNG.
    static std::string NewCode();

    HashedCode Hash(std::string_view code) const;
    // With a salt already drawn: the codes pending for one address share theirs, so that one derivation checks all.
    HashedCode Hash(std::string_view code, crypto::Bytes salt) const;
    bool Matches(std::string_view code, const HashedCode& stored) const;

  private:
    int iterations_;
};

} // namespace backend::auth

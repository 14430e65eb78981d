#pragma once
// The e-mail sign-in's address and code: both kept in memory for the run, the code also in protected storage under
// "EmailVerificationCode" (a credential: never in the save file or a log), where the silent e-mail sign-in of a
// later start finds it. A logout deletes it.
#include <memory>
#include <string>

#include "domain/user/user_repository_contract.hpp"
#include "platform/storage/protected_storage.hpp"

namespace domain {

struct EmailVerficiationData
{
    std::string Email;
    std::string VerificationCode;
};

class IEmailVerificationCodeRepository
{
  public:
    static constexpr const char* CodeKey = "EmailVerificationCode";

    virtual ~IEmailVerificationCodeRepository() = default;
    virtual void SaveCode(const std::string& code) = 0;
    // The stored code, or empty.
    virtual std::string LoadCode() = 0;
    virtual void DeleteCode() = 0;
};

class EmailVerificationCodeRepositoryPreferences final : public IEmailVerificationCodeRepository
{
  public:
    explicit EmailVerificationCodeRepositoryPreferences(std::shared_ptr<platform::storage::IProtectedStorage> storage)
        : storage_(std::move(storage))
    {
    }
    void SaveCode(const std::string& code) override { storage_->Set(CodeKey, code); }
    std::string LoadCode() override { return storage_->Get(CodeKey).value_or(std::string()); }
    void DeleteCode() override { storage_->Remove(CodeKey); }

  private:
    std::shared_ptr<platform::storage::IProtectedStorage> storage_;
};

class IEmailVerficationService
{
  public:
    virtual ~IEmailVerficationService() = default;
    virtual void SaveCode(const std::string& code) = 0;
    virtual void SaveEmail(const std::string& email) = 0;
    // The code in memory unless blank, else the stored one; the address in memory unless empty, else the stored
    // player's. What was taken from storage stays in memory.
    virtual EmailVerficiationData GetVerificationData() = 0;
    // Forgets the code, in memory and stored (logout).
    virtual void Clear() = 0;
};

class EmailVerficationService final : public IEmailVerficationService
{
  public:
    EmailVerficationService(std::shared_ptr<IEmailVerificationCodeRepository> codes,
                            std::shared_ptr<IUserRepository> users)
        : codes_(std::move(codes)), users_(std::move(users))
    {
    }

    void SaveCode(const std::string& code) override;
    void SaveEmail(const std::string& email) override { email_ = email; }
    EmailVerficiationData GetVerificationData() override;
    void Clear() override;

  private:
    std::shared_ptr<IEmailVerificationCodeRepository> codes_;
    std::shared_ptr<IUserRepository> users_;
    std::string code_;
    std::string email_;
};

// Whether the text holds nothing but white space.
bool IsBlank(const std::string& text);

} // namespace domain

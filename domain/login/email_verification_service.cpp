#include "domain/login/email_verification_service.hpp"

#include <algorithm>
#include <cctype>

namespace domain {

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void EmailVerficationService::SaveCode(const std::string& code)
{
    code_ = code;
    codes_->SaveCode(code);
}

EmailVerficiationData EmailVerficationService::GetVerificationData()
{
    if (IsBlank(code_)) {
        code_ = codes_->LoadCode();
    }
    if (email_.empty()) {
        const auto player = users_->GetUser();
        email_ = player ? player->Email : std::string();
    }
    return {email_, code_};
}

void EmailVerficationService::Clear()
{
    code_.clear();
    email_.clear();
    codes_->DeleteCode();
}

} // namespace domain

#include "domain/login/device_facts.hpp"

#include <cctype>
#include <random>

#include "contract/value/guid.hpp"

namespace domain {

std::string DeviceFacts::DeviceId()
{
    if (const auto stored = storage_->Get(DeviceIdKey); stored && !stored->empty()) {
        return *stored;
    }
    std::random_device entropy;
    std::mt19937_64 generator((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy());
    const auto id = contract::Guid::Random(generator).ToString();
    storage_->Set(DeviceIdKey, id);
    return id;
}

std::string DeviceFacts::ClientVersion() const
{
    return environment_->ClientConfiguration.GetFullVersion().value_or("0.0.0-0");
}

std::string DeviceFacts::LanguageOf(const char* all, const char* messages, const char* lang)
{
    // The first one set and non-empty decides, as the C library does.
    std::string locale;
    for (const char* value : {all, messages, lang}) {
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    if (locale.size() < 2 || locale == "C" || locale == "POSIX" ||
        !std::isalpha(static_cast<unsigned char>(locale[0])) || !std::isalpha(static_cast<unsigned char>(locale[1])) ||
        (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2])))) {
        return "en";
    }
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

} // namespace domain

/*
 * Connects the stored language code, the string database's selected locale and the provider's
 * table slots. Initialize selects a locale, fills the slots and then subscribes to the database,
 * so that later locale changes reload the tables before this object's own subscribers hear of
 * them. The language list and the selected locale are kept here for the settings screen.
 */
#include "app/localization/localization_service.hpp"

#include <algorithm>
#include <cctype>
#include <exception>

#include "app/logging/log_utility.hpp"

namespace app {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

LocalizationService::LocalizationService(std::shared_ptr<ISettingsRepository> settingsRepository,
                                         std::shared_ptr<platform::localization::StringDatabase> database)
    : settingsRepository_(std::move(settingsRepository)), database_(std::move(database))
{
}

LocalizationService::~LocalizationService() = default;

platform::events::Subscription LocalizationService::SubscribeLanguageChanged(std::function<void()> handler)
{
    return languageChanged_.Subscribe(std::move(handler));
}

void LocalizationService::Initialize(std::function<void()> onComplete)
{
    try {
        Run();
    } catch (const std::exception& error) {
        LogUtility::LogError(*this, std::string("Initialization failed due to exception ") + error.what(), "");
    }
    // Outside the guard: a callback that throws is the caller's failure, and must not be called a second time.
    if (onComplete) {
        onComplete();
    }
}

void LocalizationService::Run()
{
    // This return comes before the slots are touched, so they keep what they held, and no
    // subscription is made.
    if (database_->AvailableLocales().empty()) {
        LogUtility::LogError(*this, "Initialization operation error", "");
        return;
    }
    const auto settings = settingsRepository_->GetLocalSettings();
    const auto code = settings ? Lower(settings->LanguageCode) : std::string();
    if (code.empty()) {
        // With no stored code, "en" is selected and, because isInit is false, also written to the
        // settings.
        SetupLocaleByCode("en", false);
        selectedLocale_ = database_->SelectedLocale();
        if (!selectedLocale_) {
            LogUtility::LogError(*this, "Initialization failed. Selecting locale operation error", "");
            return;
        }
    } else {
        // The code came from the settings, so it is not written back. If no locale matches, the
        // database's current selection stands and is read on the next line.
        SetupLocaleByCode(code, true);
        selectedLocale_ = database_->SelectedLocale();
    }
    InitializeTables();
    // Subscribing after the first load keeps that run's own selection from reloading the tables
    // through the handler. The check stops a repeated Initialize from replacing a live
    // subscription.
    if (!databaseSubscription_.Active()) {
        databaseSubscription_ = database_->SubscribeSelectedLocaleChanged([this] { LanguageSelectedHandler(); });
    }
}

void LocalizationService::InitializeTables()
{
    const auto locale = database_->SelectedLocale();
    // Each slot is written on every pass, with a placeholder where the new locale has no table, so
    // no text of the previous language stays behind. The bound relies on DevCards being the last
    // value.
    for (int i = 0; i <= static_cast<int>(StringTableType::DevCards); ++i) {
        const auto type = static_cast<StringTableType>(i);
        const auto* table = locale ? database_->FindTable(ToString(type), locale->code) : nullptr;
        std::shared_ptr<const ILocalizationStringTable> slot;
        if (table == nullptr) {
            slot = std::make_shared<EmptyLocalizationStringTable>(type);
        } else {
            slot = std::make_shared<LocalizationStringTable>(*table);
        }
        LocalizationProvider::SetupStringTable(type, std::move(slot));
    }
}

void LocalizationService::LanguageSelectedHandler()
{
    // The tables go first, so that handlers which read texts again get the new language.
    InitializeTables();
    languageChanged_.Raise();
}

void LocalizationService::SetupLocaleByCode(const std::string& localeCode, bool isInit)
{
    // Codes match without regard to case: the stored code is lower case, locale identifiers need not be.
    const auto wanted = Lower(localeCode);
    for (const auto& locale : database_->AvailableLocales()) {
        if (Lower(locale.code) == wanted) {
            // Set before SelectLocale, so a handler run by the selection already finds the new
            // language in GetSelectedLanguage.
            selectedLocale_ = locale;
            database_->SelectLocale(locale.code);
            if (!isInit) {
                settingsRepository_->UpdateLanguageCode(localeCode);
            }
            return;
        }
    }
}

void LocalizationService::SetupLanguage(const std::string& languageName)
{
    const auto& languages = GetLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i] == languageName) {
            // Index i fits both lists because GetLanguages adds one entry per available locale, in
            // the same order.
            const auto& locale = database_->AvailableLocales()[i];
            selectedLocale_ = locale;
            database_->SelectLocale(locale.code);
            return;
        }
    }
}

const std::vector<std::string>& LocalizationService::GetLanguages()
{
    // Built once and then reused; a locale without a name is listed by its code.
    if (!languages_) {
        languages_.emplace();
        for (const auto& locale : database_->AvailableLocales()) {
            languages_->push_back(locale.name.empty() ? locale.code : locale.name);
        }
    }
    return *languages_;
}

std::string LocalizationService::GetSelectedLanguage() const
{
    if (!selectedLocale_) {
        return {};
    }
    // The same fallback as in GetLanguages, so the result can be matched against that list.
    return selectedLocale_->name.empty() ? selectedLocale_->code : selectedLocale_->name;
}

} // namespace app

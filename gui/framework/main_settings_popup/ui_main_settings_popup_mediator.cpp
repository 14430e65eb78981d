/*
 * Fills the settings popup from the game configuration and the stored local settings, then passes
 * the player's choices to the localization service and the settings tasks. Initialize copies the
 * languages into langConfigs_, whose order is also that of the drop-down, so an index reported by
 * the view can be looked up there. The switches get their values before their events are
 * subscribed.
 */
#include "gui/framework/main_settings_popup/ui_main_settings_popup_mediator.hpp"

#include <algorithm>
#include <cctype>

namespace gui {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void UIMainSettingsPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    langConfigs_.clear();
    // If the metadata, its general part or its language part is absent, the list stays empty and
    // the drop-down gets no options.
    if (const auto config = services_.configRepository->GetGameConfigMetaData();
        config != nullptr && config->GeneralConfig && config->GeneralConfig->LanguagesConfig) {
        langConfigs_ = config->GeneralConfig->LanguagesConfig->Languages;
    }
    std::vector<std::string> names;
    for (const auto& language : langConfigs_) {
        names.push_back(language.Name);
    }
    const auto local = services_.settingsRepository->GetLocalSettings();
    // Stays 0, the first language, when there are no local settings or no code matches. With codes
    // "en" and "de" and a stored "DE", the loop stops at 1.
    int index = 0;
    // Case-blind, as the language service compares: a stored "DE" is German here too.
    for (std::size_t i = 0; i < langConfigs_.size(); ++i) {
        if (local != nullptr && Lower(langConfigs_[i].Code) == Lower(local->LanguageCode)) {
            index = static_cast<int>(i);
            break;
        }
    }
    IUIMainSettingsPopupView& view = *View();
    view.SetLanguageOptions(names, index);
    view.SetLanguageSelectionChangedCallback([this](int selected) { OnLanguageSelectionChanged(selected); });
    view.SetSelectors(local != nullptr && local->IsSoundEnabled, local != nullptr && local->IsMusicEnabled);
    toggles_.Add(view.OnSoundToggleSwitched().Subscribe([this](bool state) { OnSoundToggleSwitched(state); }));
    toggles_.Add(view.OnMusicToggleSwitched().Subscribe([this](bool state) { OnMusicToggleSwitched(state); }));
}

void UIMainSettingsPopupMediator::OnLanguageSelectionChanged(int selectedIndex)
{
    // The sign is tested before the cast, which would turn -1 into a huge number. With an empty
    // list every index is refused.
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= langConfigs_.size()) {
        return;
    }
    services_.localizationService->SetupLocaleByCode(Lower(langConfigs_[selectedIndex].Code), false);
}

void UIMainSettingsPopupMediator::OnSoundToggleSwitched(bool state)
{
    PLayToggleSound();
    services_.settingsTasksProvider->ChangeSoundSettings(state);
}

void UIMainSettingsPopupMediator::OnMusicToggleSwitched(bool state)
{
    PLayToggleSound();
    services_.settingsTasksProvider->ChangeMusicSettings(state);
}

void RegisterMainSettingsPopup(ViewRegistry& registry, UIAnimationProvider& animations)
{
    // The template factory holds animations by reference, so the provider must outlive every use
    // of this registration.
    registry.Register<IUIMainSettingsPopupMediator, IUIMainSettingsPopupView, UIMainSettingsPopupMediator>(
        [&animations] { return UIMainSettingsPopupView::BuildTemplate(animations); },
        [](platform::di::Container& c) {
            MainSettingsServices services{
                c.Resolve<app::repositories::IGameMetaConfigRepository>(), c.Resolve<app::ISettingsRepository>(),
                c.Resolve<app::repositories::ISettingsTasksProvider>(), c.Resolve<app::ILocalizationService>()};
            return std::make_shared<UIMainSettingsPopupMediator>(MediatorContext::From(c), std::move(services));
        });
}

} // namespace gui

/*
 * Puts a session cache in front of the save service for a few keyed models. Loads ask the session
 * first and, where a fallback is given, fill a gap from it and cache the result; saves go to the
 * session first and then, if persistent, to the save service. Initialize has to run before them,
 * because it initialises both services. Callers and session share the same objects, so a change
 * made through a loaded pointer shows in later loads but is written out only by a save.
 */
#include "app/storage/local_storage_controller.hpp"

#include <stdexcept>

namespace app {

LocalStorageController::LocalStorageController(std::shared_ptr<ICommandsProvider> commands,
                                               std::shared_ptr<ISessionService> session,
                                               std::shared_ptr<IGameDataSaveService> save)
    : BaseLocalController(std::move(commands)), session_(std::move(session)), save_(std::move(save))
{
}

void LocalStorageController::Initialize(std::function<void()> onComplete)
{
    if (initialized_) {
        return;
    }
    if (!onComplete) {
        throw std::invalid_argument("onComplete");
    }
    session_->Initialize();
    save_->Initialize();
    // Set before the callback so that code run by onComplete already sees IsInitialized as true;
    // if a service throws above, the flag stays false and a later call tries again.
    initialized_ = true;
    onComplete();
}

template <typename T>
std::shared_ptr<T> LocalStorageController::Load(const std::string& key,
                                                const std::function<std::shared_ptr<T>()>& fallback)
{
    auto value = session_->Get<T>(key);
    std::string ending = " loaded from session";
    if (fallback && !value) {
        value = fallback();
        // A null fallback result is stored as empty content, which Get reports as null, so the
        // next load asks the fallback again.
        session_->Set(key, value);
        ending = " loaded from save";
    }
    Log("Load, object with key = " + key + ending);
    return value;
}

template <typename T>
void LocalStorageController::Save(const std::string& key, std::shared_ptr<T> content, bool persistent,
                                  const std::function<void(const T&)>& writer)
{
    Log("Save, object with key = " + key + ", persistent = " + (persistent ? "True" : "False"));
    session_->Set(key, content);
    // Null content still replaces the session entry above, but the writer is skipped and the saved
    // data stays as it was.
    if (writer && persistent && content) {
        writer(*content);
    }
}

void LocalStorageController::SavePlayer(std::shared_ptr<UserProfileModel> model, bool persistent)
{
    Save<UserProfileModel>(LocalStorageDataKey::Player, std::move(model), persistent,
                           [this](const UserProfileModel& profile) { save_->SaveGameData(profile); });
}

std::shared_ptr<UserProfileModel> LocalStorageController::LoadPlayer()
{
    return Load<UserProfileModel>(LocalStorageDataKey::Player, [this] { return save_->LoadGameData().UserProfile; });
}

std::shared_ptr<UserLocalSettingsModel> LocalStorageController::LoadUserLocalSettings()
{
    return Load<UserLocalSettingsModel>(LocalStorageDataKey::UserLocalSettings,
                                        [this] { return save_->LoadGameData().LocalSettings; });
}

void LocalStorageController::SaveUserLocalSettings(std::shared_ptr<UserLocalSettingsModel> model)
{
    Save<UserLocalSettingsModel>(LocalStorageDataKey::UserLocalSettings, std::move(model), true,
                                 [this](const UserLocalSettingsModel& s) { save_->SaveLocalUserSettingsData(s); });
}

std::shared_ptr<GameMetaConfigModel> LocalStorageController::LoadGameMetaConfig()
{
    // With no fallback, this gives null until SaveGameMetaConfig has put a model in the session.
    return Load<GameMetaConfigModel>(LocalStorageDataKey::GameMetaConfigConfig, {});
}

void LocalStorageController::SaveGameMetaConfig(std::shared_ptr<GameMetaConfigModel> model)
{
    Save<GameMetaConfigModel>(LocalStorageDataKey::GameMetaConfigConfig, std::move(model), false, {});
}

void LocalStorageController::SaveAnotherPlayers(std::shared_ptr<AnotherPlayersModel> model)
{
    Save<AnotherPlayersModel>(LocalStorageDataKey::AnotherPlayers, std::move(model), false, {});
}

std::shared_ptr<AnotherPlayersModel> LocalStorageController::LoadAnotherPlayers()
{
    return Load<AnotherPlayersModel>(LocalStorageDataKey::AnotherPlayers,
                                     [] { return std::make_shared<AnotherPlayersModel>(); });
}

void LocalStorageController::CleanupLocalSession()
{
    session_->Pop<AnotherPlayersModel>(LocalStorageDataKey::AnotherPlayers);
    // The list is kept after the run, so each callback runs again at the next cleanup, in order of
    // registration.
    for (const auto& cleanup : cleanups_) {
        cleanup();
    }
}

} // namespace app

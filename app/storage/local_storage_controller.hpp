#pragma once
// The front of the session cache for the domain's repositories: each value under a fixed key, the profile and the
// device settings also written through to (and, when the cache lacks them, read from) the save file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/bus/base_local_controller.hpp"
#include "app/storage/game_data_save_service.hpp"
#include "app/storage/session_service.hpp"
#include "app/storage/user_models.hpp"

namespace app {

struct LocalStorageDataKey
{
    static constexpr const char* Player = "Player";
    static constexpr const char* UserLocalSettings = "UserLocalSettings";
    static constexpr const char* GameMetaConfigConfig = "GameMetaConfigConfig";
    static constexpr const char* AnotherPlayers = "AnotherPlayers";
};

class ILocalStorageController
{
  public:
    virtual ~ILocalStorageController() = default;
    virtual bool IsInitialized() const = 0;
    // The first call initialises the session and save services and then calls onComplete; later calls do nothing.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SavePlayer(std::shared_ptr<UserProfileModel> model, bool persistent) = 0;
    virtual std::shared_ptr<UserProfileModel> LoadPlayer() = 0;
    virtual std::shared_ptr<UserLocalSettingsModel> LoadUserLocalSettings() = 0;
    virtual void SaveUserLocalSettings(std::shared_ptr<UserLocalSettingsModel> model) = 0;
    virtual std::shared_ptr<GameMetaConfigModel> LoadGameMetaConfig() = 0;
    virtual void SaveGameMetaConfig(std::shared_ptr<GameMetaConfigModel> model) = 0;
    virtual void SaveAnotherPlayers(std::shared_ptr<AnotherPlayersModel> model) = 0;
    virtual std::shared_ptr<AnotherPlayersModel> LoadAnotherPlayers() = 0;
    // Forgets what belongs to the previous sign-in: other players' profiles and the lobby and chat state (whose
    // repositories register their part). Device settings stay.
    virtual void CleanupLocalSession() = 0;
    virtual void AddSessionCleanup(std::function<void()> cleanup) = 0;
};

class LocalStorageController final : public BaseLocalController, public ILocalStorageController
{
  public:
    LocalStorageController(std::shared_ptr<ICommandsProvider> commands, std::shared_ptr<ISessionService> session,
                           std::shared_ptr<IGameDataSaveService> save);

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onComplete) override;
    void SavePlayer(std::shared_ptr<UserProfileModel> model, bool persistent) override;
    std::shared_ptr<UserProfileModel> LoadPlayer() override;
    std::shared_ptr<UserLocalSettingsModel> LoadUserLocalSettings() override;
    void SaveUserLocalSettings(std::shared_ptr<UserLocalSettingsModel> model) override;
    std::shared_ptr<GameMetaConfigModel> LoadGameMetaConfig() override;
    void SaveGameMetaConfig(std::shared_ptr<GameMetaConfigModel> model) override;
    void SaveAnotherPlayers(std::shared_ptr<AnotherPlayersModel> model) override;
    std::shared_ptr<AnotherPlayersModel> LoadAnotherPlayers() override;
    void CleanupLocalSession() override;
    void AddSessionCleanup(std::function<void()> cleanup) override { cleanups_.push_back(std::move(cleanup)); }

    LogGroupType GetLogGroupType() const override { return LogGroupType::LocalStorage; }

  private:
    template <typename T>
    std::shared_ptr<T> Load(const std::string& key, const std::function<std::shared_ptr<T>()>& fallback);
    template <typename T>
    void Save(const std::string& key, std::shared_ptr<T> content, bool persistent,
              const std::function<void(const T&)>& writer);

    std::shared_ptr<ISessionService> session_;
    std::shared_ptr<IGameDataSaveService> save_;
    std::vector<std::function<void()>> cleanups_;
    bool initialized_ = false;
};

// Base of the domain's local repositories: the session store by key, the bus and logging in "Repository".
class BaseLocalRepository
{
  public:
    BaseLocalRepository(std::shared_ptr<ILocalStorageController> localStorage, std::shared_ptr<ISessionService> session,
                        std::shared_ptr<ICommandsProvider> commands)
        : localStorage_(std::move(localStorage)), session_(std::move(session)), commands_(std::move(commands))
    {
    }
    virtual ~BaseLocalRepository() = default;

    template <typename T> void Save(const std::string& key, std::shared_ptr<T> content)
    {
        session_->Set(key, std::move(content));
    }
    template <typename T> std::shared_ptr<T> Load(const std::string& key) { return session_->Get<T>(key); }
    template <typename T> std::shared_ptr<T> Remove(const std::string& key) { return session_->Pop<T>(key); }
    template <typename T> void PublishCommand(const T& command) { commands_->PublishCommand(command); }
    virtual void Log(const std::string& message)
    {
        LogUtility::Log(*this, message, ToString(LogGroupType::Repository));
    }

  protected:
    std::shared_ptr<ILocalStorageController> localStorage_;
    std::shared_ptr<ISessionService> session_;
    std::shared_ptr<ICommandsProvider> commands_;
};

} // namespace app

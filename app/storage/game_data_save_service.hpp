#pragma once
// The save file: the signed-in player's profile and the device settings, one JSON file in the data folder, read
// whole and rewritten whole on every change. The profile's token is kept in protected storage, never in the file.
// A file that cannot be parsed (cut short by a crash of an older writer, or damaged) is set aside as
// "<name>.corrupt", logged, and treated as absent, so the application starts with defaults. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "app/environment/build_environment.hpp"
#include "app/essentials/disposable.hpp"
#include "app/mapper/mapper.hpp"
#include "app/storage/file_storage.hpp"
#include "app/storage/stored_game_data.hpp"
#include "app/storage/user_models.hpp"
#include "platform/storage/protected_storage.hpp"

namespace app {

class IGameDataSaveService : public IInitializable
{
  public:
    virtual void SaveGameData(const UserProfileModel& profile) = 0;
    virtual void SaveLocalUserSettingsData(const UserLocalSettingsModel& settings) = 0;
    // Never absent: without a file every part of the model is.
    virtual GameDataSaveModel LoadGameData() = 0;
};

class FileGameDataSaveService final : public IGameDataSaveService
{
  public:
    // The protected-storage key of the profile's token.
    static constexpr const char* kTokenKey = "SaveProfileToken";

    FileGameDataSaveService(std::shared_ptr<const BuildEnvironment> buildEnvironment,
                            std::shared_ptr<platform::storage::IProtectedStorage> protectedStorage);

    bool IsInitialized() const override { return storage_.has_value(); }
    void Initialize() override;

    void SaveGameData(const UserProfileModel& profile) override;
    void SaveLocalUserSettingsData(const UserLocalSettingsModel& settings) override;
    GameDataSaveModel LoadGameData() override;

    const std::filesystem::path& FilePath() const { return storage_->Path(); }

    // "{name}.{extension}" from the configuration; "gamedata" when the name comes out empty.
    static std::string FileName(const BuildEnvironment& environment, const SaveConfiguration& configuration,
                                const std::string& defaultName);

  private:
    void Log(const std::string& message);
    std::optional<StoredGameData> ReadStored();
    void Write(StoredGameData data);

    std::shared_ptr<const BuildEnvironment> buildEnvironment_;
    std::shared_ptr<platform::storage::IProtectedStorage> protectedStorage_;
    Mapper mapper_;
    std::optional<FileStorage<StoredGameData>> storage_;
};

} // namespace app

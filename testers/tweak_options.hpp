// The entries of the testers' panel: value fields and buttons in categories, read by the debug console's options
// page. The options do no game work: a press raises one of the events below with the values of the moment, and the
// tweak controller turns it into a cheat or a client action. Without the controller the events have no subscriber.
// One instance for the application's lifetime, made by the testers' installer. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/config/config_types.hpp"
#include "contract/codec/enum_names.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/value/guid.hpp"
#include "platform/console/console_option.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/events/event.hpp"

namespace session {
class IGameMetaDataService;
}

namespace testers {

class TweakOptions
{
  public:
    enum class ViewType : std::int32_t {
        None = 0,
        Redactor = 1, // the map editor
    };
    enum class GameOutcome : std::int32_t {
        Lose = 0,
        Win = 1,
    };

    static constexpr const char* BarbarianCategory = "BarbarianStatus";
    static constexpr const char* ConnectionCategory = "Connection";
    static constexpr const char* DiceCategory = "DeterminedRoll";
    static constexpr const char* DevCardsCategory = "DevCards";
    static constexpr const char* FpsCounterCategory = "FpsOptions";
    static constexpr const char* FreeBuildCategory = "FreeBuild";
    static constexpr const char* SettingsCategory = "GameSettings";
    static constexpr const char* GameOutcomeCategory = "GameOutcome";
    static constexpr const char* LocalGameCategory = "LocalGame";
    static constexpr const char* PlayerCategory = "PlayerOptions";
    static constexpr const char* QuestOptionsCategory = "Quest Options";
    static constexpr const char* MilitaryCategory = "MilitaryPower";
    static constexpr const char* PingOptionsCategory = "PingOptions";
    static constexpr const char* PlayerOptionsCategory1 = "Player Options 1";
    static constexpr const char* PlayerOptionsCategory2 = "Player Options 2";
    static constexpr const char* PlayerOptionsCategory3 = "Player Options 3";
    static constexpr const char* PlayerOptionsCategory4 = "Player Options 4";
    static constexpr const char* RealmCategory = "RealmPower";
    static constexpr const char* ResourcesCategory = "Resources";
    static constexpr const char* BoardStateCategory = "BoardState";
    static constexpr const char* TileCategory = "TileOptions";
    static constexpr const char* VpCategory = "VictoryPoints";
    static constexpr const char* ViewsCategory = "Views";

    // Starts listening to the console panel's visibility; the fields take their starting values.
    explicit TweakOptions(platform::console::DebugConsole& console);
    ~TweakOptions();
    TweakOptions(const TweakOptions&) = delete;
    TweakOptions& operator=(const TweakOptions&) = delete;

    // The entries for the console's options page, bound to this object.
    std::vector<platform::console::ConsoleOption> Entries();

    void SetGameMetaDataService(std::shared_ptr<const session::IGameMetaDataService> service);
    // Stops listening to the panel's visibility and drops the options' own listeners. Once only.
    void Dispose();

    // The free-build switch: a change raises FreeBuildModeAllowedChanged, the stored value again does nothing.
    void SetFreeBuildModeAllowed(bool allowed);

    // What the first opening of the panel loaded.
    const std::vector<app::config::ResourceConfig>& LoadedResources() const { return resources_; }
    bool IsDevCardListLoaded() const { return devCardsLoaded_; }

    // Value fields.
    std::int32_t BarbarianStatusDelta = 0;
    std::int32_t Dice1 = 0;
    std::int32_t Dice2 = 0;
    std::int32_t Dice3 = 0;
    contract::DevCardActionType SelectedDevCard{};
    std::int32_t DevCardPlayerIndex = 0;
    std::int32_t DevCardDelta = 0;
    bool IsFreeBuildModeAllowed = false;
    std::int32_t SkipHours = 0;
    std::int32_t SelectedPlayerIndex = 0;
    std::int32_t MpDelta = 0;
    std::int32_t PingValue = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t RealmPowerDelta = 0;
    app::config::ResourceType SelectedResource{};
    std::int32_t ResourceDelta = 0;
    std::int32_t TileNumber = 0;
    std::int32_t VpDelta = 0;
    std::int32_t PlayerIndex = 0;
    ViewType TestViewType = ViewType::None;

    // Events, in declaration order.
    platform::events::Event<std::int32_t> ModifyBarbarianStatus;
    platform::events::Event<> ForceRemoveConnection;
    platform::events::Event<std::int32_t, std::int32_t, std::int32_t> DeterminedRoll;
    platform::events::Event<contract::Guid, std::int32_t> ModifyDevCardClicked;
    platform::events::Event<contract::Guid, std::int32_t> AddDevCardFromDeckClicked;
    platform::events::Event<std::int32_t> AddTopDevCardFromDeckClicked;
    platform::events::Event<bool> OnDebugPanelOpenedAction;
    platform::events::Event<bool> ToggleFpsCounter;
    platform::events::Event<bool> FreeBuildModeAllowedChanged;
    platform::events::Event<> ChangeGameSettings;
    platform::events::Event<std::int32_t> ChangeGameOutcome;
    platform::events::Event<> LocalGameStarted;
    platform::events::Event<> LockActivePlayer;
    platform::events::Event<> RefreshDailyQuests;
    platform::events::Event<> RefreshWeeklyQuests;
    platform::events::Event<> RefreshMonthlyQuests;
    platform::events::Event<std::int32_t> SkipTime;
    platform::events::Event<std::int32_t> ModifyMilitaryPower;
    platform::events::Event<std::int32_t> SetPing;
    platform::events::Event<std::int32_t> SetPlayerLevel;
    platform::events::Event<std::int32_t> ModifyXP;
    platform::events::Event<std::int32_t> ModifyCurrency;
    platform::events::Event<std::int32_t> ModifyRP;
    platform::events::Event<std::int32_t, bool> ModifyItems;
    platform::events::Event<std::int32_t> ModifyRealmPower;
    platform::events::Event<contract::Guid, std::int32_t> ModifyResourceClicked;
    platform::events::Event<> SaveBoardState;
    platform::events::Event<> LoadBoardState;
    platform::events::Event<std::int32_t> ModifyTileNumber;
    platform::events::Event<std::int32_t, std::int32_t> ModifyVpCount;
    platform::events::Event<ViewType> OpenViewClicked;

    // Buttons.
    void AddBarbarianStatus();
    void RemoveBarbarianStatus();
    void RemoveConnection();
    void SendRoll();
    void SubDevCardCount();
    void AddDevCardCount();
    void AddSpecificDevCardFromDeck();
    void AddTopDevCardFromDeck();
    void TurnOn();
    void TurnOff();
    void ChangeSettings();
    void InstantWin();
    void InstantLose();
    void LocalGameStart();
    void AddMilitaryPower();
    void SubtractMilitaryPower();
    void SetPingValue();
    void RemovePingEmulation();
    void ApplyPlayerLevel();
    void Lock();
    void RefreshDaily();
    void RefreshWeekly();
    void RefreshMonthly();
    void SkipTimeIncrement();
    void SkipTimeDecrement();
    void AddRealmPower();
    void SubtractRealmPower();
    void SubResourceCount();
    void AddResourceCount();
    void SaveState();
    void LoadState();
    void ChangeTileNumber();
    void AddVp();
    void SubtractVp();
    void OpenView();

  private:
    void OnPanelOpened(bool visible);
    const app::config::DevCardConfig* SelectedDevCardConfig() const;
    const app::config::ResourceConfig* SelectedResourceConfig() const;

    std::shared_ptr<const session::IGameMetaDataService> metaData_;
    std::vector<app::config::ResourceConfig> resources_;
    bool devCardsLoaded_ = false;
    bool disposed_ = false;
    platform::events::Subscription panelVisibility_;
    platform::events::Subscription loadOnOpen_;
};

BH_ENUM_NAMES(TweakOptions::ViewType, None, Redactor)

} // namespace testers

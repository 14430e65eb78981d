/*
 * Builds a small world in which ClientGameService can be driven by commands alone. TestConfig is
 * the one source of rules: the trading rules are configured from it and TestMetaData converts it
 * for the cache, so ids and costs agree on both sides. A test creates a CacheWorld, usually calls
 * StartGame, then sends rounds, dice and other commands and moves time on with Tick. The log is
 * static, so two worlds alive at once would take it from each other.
 */
#pragma once
// A client game cache on a real bus, rules configuration and trading rules, with the local player "me" and two
// computer players joined, and a log sink that keeps the warnings.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/logging/log_utility.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "platform/async/scheduler.hpp"
#include "session/client/client_game_service.hpp"
#include "session/config/brimholt_config_service.hpp"

namespace session::testing {

namespace C = contract;
namespace M = BrimholtGameplay::Models;

// Writes n as the last twelve decimal digits, so Id(23) ends in 000000000023. The buffer holds the
// 36 characters of a Guid and the closing zero.
inline C::Guid Id(int n)
{
    char text[37];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", n);
    return C::Guid::Parse(text);
}

// Ids: players 1-3, resources 10-17, buildings 20-25, colours 30-33, ports 40-41.
inline const C::Guid kMe = Id(1), kBot1 = Id(2), kBot2 = Id(3), kStranger = Id(9);
inline const C::Guid kWood = Id(10), kClay = Id(11), kWheat = Id(12), kWool = Id(13), kOre = Id(14);
inline const C::Guid kPaper = Id(15), kCloth = Id(16), kCoin = Id(17);
inline const C::Guid kVillageConfig = Id(20), kCityConfig = Id(21), kRoadConfig = Id(23), kBridgeConfig = Id(24);
inline const C::Guid kColorA = Id(30), kColorB = Id(31), kColorC = Id(32), kColorD = Id(33);
inline const C::Guid kWoolPort = Id(40);

inline C::BrimholtConfigDto TestConfig()
{
    C::BrimholtConfigDto config;
    // The first flag sets paper, cloth and coin apart, the same three that serve as culture
    // upgrade resources below.
    config.ResourcesConfig.emplace().Resources = std::vector<C::ResourceConfigDto>{
        {kWood, false, false, 3}, {kClay, false, false, 6}, {kWheat, false, false, 5}, {kWool, false, false, 2},
        {kOre, false, false, 4},  {kPaper, true, false, 8}, {kCloth, true, false, 7},  {kCoin, true, false, 9}};
    auto building = [](C::Guid id, std::int32_t type, std::vector<C::ResourceWithAmountConfigDto> cost) {
        return C::BuildingPlacingConfigDto{id, type, std::move(cost)};
    };
    // The type numbers 0 to 5 run in step with ids 20 to 25. TestMetaData casts them to
    // C::BuildingType, so they have to follow that enum. The last building has a cost list that is
    // present but empty.
    config.BuildingPlacingsConfig.emplace().Buildings = std::vector<C::BuildingPlacingConfigDto>{
        building(kVillageConfig, 0, {{kWood, 1}, {kClay, 1}, {kWheat, 1}, {kWool, 1}}),
        building(kCityConfig, 1, {{kWheat, 2}, {kOre, 3}}),
        building(Id(22), 2, {{kClay, 2}}),
        building(kRoadConfig, 3, {{kWood, 1}, {kClay, 1}}),
        building(kBridgeConfig, 4, {{kWood, 2}}),
        building(Id(25), 5, {})};
    // These sections are optional: emplace makes them present, though nothing is filled in.
    config.TileProductionsConfig.emplace();
    config.TilesConfig.emplace();
    config.PlayerConfig.emplace().Colors = std::vector<C::PlayerColorsConfigDto>{
        {kColorA, "#FF0000"}, {kColorB, "#00FF00"}, {kColorC, "#0000FF"}, {kColorD, "#FFFF00"}};
    auto& culture = config.CultureConfig.emplace();
    culture.ScienceUpgradeResource = kPaper;
    culture.CommerceUpgradeResource = kCloth;
    culture.PoliticsUpgradeResource = kCoin;
    culture.MilitaryUpgradeResources = std::vector<C::ResourceWithAmountConfigDto>{{kWool, 1}, {kWheat, 1}};
    config.PortsConfig.emplace().Ports = std::vector<C::PortConfigDto>{{kWoolPort, kWool}};
    config.DevCardsConfig.emplace();
    return config;
}

// The same data as the game's meta data gives it to the cache.
inline app::config::MetaDataScriptable TestMetaData(const C::BrimholtConfigDto& rules)
{
    // The sections and lists read below are dereferenced without a check, so rules must have them
    // filled as TestConfig does; only a building's cost list and a colour's text may be missing.
    app::config::MetaDataScriptable meta;
    for (const auto& building : *rules.BuildingPlacingsConfig->Buildings) {
        app::config::BuildingConfig config;
        config.BuildingType = static_cast<C::BuildingType>(building.BuildingType);
        config.Id = building.BuildingId;
        for (const auto& cost : building.Resources.value_or(std::vector<C::ResourceWithAmountConfigDto>{})) {
            config.Resources.emplace_back(cost.ResourceId, cost.Amount);
        }
        meta.BuildingsConfig.Configs.push_back(config);
    }
    for (const auto& color : *rules.PlayerConfig->Colors) {
        meta.PlayerConfig.Colors.push_back({color.Id, color.Color.value_or("")});
    }
    const auto& culture = *rules.CultureConfig;
    meta.CultureConfig.ScienceUpgradeResource = culture.ScienceUpgradeResource;
    meta.CultureConfig.CommerceUpgradeResource = culture.CommerceUpgradeResource;
    meta.CultureConfig.PoliticsUpgradeResource = culture.PoliticsUpgradeResource;
    for (const auto& cost : *culture.MilitaryUpgradeResources) {
        meta.CultureConfig.MilitaryUpgradeResources.emplace_back(cost.ResourceId, cost.Amount);
    }
    for (const auto& port : *rules.PortsConfig->Ports) {
        meta.PortConfigsScriptable.Ports.push_back({"", port.Id, "", port.ResourceId});
    }
    return meta;
}

class UserSource final : public ISignedInUserSource
{
  public:
    // Public and shared: a change a test makes to the profile is seen through the next GetUser.
    std::shared_ptr<app::UserProfileModel> user = std::make_shared<app::UserProfileModel>();
    std::shared_ptr<const app::UserProfileModel> GetUser() const override { return user; }
};

// Warnings written while it lives.
class WarningLog
{
  public:
    // Starts from a reset log, so settings from an earlier test do not carry over. The sink holds
    // this, so the object must stay where it was built.
    WarningLog()
    {
        app::LogUtility::Reset();
        app::LogConfiguration configuration;
        configuration.LogEnabled = true;
        app::LogUtility::Configure(configuration);
        app::LogUtility::SetConsoleSink([this](app::LogLevel level, const std::string& line) {
            if (level == app::LogLevel::Warning) {
                warnings.push_back(line);
            }
        });
    }
    ~WarningLog() { app::LogUtility::Reset(); }
    std::vector<std::string> warnings;
};

// The order of members matters. log comes first, so it is in place while the rest is built and
// goes last; cache comes last, so it is gone before the scheduler it points to. The random
// function captures this, so a world must not be moved.
struct CacheWorld
{
    WarningLog log;
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<BrimholtConfigService> config = std::make_shared<BrimholtConfigService>();
    // The cache reads the game meta data; the rules holder is left empty, as nothing of the cache reads it.
    std::shared_ptr<GameMetaDataService> metaData = std::make_shared<GameMetaDataService>(
        std::make_shared<BrimholtConfigService>(),
        std::make_shared<const app::config::MetaDataScriptable>(TestMetaData(TestConfig())));
    std::shared_ptr<UserSource> user = std::make_shared<UserSource>();
    std::shared_ptr<BrimholtGameplay::TradingLogic> trading = std::make_shared<BrimholtGameplay::TradingLogic>();
    platform::async::Scheduler scheduler;
    // The answer to each random pick, whatever count is asked for; a test can change it before the
    // pick it wants to steer.
    std::size_t randomPick = 2;
    std::unique_ptr<ClientGameService> cache;

    CacheWorld()
    {
        // The configuration has to be set before trading reads it, and the user's id and colour
        // are set before the cache exists.
        config->SetAll(TestConfig());
        trading->Configure(config->GetConfig());
        user->user->GlobalUserId = kMe;
        user->user->ColorId = kColorB;
        cache = std::make_unique<ClientGameService>(ClientGameServiceDependencies{
            bus, metaData, user, trading, &scheduler, [this](std::size_t) { return randomPick; }});
        cache->Initialize();
    }

    template <class T> void Send(const T& command) { bus->PublishCommand(command); }

    // Returns the model that was sent, with nothing but its id filled in; Player reads the cache's
    // own.
    PlayerPtr Join(const C::Guid& id)
    {
        auto player = std::make_shared<M::GamePlayerModel>();
        player->PlayerId = id;
        Send(PlayerJoinGameCmd(player));
        return player;
    }
    void StartGame()
    {
        Send(app::GameInitializeCmd{});
        Join(kMe);
        Join(kBot1);
        Join(kBot2);
    }
    // Sends a new model that carries only the id, so the cache has to find its own player by it.
    void Round(const C::Guid& id, C::RoundType type = C::RoundType::Move)
    {
        auto copy = std::make_shared<M::GamePlayerModel>();
        copy->PlayerId = id;
        Send(PlayerRoundCmd(copy, C::DateTime{}, type));
    }
    void Dice(const C::Guid& id, int v1, int v2) { Send(DicesThrownCmd(M::DiceThrowModel{id, v1, v2, {}})); }
    // The player must have joined, as the pointer from the cache is dereferenced unchecked.
    M::GamePlayerModel& Player(const C::Guid& id) { return *cache->GetPlayerById(id); }
    // Advances frame time; scaled is the game's time, which a pause stops.
    void Tick(float scaled, float unscaled = -1)
    {
        // A negative unscaled time means the same as scaled: Tick(0.5f) moves both by half a
        // second, while Tick(0, 1) is a paused frame in which a real second passes.
        scheduler.Tick({.deltaTime = scaled, .unscaledDeltaTime = unscaled < 0 ? scaled : unscaled});
    }
};

// Only builds the model; a test still has to send it to the cache in a command.
inline std::shared_ptr<M::BuildingModel> Piece(const C::Guid& id, const C::Guid& owner, C::BuildingType type,
                                               const C::Guid& config = {})
{
    auto building = std::make_shared<M::BuildingModel>();
    building->Id = id;
    building->OwnerId = owner;
    building->BuildingType = type;
    building->ConfigId = config;
    return building;
}

// No type is set here, so kRoadConfig or kBridgeConfig is what tells a road from a bridge.
inline std::shared_ptr<M::RoadModel> Edge(const C::Guid& id, const C::Guid& owner, const C::Guid& config)
{
    auto road = std::make_shared<M::RoadModel>();
    road->Id = id;
    road->OwnerId = owner;
    road->ConfigId = config;
    return road;
}

} // namespace session::testing

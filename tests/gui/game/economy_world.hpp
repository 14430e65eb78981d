#pragma once
// The economy popups over the headless GUI: the real popups, game meta data and client game cache (fed by the bus)
// from the bundled assets, a recording game controller and a trading logic whose answer the test sets. Players
// join through the bus; the test then shapes their records, which the cache and the popups read.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "engine/core/services/trading_logic_interface.hpp"
#include "gui/game/economy_popups.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/game_model_commands.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {

namespace M = BrimholtGameplay::Models;

inline contract::Guid PlayerId(int n)
{
    char text[37];
    std::snprintf(text, sizeof text, "aaaaaaaa-0000-0000-0000-%012d", n);
    return contract::Guid::Parse(text);
}

// The engine's answer to the automatic-trade question is the test's; every other question stays unasked.
class FakeTradingLogic final : public BrimholtGameplay::ITradingLogic
{
  public:
    bool autoTradePossible = false;
    std::vector<BrimholtGameplay::ResourceAmountList> asked;

    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

    bool CheckTradingAbility(M::GamePlayerModel&, const M::Resources::ResourceWithAmountEnumerable&, int) override
    {
        return false;
    }
    bool CheckTradingAbility(M::GamePlayerModel&, const M::Resources::ResourceWithAmountModel&, int) override
    {
        return false;
    }
    bool CheckTradingAbility(BrimholtGameplay::StatePtr, const contract::Guid&,
                             const BrimholtGameplay::ResourceAmountList&) override
    {
        return false;
    }
    bool CheckTradingPossibility(BrimholtGameplay::StatePtr, const contract::Guid&,
                                 const BrimholtGameplay::ResourceAmountList&, bool) override
    {
        return false;
    }
    BrimholtGameplay::StatePtr SmartTrade(BrimholtGameplay::StatePtr state, const contract::Guid&,
                                          BrimholtGameplay::ResourceAmountList&) override
    {
        return state;
    }
    bool IsAutoTradePossible(M::GamePlayerModel&, const BrimholtGameplay::ResourceAmountList& required) override
    {
        asked.push_back(required);
        return autoTradePossible;
    }
    std::optional<M::Trading::AutoTradePossibilities>
    SmartTradePlayer(BrimholtGameplay::StatePtr, const contract::Guid&,
                     const BrimholtGameplay::ResourceAmountList&) override
    {
        return std::nullopt;
    }
};

template <class Harness> class EconomyWorld : public Harness
{
  public:
    // bind adds the test's own bindings before the popups are registered.
    explicit EconomyWorld(platform::ui::Vec2 screen = {1920, 1080}, gui::PictureSource pictures = {},
                          std::function<void(platform::di::Container&)> bind = {})
        : Harness(screen)
    {
        LoadStringTables();
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        auto data = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store));
        meta = std::make_shared<session::GameMetaDataService>(this->config, data);
        meta->Initialize();
        this->user->user->GlobalUserId = PlayerId(1);
        this->clientGame->Initialize();
        auto& c = this->container;
        c.template BindInstance<session::IGameMetaDataService>(meta);
        c.template BindInstance<BrimholtGameplay::ITradingLogic>(trading);
        // The harness owns the clock; the tests tick it by hand.
        c.template BindInstance<platform::async::Scheduler>(
            std::shared_ptr<platform::async::Scheduler>(&this->scheduler, [](platform::async::Scheduler*) {}));
        if (bind) {
            bind(c);
        }
        gui::RegisterEconomyPopups(this->Registry(), this->animations, std::move(pictures));
        this->Views()->Initialize();
    }

    // Players 1 (me) to count join the game in order.
    void Join(int count)
    {
        this->bus->PublishCommand(app::GameInitializeCmd{});
        for (int n = 1; n <= count; ++n) {
            auto player = std::make_shared<M::GamePlayerModel>();
            player->PlayerId = PlayerId(n);
            player->PlayerName = "Player " + std::to_string(n);
            player->ColorId =
                n <= static_cast<int>(meta->PlayerColors().size()) ? meta->PlayerColors()[n - 1].Id : contract::Guid{};
            this->bus->PublishCommand(session::PlayerJoinGameCmd(player));
        }
    }
    // The chip models the HUD caches for the running game's players, in their colours.
    void CachePlayers()
    {
        std::vector<std::shared_ptr<gui::UIGamePlayerAvatarModel>> chips;
        for (const auto& player : this->clientGame->Players()) {
            auto chip = std::make_shared<gui::UIGamePlayerAvatarModel>(player);
            chip->Color = meta->GetPlayerColorById(player->ColorId);
            chips.push_back(chip);
        }
        this->Manager().SetPlayers(chips);
    }
    void GiveBuilding(int player, contract::BuildingType type)
    {
        auto building = std::make_shared<M::BuildingModel>();
        building->Id = PlayerId(90 + static_cast<int>(Player(player).Buildings.size()));
        building->OwnerId = PlayerId(player);
        building->BuildingType = type;
        Player(player).Buildings.push_back(building);
    }
    M::GamePlayerModel& Player(int n) { return *this->clientGame->GetPlayerById(PlayerId(n)); }
    M::GamePlayerModel& Me() { return Player(1); }
    // A resource or commodity by its name in the configuration ("Wool", "Paper", ...).
    contract::Guid Resource(const std::string& name) const
    {
        for (const auto& r : meta->Resources()) {
            if (r.InternalName == name) {
                return r.Id;
            }
        }
        throw std::out_of_range("no resource " + name);
    }
    void Give(int player, const std::string& name, int amount)
    {
        Player(player).GetResource(Resource(name)).Amount = amount;
    }

    // One frame of the game clock and the GUI.
    void Tick(float seconds = 1.0f / 60)
    {
        this->scheduler.Tick({.deltaTime = seconds, .unscaledDeltaTime = seconds});
        this->scheduler.LateTick();
        this->Frame(seconds);
    }
    template <class Key> void Show(typename Key::PayloadType payload = {})
    {
        this->Views()->template ShowView<Key>({}, std::move(payload));
        this->RunUntilIdle();
    }
    template <class View, class Key> View& ViewOf()
    {
        return *this->template ViewObject<Key>()->template GetComponent<View>();
    }
    template <class Key> bool Shown() { return this->Manager().IsViewShownByKey(typeid(Key)); }
    template <class Op> std::vector<Op> Sent() const
    {
        std::vector<Op> found;
        for (const auto& op : this->gameController->sent) {
            if (const auto* typed = std::get_if<Op>(&op)) {
                found.push_back(*typed);
            }
        }
        return found;
    }

    std::shared_ptr<session::GameMetaDataService> meta;
    std::shared_ptr<FakeTradingLogic> trading = std::make_shared<FakeTradingLogic>();
};

} // namespace bh_test

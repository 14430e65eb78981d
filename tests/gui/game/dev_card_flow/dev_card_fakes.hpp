/*
 * Stands in for the client around the dev card code, so a test can set the state up front, run a
 * card and read back what was asked of the screen. The cache answers from its own fields and fixed
 * values, while the screen draws nothing and appends each request to a list in call order. A
 * choice stays pending until the test invokes the callback stored with it, which is how the flow
 * is moved on.
 */
#pragma once
// What the card service talks to, as fakes: the client game cache (players held as given), the game screen (each
// choice it was asked for, with its callback), the map and the lobby's options.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/client/client_game_service.hpp"
#include "session/client/game_map_service.hpp"
#include "session/client/ui_game_screen_mediator_interface.hpp"
#include "tests/gui/support/fake_game_service.hpp"
#include "tests/gui/support/fake_lobby_repository.hpp"

namespace session::testing {

class FakeGameCache final : public bh_test::FakeGameServiceBase
{
  public:
    contract::Guid myId;
    // The tracks CanUpgradeCulture(track, 0) answers true for.
    std::vector<contract::BrimholtCultureType> upgradable;

    contract::Guid MyPlayerId() const override { return myId; }
    // Goes through the id lookup, so myId has to match one of the held players before the code
    // under test asks for its player.
    PlayerPtr MyPlayer() const override { return GetPlayerById(myId); }
    PlayerPtr CurrentPlayer() const override { return MyPlayer(); }
    bool IsMyPlayerRound() const override { return true; }
    bool IsPlayerMoveRound() const override { return true; }
    bool CanPlaceBuilding() const override { return true; }
    bool CanDoMoveAction() const override { return true; }
    bool IsDiceRolled() const override { return true; }
    bool CanUpgradeCulture(contract::BrimholtCultureType type, std::int32_t extra) const override
    {
        // A non-zero extra gives false even for a listed track: with one track in upgradable,
        // (track, 0) is true and (track, 1) is false.
        return extra == 0 && std::find(upgradable.begin(), upgradable.end(), type) != upgradable.end();
    }
    bool CanBuild(app::config::BuildingType) const override { return false; }
    bool CanUpgradeMilitary() const override { return false; }
};

class FakeGameScreen final : public IUIGameScreenMediator
{
  public:
    // One pending request. Only the callback that fits the request is filled: onRoad for "vandal"
    // and "diplomat", onTile for the others. Check what before invoking, because calling an empty
    // std::function throws.
    struct Choice
    {
        std::string what; // "bishop", "vandal", "diplomat", "merchant", "siege"
        std::vector<contract::Guid> tiles;
        TileChosen onTile;
        RoadChosen onRoad;
    };
    struct Preview
    {
        std::vector<BrimholtGameplay::Models::NodeCoordinateModel> corners;
        contract::Guid colorId;
        bool isClearingNeeded = false;
    };

    std::vector<Choice> choices;
    // Shows, hides and closes share this one list, so a test can check their order relative to
    // each other.
    std::vector<std::string> banners; // "show 22", "hide 22", "diplomat flow"
    std::vector<Preview> previews;

    // Hands out the member itself by reference, so a test can raise the same event that the code
    // subscribed to.
    platform::events::Event<const contract::Guid&>& HexClicked() override { return hexClicked_; }
    void SelectRaidForBishopDevCard(std::vector<contract::Guid> tiles, TileChosen done) override
    {
        choices.push_back({"bishop", std::move(tiles), std::move(done), {}});
    }
    void SelectRoadForVandalDevCard(RoadChosen done) override
    {
        choices.push_back({"vandal", {}, {}, std::move(done)});
    }
    void SelectRoadForDiplomatDevCard(RoadChosen done) override
    {
        choices.push_back({"diplomat", {}, {}, std::move(done)});
    }
    void ShowHexForMerchant(std::vector<contract::Guid> tiles, TileChosen done) override
    {
        choices.push_back({"merchant", std::move(tiles), std::move(done), {}});
    }
    void ShowHexForSiege(std::vector<contract::Guid> tiles, TileChosen done) override
    {
        choices.push_back({"siege", std::move(tiles), std::move(done), {}});
    }
    void ShowDevCardInfo(contract::DevCardActionType type, std::function<void()>) override
    {
        // The text carries the enum's numeric value, so renumbering DevCardActionType changes the
        // strings that tests compare against.
        banners.push_back("show " + std::to_string(static_cast<int>(type)));
    }
    void HideDevCardInfo(contract::DevCardActionType type) override
    {
        banners.push_back("hide " + std::to_string(static_cast<int>(type)));
    }
    void ShowDevCardInfoDiplomatFlow() override { banners.push_back("diplomat flow"); }
    void CloseDevCardChoice() override { banners.push_back("close choice"); }
    void PreviewBuildings(const std::vector<BrimholtGameplay::Models::NodeCoordinateModel>& corners,
                          const contract::Guid&, const contract::Guid& colorId, const std::string&, bool,
                          bool isClearingNeeded, bool) override
    {
        previews.push_back({corners, colorId, isClearingNeeded});
    }

  private:
    platform::events::Event<const contract::Guid&> hexClicked_;
};

// A map whose hexes are found by id.
class FakeMap final : public bh_test::FakeMap
{
  public:
    // GetHexById dereferences map without a null check, so it must exist from construction on.
    FakeMap() { map = std::make_shared<BrimholtGameplay::Models::MapModel>(); }

    const BrimholtGameplay::Models::HexModel* GetHexById(const contract::Guid& id) const override
    {
        for (const auto& hex : map->Hexes) {
            if (hex.Id == id) {
                // Points into the map's own storage, so it is valid only while that hex stays in
                // place in Hexes.
                return &hex;
            }
        }
        return nullptr;
    }
};

using FakeLobby = bh_test::FakeLobby;

} // namespace session::testing

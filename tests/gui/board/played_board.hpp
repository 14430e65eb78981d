/*
 * Produces a mid-game board for tests in two stages. PlayToRound runs a game and returns a deep
 * copy of the last state it was shown; PlayedBoard then turns that state into models, places them
 * on the scene and notes them. Draw has to come first: it fills the map, the piece list and the
 * tile ids that checks read, and Replay repeats the placing from what Draw kept. BundledMetaData
 * supplies the colours and building configs, and FitWhole fits the finished board to a canvas.
 */
#pragma once
// A seeded game of computer players on a bundled map, played to the round asked for, and its state put on a game
// board by the board's own operations, as the game screen does: tiles, corners, every player's pieces. Some land
// may be fogged before the game, as a map from the editor can be (the bundled maps have no fog). The kinds the computer
// players may not have made by then (metropolis with its culture, wall, bridge, raid, immunity, merchant) are added.
#include "engine/core/models/state_copy.hpp"
#include "gui/board/game_board_scene.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gui::board::test {

struct PlayedGame
{
    // Stays null until the game reports its first trigger, and PlayedBoard dereferences it without
    // a check.
    std::shared_ptr<BrimholtGameplay::Models::BrimholtStateModel> state;
    std::vector<contract::Guid> fogged; // the land fogged before the game
    std::string outcome;
};

inline PlayedGame PlayToRound(const std::string& mapName, std::size_t players, std::uint32_t seed, int rounds,
                              bool fog = true)
{
    auto setup = BrimholtHeadless::LoadBundledSetup(mapName);
    PlayedGame played;
    // With fog, three land tiles spread over the map go under it.
    std::vector<contract::HexConfigDto*> land;
    // Only land without a port can be fogged. The pointers lead into setup.map.Hexes, so that
    // vector must not grow or shrink until the loop below is done.
    for (auto& hex : setup.map.Hexes) {
        if (fog && !hex.IsWater && hex.PortConfigId == contract::Guid{}) {
            land.push_back(&hex);
        }
    }
    // Picks the tiles a quarter, a half and three quarters of the way along: 19 tiles give indexes
    // 4, 9 and 14. Three or more tiles give three different picks. Without fog the list is empty
    // and the loop does not run.
    for (std::size_t i = 1; i <= 3 && !land.empty(); ++i) {
        auto* hex = land[land.size() * i / 4];
        hex->FogOfWar = true;
        played.fogged.push_back(hex->Id);
    }
    BrimholtHeadless::GameOptions options;
    options.seed = seed;
    options.seats.assign(players, BrimholtHeadless::BotKind::Bot1);
    options.roundLimit = rounds;
    // Each call replaces the copy before it, so the state at the last trigger is what remains. The
    // copy is deep because the game goes on changing its own state after the callback returns.
    options.afterTrigger = [&](const BrimholtGameplay::Models::BrimholtStateModel& state) {
        played.state =
            std::make_shared<BrimholtGameplay::Models::BrimholtStateModel>(BrimholtGameplay::Models::DeepCopy(state));
    };
    played.outcome = BrimholtHeadless::Describe(BrimholtHeadless::PlayGame(setup, options));
    return played;
}

inline std::shared_ptr<session::GameMetaDataService> BundledMetaData()
{
    // The assets are read from the source tree named by the build's BH_SOURCE_DIR, so the test's
    // working directory does not matter.
    const platform::assets::TextAssetStore store(std::string(BH_SOURCE_DIR) + "/assets");
    return std::make_shared<session::GameMetaDataService>(
        nullptr, std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store)));
}

// Scales the board's content to the whole canvas and centres it, as the camera's widest view shows it.
inline void FitWhole(platform::ui::Node& content, platform::ui::Vec2 logical)
{
    // The content must already have its size, as both sides are divided by. The smaller ratio wins
    // so that neither side overflows: a 1000 by 500 board on a 500 by 500 canvas gets scale 0.5
    // and position (0, -125).
    const platform::ui::Vec2 size = content.Transform().sizeDelta;
    const float fit = std::min(logical.x / size.x, logical.y / size.y);
    content.SetScale({fit, fit});
    content.SetAnchoredPosition({(logical.x - size.x * fit) / 2, -(logical.y - size.y * fit) / 2});
}

// What was put on the board, for the checks.
struct PlacedPiece
{
    contract::Guid id;
    contract::BuildingType type;
    platform::ui::Color colour;
};

// Draws one PlayedGame on one scene and remembers what it placed. It keeps references to the
// scene, the metadata and the game, so all three must outlive it.
class PlayedBoard
{
  public:
    // The computer players join without a colour; each seat gets the next configured one, as a lobby gives them.
    PlayedBoard(GameBoardScene& scene, const session::GameMetaDataService& meta, const PlayedGame& game)
        : scene_(scene), meta_(meta), game_(game)
    {
        // Entry i belongs to seat i, which Draw relies on. A colour the player already has is
        // kept; otherwise the configured ones are dealt by seat and start over when they run out,
        // so with four colours the fifth seat gets the first again.
        for (std::size_t i = 0; i < game.state->Players.size(); ++i) {
            const auto& own = game.state->Players[i].ColorId;
            colourIds_.push_back(own != contract::Guid{} ? own
                                                         : meta.PlayerColors()[i % meta.PlayerColors().size()].Id);
        }
    }

    // Buildings have one entry per id, holding the latest kind placed; roads and bridges are
    // appended as they come.
    std::vector<PlacedPiece> pieces;
    // Empty until Draw picks the tiles; revealed stays empty when the game had no fog.
    contract::Guid raided, immune, merchant, revealed;

    // The board's own copy of the map, null before Draw, with the revealed tile's flag set
    // afterwards.
    std::shared_ptr<BrimholtGameplay::Models::Map::MapModel> Map() const { return map_; }

    // The same state drawn again from scratch: the redraw a returning game screen does, with warm pools.
    void Replay()
    {
        auto& board = scene_.Board();
        board.SetupMapData(data_);
        // Keeps the first drawing's order, so a metropolis placed over a building with the same id
        // follows it here too. Raid, immunity, merchant and the metropolis culture are not in
        // order_ and are not placed again by this loop.
        for (const auto& [kind, model] : order_) {
            switch (kind) {
            case contract::BuildingType::Road:
                board.PlaceRoad(model);
                break;
            case contract::BuildingType::Bridge:
                board.PlaceBridge(model);
                break;
            default:
                board.PlaceBuilding(model);
            }
        }
    }

    // Goes from tile colours to map to pieces to the added kinds, each step building on the one
    // before. Call it once per object: order_ is added to and not cleared, so a second call would
    // make Replay place everything twice. Use Replay to draw again.
    void Draw()
    {
        auto& board = scene_.Board();
        std::map<int, platform::ui::Color> colours;
        // Key 0 carries the default colour, unless the configuration has its own entry for 0,
        // which then overwrites it.
        colours[0] = ToColour(app::config::TileTextColorsConfigScriptable::DefaultColor());
        for (const auto& entry : meta_.TileTextColorsConfig().Colors) {
            colours[entry.TileNumber] = ToColour(entry.TileTextColor);
        }
        board.Initialize(colours);
        const auto& gameMap = *game_.state->GameMap;
        // A copy, because the reveal at the end writes to a tile and the played state should stay
        // as the game left it.
        map_ = std::make_shared<BrimholtGameplay::Models::Map::MapModel>(*gameMap.MapModel);
        UIGameScreenData data;
        data.Map = map_;
        data.Nodes.emplace();
        for (const auto& node : gameMap.Nodes) {
            data.Nodes->push_back(std::make_shared<BrimholtGameplay::Models::Map::NodeModel>(node));
        }
        // The kept data shares map_ with the board, so Replay sees later changes to the tiles.
        data_ = data;
        board.SetupMapData(data);
        for (std::size_t seat = 0; seat < game_.state->Players.size(); ++seat) {
            const auto& player = game_.state->Players[seat];
            const auto& colourId = colourIds_[seat];
            const auto colour = meta_.GetPlayerColorById(colourId);
            for (const auto& building : player.Buildings) {
                Place(Model(building->Id, building->ConfigId, building->BuildingType, colourId, colour),
                      building->NodeCoordinate);
            }
            // Both lists go through one loop, and the type of the piece, not the list it came
            // from, decides how it is placed.
            for (const auto* list : {&player.Roads, &player.Bridges}) {
                for (const auto& road : *list) {
                    auto model = Model(road->Id, road->ConfigId, road->BuildingType, colourId, colour);
                    model->RoadCoordinate = road->RoadCoordinateModel;
                    (road->BuildingType == contract::BuildingType::Bridge ? board.PlaceBridge(model)
                                                                          : board.PlaceRoad(model));
                    order_.emplace_back(road->BuildingType, model);
                    pieces.push_back({model->Id, model->BuildingType, colour});
                }
            }
        }
        // Has to come last: it builds on the players' buildings and looks for an edge among the
        // board's road places.
        AddKindsTheGameLacks();
    }

  private:
    static platform::ui::Color ToColour(const app::config::TileTextColor& c) { return {c.R, c.G, c.B, c.A}; }

    // Turns a piece into what the board draws. An empty configId means the config is looked up by
    // type, and the model then takes the id of the config found. The sprite is left unset when
    // that config has no style for the colour.
    BuildingModelPtr Model(const contract::Guid& id, const contract::Guid& configId, contract::BuildingType type,
                           const contract::Guid& colorId, platform::ui::Color colour) const
    {
        auto model = std::make_shared<session::UIBuildingModel>();
        model->Id = id;
        model->ConfigId = configId;
        model->BuildingType = type;
        model->Color = colour;
        const auto& config =
            configId == contract::Guid{} ? meta_.GetBuildingByType(type) : meta_.GetBuildingById(configId);
        model->ConfigId = config.Id;
        if (const auto* style = config.GetStyleByColorId(colorId)) {
            model->IconSprite = style->Sprite;
        }
        return model;
    }

    void Place(const BuildingModelPtr& model, std::shared_ptr<BuildingView::Corner> corner)
    {
        model->NodeCoordinate = std::move(corner);
        scene_.Board().PlaceBuilding(model);
        order_.emplace_back(model->BuildingType, model);
        // An upgrade reuses the building's id, so the old entry goes: a village made a metropolis
        // is listed once, as a metropolis. order_ keeps both steps.
        pieces.erase(
            std::remove_if(pieces.begin(), pieces.end(), [&](const PlacedPiece& p) { return p.id == model->Id; }),
            pieces.end());
        pieces.push_back({model->Id, model->BuildingType, model->Color});
    }

    // Tops the drawn board up with the remaining kinds. It needs at least one player and one
    // numbered, unfogged land tile; without such a tile the at() calls below throw.
    void AddKindsTheGameLacks()
    {
        auto& board = scene_.Board();
        const auto& players = game_.state->Players;
        // A metropolis with its track's picture, and a wall, on cities (or villages) of the first two players.
        for (std::size_t p = 0; p < std::min<std::size_t>(2, players.size()); ++p) {
            const auto& player = players[p];
            const auto& colourId = colourIds_[p];
            const auto colour = meta_.GetPlayerColorById(colourId);
            if (player.Buildings.empty()) {
                continue;
            }
            const auto& building = player.Buildings.back();
            const auto type = p == 0 ? contract::BuildingType::Metropolis : contract::BuildingType::City;
            // Passing the existing building's id makes this an upgrade in place, with the config
            // found by type.
            Place(Model(building->Id, {}, type, colourId, colour), building->NodeCoordinate);
            contract::Guid::Bytes bytes{};
            bytes[0] = 0x3c;
            // The last byte sets the two walls apart: 1 for the first player, 2 for the second.
            bytes[15] = static_cast<std::uint8_t>(p + 1);
            Place(Model(contract::Guid(bytes), {}, contract::BuildingType::CityWall, colourId, colour),
                  building->NodeCoordinate);
            if (p == 0) {
                board.SetMetropolisCulture(building->Id,
                                           UIHexModelExtension::Sprite("sprites/board/culture_science.svg"));
            }
        }
        // A bridge on a free edge.
        const auto& lastColour = colourIds_.back();
        // Takes the first place that has a coordinate and stops; if none has one, no bridge is
        // added.
        for (const auto* place : board.RoadPlaceViews()) {
            if (!place->Coordinate()) {
                continue;
            }
            auto model =
                Model({}, {}, contract::BuildingType::Bridge, lastColour, meta_.GetPlayerColorById(lastColour));
            contract::Guid::Bytes bytes{};
            bytes[0] = 0xb1;
            model->Id = contract::Guid(bytes);
            model->RoadCoordinate = place->Coordinate();
            board.PlaceBridge(model);
            order_.emplace_back(model->BuildingType, model);
            pieces.push_back({model->Id, model->BuildingType, model->Color});
            break;
        }
        // Raid, immunity and merchant on three numbered tiles; one fogged tile revealed, where there is fog.
        std::vector<contract::Guid> numbered;
        for (const auto& hex : map_->Hexes) {
            const bool fogged = std::find(game_.fogged.begin(), game_.fogged.end(), hex.Id) != game_.fogged.end();
            if (!hex.IsWater && !hex.HasPort() && hex.AssignedDiceNumber > 0 && !fogged) {
                numbered.push_back(hex.Id);
            }
        }
        // Spread over the list by fifths: 15 tiles give indexes 3, 6 and 9. Four or more tiles
        // give three different ones.
        raided = numbered.at(numbered.size() / 5);
        immune = numbered.at(numbered.size() * 2 / 5);
        merchant = numbered.at(numbered.size() * 3 / 5);
        // The second player's colour, or the only player's when there is just one.
        board.PlaceRaid(raided, meta_.GetPlayerColorById(colourIds_[1 % players.size()]));
        board.PlaceUnraid(immune);
        auto& placer = scene_.Merchant();
        // The placer needs this lookup before Place. The capture refers to the scene's board
        // itself, so it stays valid after this method returns.
        placer.Setup([&board](const contract::Guid& id) { return board.GetHexById(id); });
        placer.Place(merchant, meta_.GetPlayerColorById(colourIds_[0]));
        if (game_.fogged.empty()) {
            return;
        }
        revealed = game_.fogged.front();
        for (auto& hex : map_->Hexes) {
            if (hex.Id == revealed) {
                // Set in the shared model before the board is told, so that a later Replay also
                // finds the flag.
                hex.RevealFogOfWar = true;
            }
        }
        board.RevealHex(revealed);
    }

    GameBoardScene& scene_;
    const session::GameMetaDataService& meta_;
    const PlayedGame& game_;
    std::shared_ptr<BrimholtGameplay::Models::Map::MapModel> map_;
    UIGameScreenData data_;
    // Every piece placed, in order, including those later upgraded.
    std::vector<std::pair<contract::BuildingType, BuildingModelPtr>> order_;
    std::vector<contract::Guid> colourIds_;
};

} // namespace gui::board::test

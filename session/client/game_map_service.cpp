/*
 * Keeps the latest built map and a weighted list of its corners, and answers the screens' lookups
 * from those two. Initialize comes first, since it makes the node factory that the command handler
 * uses and subscribes to the map command. Each map that arrives replaces both members, and only
 * then is the news published.
 */
#include "session/client/game_map_service.hpp"

#include <algorithm>

#include "app/commands/game_commands.hpp"
#include "engine/core/board/map_model_extension.hpp"

namespace session {

namespace M = BrimholtGameplay::Models;

GameMapService::~GameMapService() = default;

// A repeated call makes a new factory but keeps the live subscription, so one map command is not
// handled twice.
void GameMapService::Initialize()
{
    nodeFactory_ = std::make_unique<BrimholtGameplay::Board::NodeFactory>();
    if (!receiving_.Active()) {
        receiving_ = commands_.AddReceiver(*this);
    }
}

void GameMapService::OnCommandReceived(const MapBuiltCmd& command)
{
    // A command without a map leaves the earlier map and corners in place and announces nothing.
    if (!command.MapModel) {
        return;
    }
    map_ = command.MapModel;
    auto nodes = nodeFactory_->GenerateRuntimeModel(*map_).Nodes;
    for (auto& node : nodes) {
        node.Weight = BrimholtGameplay::Board::MapModelExtension::GetNodeWeight(*map_, node);
    }
    nodes_ = std::move(nodes);
    // Published last, so a receiver that reads the service at once finds the new map together with
    // its weighted corners.
    commands_.PublishCommand(app::MapInitedCmd{});
}

std::vector<M::HexModel> GameMapService::GetHexes(const std::set<contract::Guid>& hexIds) const
{
    std::vector<M::HexModel> hexes;
    if (map_) {
        for (const auto& hex : map_->Hexes) {
            if (hexIds.count(hex.Id) != 0) {
                hexes.push_back(hex);
            }
        }
    }
    return hexes;
}

std::optional<M::NodeModel>
GameMapService::FindNodeWithHexNeighbors(const std::vector<contract::Guid>& hexNeighbors) const
{
    if (!nodes_) {
        return std::nullopt;
    }
    // Empty ids are dropped and both lists sorted by text, so {B, empty, A} matches a corner
    // touching A and B. Duplicates stay: {A, A} does not match a corner with A alone.
    std::vector<contract::Guid> wanted = hexNeighbors;
    std::erase(wanted, contract::Guid{});
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.ToString() < b.ToString(); });
    for (const auto& node : *nodes_) {
        if (!node.NodeCoordinate) {
            continue;
        }
        std::vector<contract::Guid> tiles;
        for (const auto& [corner, hexId] : node.NodeCoordinate->AttachedHexes) {
            if (!hexId.IsEmpty()) {
                tiles.push_back(hexId);
            }
        }
        std::sort(tiles.begin(), tiles.end(), [](const auto& a, const auto& b) { return a.ToString() < b.ToString(); });
        if (tiles == wanted) {
            return node;
        }
    }
    return std::nullopt;
}

// The pointer leads into the held map, so don't keep it past the map's replacement.
const M::HexModel* GameMapService::GetHexById(const contract::Guid& id) const
{
    if (!map_) {
        return nullptr;
    }
    auto it = std::find_if(map_->Hexes.begin(), map_->Hexes.end(), [&](const auto& hex) { return hex.Id == id; });
    return it == map_->Hexes.end() ? nullptr : &*it;
}

} // namespace session

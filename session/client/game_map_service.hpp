#pragma once
// The map of the running game for the screens: the tiles as the engine built them and the board's corners,
// weighted by how often their tiles' numbers come up. Learnt from MapBuiltCmd, announced with MapInitedCmd; a
// later map replaces both. Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "engine/core/board/node_factory.hpp"
#include "platform/events/subscription.hpp"
#include "session/game/game_model_commands.hpp"

namespace session {

class IGameMapService
{
  public:
    virtual ~IGameMapService() = default;
    virtual const std::shared_ptr<BrimholtGameplay::Models::MapModel>& MapModel() const = 0;
    virtual const std::optional<std::vector<BrimholtGameplay::Models::NodeModel>>& Nodes() const = 0;
    virtual void Initialize() = 0;
    // The tiles with those ids, in the map's order; empty before the first map.
    virtual std::vector<BrimholtGameplay::Models::HexModel> GetHexes(const std::set<contract::Guid>& hexIds) const = 0;
    // The first corner whose tiles are exactly the given ones (in any order); absent when none is.
    virtual std::optional<BrimholtGameplay::Models::NodeModel>
    FindNodeWithHexNeighbors(const std::vector<contract::Guid>& hexNeighbors) const = 0;
    virtual const BrimholtGameplay::Models::HexModel* GetHexById(const contract::Guid& id) const = 0;
};

class GameMapService final : public IGameMapService, public app::ICommandReceiver<MapBuiltCmd>
{
  public:
    explicit GameMapService(app::ICommandsProvider& commands) : commands_(commands) {}
    ~GameMapService() override;

    const std::shared_ptr<BrimholtGameplay::Models::MapModel>& MapModel() const override { return map_; }
    const std::optional<std::vector<BrimholtGameplay::Models::NodeModel>>& Nodes() const override { return nodes_; }
    void Initialize() override;
    std::vector<BrimholtGameplay::Models::HexModel> GetHexes(const std::set<contract::Guid>& hexIds) const override;
    std::optional<BrimholtGameplay::Models::NodeModel>
    FindNodeWithHexNeighbors(const std::vector<contract::Guid>& hexNeighbors) const override;
    const BrimholtGameplay::Models::HexModel* GetHexById(const contract::Guid& id) const override;

    void OnCommandReceived(const MapBuiltCmd& command) override;
    bool IsActiveToReceive() override { return true; }

  private:
    app::ICommandsProvider& commands_;
    std::unique_ptr<BrimholtGameplay::Board::INodeFactory> nodeFactory_;
    std::shared_ptr<BrimholtGameplay::Models::MapModel> map_;
    std::optional<std::vector<BrimholtGameplay::Models::NodeModel>> nodes_;
    platform::events::Subscription receiving_;
};

} // namespace session

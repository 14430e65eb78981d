#pragma once
// The live games and who has a seat in which. A seat lasts until its player leaves the game or the game ends; a
// game is released once it has ended. Thread-safe.
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "backend/hub/game_host.hpp"

namespace backend::hub {

class GameRegistry
{
  public:
    explicit GameRegistry(HubContext& context) : context_(context) {}

    void Start(GameStart start);
    // The game where the player still has a seat.
    std::shared_ptr<GameHost> GameOf(const contract::Guid& player) const;
    std::optional<contract::Guid> LiveGameOf(const contract::Guid& player) const;
    void ForgetSeat(const contract::Guid& player);
    std::size_t Count() const;
    // The running games the player was seated in, those it has left included.
    std::size_t GamesOf(const contract::Guid& player) const;

  private:
    void Finished(const contract::Guid& gameId);

    HubContext& context_;
    mutable std::mutex mutex_;
    std::map<contract::Guid, std::shared_ptr<GameHost>> games_;
    std::map<contract::Guid, contract::Guid> seats_; // player -> game
};

} // namespace backend::hub

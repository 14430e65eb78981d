/*
 * Two maps under one mutex tie players to running games: game id to host, and human player to game
 * id. Start fills both before the game begins, and the game's own end callback clears both through
 * Finished. Dropping a seat early only stops lookups by that player, because the host stays listed
 * until its game ends.
 */
#include "backend/hub/game_registry.hpp"

#include <algorithm>

namespace backend::hub {

void GameRegistry::Start(GameStart start)
{
    // Id and human seats are copied out first, because the host's constructor takes the start
    // record by move.
    const auto gameId = start.GameId;
    std::vector<contract::Guid> humans;
    for (const auto& seat : start.Seats) {
        if (!seat.IsBot) {
            humans.push_back(seat.Card.GlobalId);
        }
    }
    auto game =
        std::make_shared<GameHost>(std::move(start), context_, [this](const contract::Guid& id) { Finished(id); });
    {
        std::lock_guard lock(mutex_);
        games_[gameId] = game;
        for (const auto& player : humans) {
            seats_[player] = gameId;
        }
    }
    game->Start();
}

std::shared_ptr<GameHost> GameRegistry::GameOf(const contract::Guid& player) const
{
    std::lock_guard lock(mutex_);
    const auto seat = seats_.find(player);
    if (seat == seats_.end()) {
        return nullptr;
    }
    const auto game = games_.find(seat->second);
    return game == games_.end() ? nullptr : game->second;
}

std::optional<contract::Guid> GameRegistry::LiveGameOf(const contract::Guid& player) const
{
    std::lock_guard lock(mutex_);
    const auto seat = seats_.find(player);
    if (seat == seats_.end()) {
        return std::nullopt;
    }
    return seat->second;
}

void GameRegistry::ForgetSeat(const contract::Guid& player)
{
    std::lock_guard lock(mutex_);
    seats_.erase(player);
}

std::size_t GameRegistry::Count() const
{
    std::lock_guard lock(mutex_);
    return games_.size();
}

std::size_t GameRegistry::GamesOf(const contract::Guid& player) const
{
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& [id, game] : games_) {
        const auto humans = game->Humans();
        count += static_cast<std::size_t>(std::count(humans.begin(), humans.end(), player));
    }
    return count;
}

void GameRegistry::Finished(const contract::Guid& gameId)
{
    // Declared before the lock, so it is destroyed after the unlock: if this is the last
    // reference, the host's destructor runs without the mutex held.
    std::shared_ptr<GameHost> released;
    std::lock_guard lock(mutex_);
    for (auto seat = seats_.begin(); seat != seats_.end();) {
        // Only seats still pointing at this game go; a player since seated in another game keeps
        // that newer seat.
        seat = seat->second == gameId ? seats_.erase(seat) : std::next(seat);
    }
    const auto game = games_.find(gameId);
    if (game != games_.end()) {
        released = std::move(game->second);
        games_.erase(game);
    }
}

} // namespace backend::hub

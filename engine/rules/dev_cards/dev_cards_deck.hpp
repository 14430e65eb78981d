#pragma once

#include "engine/core/models/dev_cards/dev_card_types.hpp"

#include <cstddef>
#include <optional>
#include <set>
#include <vector>

namespace BrimholtGameplay {

class IRandomLogic;

// One culture's deck. Cards never leave it; dealing walks the deck and a reshuffle starts over with the
// cards that are in no hand, so a held card is never dealt twice.
class DevCardsDeck
{
  public:
    explicit DevCardsDeck(IRandomLogic& randomLogic) : _randomLogic(&randomLogic) {}

    void AddCard(const Models::DevCards::DevCardModel& card);
    // Fisher-Yates over every card, then dealing restarts.
    void Shuffle();
    // The next card not held; none when every card is held (or the deck is empty).
    std::optional<Models::DevCards::DevCardModel> GetCard(const std::set<Guid>& heldCardIds);

    std::size_t Size() const noexcept { return _cards.size(); }
    std::size_t Counter() const noexcept { return _cardCounter; }

  private:
    // Moves the cards in no hand to the front, shuffled, and deals only those until the next reshuffle.
    void Reshuffle(const std::set<Guid>& heldCardIds);
    void ShuffleRange(std::size_t count);

    std::vector<Models::DevCards::DevCardModel> _cards;
    std::size_t _cardCounter = 0;
    std::size_t _dealable = 0;
    IRandomLogic* _randomLogic;
};

} // namespace BrimholtGameplay

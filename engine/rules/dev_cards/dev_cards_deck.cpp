// A development-card deck with an unbiased shuffle.
#include "engine/rules/dev_cards/dev_cards_deck.hpp"

#include "engine/core/services/random_logic_interface.hpp"

#include <algorithm>
#include <utility>

namespace BrimholtGameplay {

// Makes the whole deck dealable again, including held cards that a reshuffle had set aside at the
// back; GetCard still skips those by id.
void DevCardsDeck::AddCard(const Models::DevCards::DevCardModel& card)
{
    _cards.push_back(card);
    _dealable = _cards.size();
}

void DevCardsDeck::ShuffleRange(std::size_t count)
{
    // Each position is swapped with one drawn among the positions not yet fixed.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // The upper bound is exclusive, so with 3 cards the draws are from 0 to 2 and then from 1
        // to 2; the last position needs none.
        const auto j = static_cast<std::size_t>(_randomLogic->Next(static_cast<int>(i), static_cast<int>(count)));
        std::swap(_cards[i], _cards[j]);
    }
}

void DevCardsDeck::Shuffle()
{
    ShuffleRange(_cards.size());
    _cardCounter = 0;
    _dealable = _cards.size();
}

void DevCardsDeck::Reshuffle(const std::set<Guid>& heldCardIds)
{
    const auto free = std::stable_partition(_cards.begin(), _cards.end(),
                                            [&](const auto& card) { return !heldCardIds.contains(card.Id); });
    // With 5 cards of which 2 are held, this becomes 3 and the held pair stays behind that border.
    // It is 0 when every card is held.
    _dealable = static_cast<std::size_t>(free - _cards.begin());
    ShuffleRange(_dealable);
    _cardCounter = 0;
}

std::optional<Models::DevCards::DevCardModel> DevCardsDeck::GetCard(const std::set<Guid>& heldCardIds)
{
    // The first pass finishes the current walk and the second tries once more after a reshuffle.
    // Two are enough, because a reshuffle brings every free card within reach.
    for (int pass = 0; pass < 2; ++pass) {
        while (_cardCounter < _dealable) {
            const auto& card = _cards[_cardCounter++];
            if (!heldCardIds.contains(card.Id)) {
                return card;
            }
        }
        Reshuffle(heldCardIds);
    }
    return std::nullopt;
}

} // namespace BrimholtGameplay

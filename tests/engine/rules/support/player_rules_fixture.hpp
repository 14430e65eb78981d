/*
 * Builds the board, the players and the game options anew for each test, then offers short helpers
 * to put pieces and cards into that state. The helpers go through the state member on each call,
 * so after a test assigns a rule's result to it they act on the new state. What the rules reported
 * is read back through Sent.
 */
#pragma once

// A prepared board of six land tiles, three players A, B and C in turn order, and the real rule logics.

#include "engine/core/board/map_model_extension.hpp"
#include "tests/engine/rules/support/conservation.hpp"
#include "tests/engine/rules/support/live_rules.hpp"

#include <gtest/gtest.h>

namespace BrimholtGameplay::Testing {

class PlayerRulesFixture : public ::testing::Test
{
  protected:
    PlayerRulesFixture()
    {
        TestBoard board;
        forest = board.Land(0, 0, 4, Forest);
        mountain = board.Land(1, 0, 10, Mountain);
        field = board.Land(0, 1, 5, Field);
        hills = board.Land(-1, 1, 9, Hills);
        pasture = board.Land(1, -1, 6, Pasture);
        state = board.Build();
        // Player numbers start at 1 and list positions at 0, so A is number 1 at index 0.
        for (std::uint8_t n = 1; n <= 3; ++n) {
            AddPlayer(*state, n);
        }
        contract::GameOptionsDto options;
        options.VictoryPoints = 10;
        options.Immunity = contract::ImmunityType::Off;
        state->GameOptions = options;
    }

    // The reference points into the state's player list, so fetch it again after the state is
    // replaced.
    M::GamePlayerModel& A() { return state->Players[0]; }
    M::GamePlayerModel& B() { return state->Players[1]; }
    M::GamePlayerModel& C() { return state->Players[2]; }

    M::Map::HexModel& Hex(const Guid& tile)
    {
        return Board::MapModelExtension::GetHexById(*state->GameMap->MapModel, tile);
    }

    NodeCoordinatePtr Corner(const Guid& tile, NodeDirectionType direction)
    {
        return CornerOf(*state, tile, direction);
    }

    BuildingPtr Put(M::GamePlayerModel& owner, const Guid& tile, NodeDirectionType direction,
                    contract::BuildingType type = contract::BuildingType::Village)
    {
        return PutBuilding(*state, owner, Corner(tile, direction), type);
    }

    M::DevCards::DevCardModel Card(DevCardActionType kind, std::uint8_t copy = 1)
    {
        M::DevCards::DevCardModel card;
        // Four ids are set aside for each kind, so copy must stay within 0 to 3: kind 5 copy 1
        // gives 21, while copy 4 would give 24, which is kind 6 copy 0. The largest, kind 30 copy
        // 3, is 123 and fits the byte.
        card.Id = TestId(0xCA, static_cast<std::uint8_t>(static_cast<int>(kind) * 4 + copy));
        card.ConfigId = CardConfig(kind);
        return card;
    }

    // Gives the card to the player's hand directly, as if dealt earlier.
    Guid Hold(M::GamePlayerModel& player, DevCardActionType kind, std::uint8_t copy = 1)
    {
        auto card = Card(kind, copy);
        player.DevCards.push_back(card);
        return card.Id;
    }

    template <class E> std::vector<E> Sent() const { return rules.events->Of<E>(); }

    LiveRules rules;
    StatePtr state;
    Guid forest, mountain, field, hills, pasture;
};

} // namespace BrimholtGameplay::Testing

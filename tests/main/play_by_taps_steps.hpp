#pragma once
// The steps a player takes by taps in a local game, shared by the scripted flows: each waits for what the screens
// show, taps as a player would and reports what did not happen as a failure with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "contract/enums/building_type.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"
#include "tests/main/tap_driver.hpp"

namespace client::testing {

namespace M = BrimholtGameplay::Models;

// Ten seconds of frames.
inline constexpr int WaitFrames = 600;

// Waits until the computer has played and my set-up round offers its corners on the heat map.
::testing::AssertionResult WaitForMySetUpOffer(TapDriver& driver);
// Taps an offered heat-map point of my choice, then the bubble's confirm; the piece must reach the engine as mine
// on that corner and be drawn there. The corner is given back.
::testing::AssertionResult PlaceSetUpCorner(TapDriver& driver, std::mt19937& pick, M::NodeCoordinateModel* placed);
// Taps one of the offered road previews, answers a road-or-bridge bubble with the road, then confirms.
::testing::AssertionResult PlaceSetUpRoad(TapDriver& driver, std::mt19937& pick);
// The whole set-up of my seat: village and road, then city and road.
::testing::AssertionResult PlayMySetUp(TapDriver& driver, std::mt19937& pick);

// Answers by taps what a turn may put before the game goes on: my discard after a seven, the raid's tile and its
// bubble, the player to rob, the barbarians' result. Sets answered when it tapped something.
::testing::AssertionResult AnswerTurnPopups(TapDriver& driver, std::mt19937& pick, bool* answered);
// Frames until done() holds, at most maxFrames, answering the turn's popups on the way.
::testing::AssertionResult StepAnswering(TapDriver& driver, std::mt19937& pick, const std::function<bool()>& done,
                                         int maxFrames, const std::string& what);

// Waits until my move turn has begun and the HUD offers the dice.
::testing::AssertionResult WaitForMyMoveTurn(TapDriver& driver, std::mt19937& pick);
// The same, answering nothing on the way.
::testing::AssertionResult WaitForMyMoveTurn(TapDriver& driver);
// The dice have rested and the HUD is free again: it offers end turn.
bool DiceRested(TapDriver& driver);
// Taps the dice and waits until they rest: the engine counted the throw and the HUD is free again; answers the
// popups the throw brings (a discard, the raid, the barbarians) on the way.
::testing::AssertionResult ThrowDiceByTap(TapDriver& driver, std::mt19937& pick);
// The same, answering nothing: for flows that work those popups themselves. A throw that opens one fails here.
::testing::AssertionResult ThrowDiceByTap(TapDriver& driver);
// Taps end turn; the turn must pass to the computer.
::testing::AssertionResult EndTurnByTap(TapDriver& driver);

// Confirms the shown placement bubble; the placement must reach the engine as my piece on the aimed place.
::testing::AssertionResult ConfirmPlacement(TapDriver& driver, contract::BuildingType type,
                                            const M::NodeCoordinateModel* corner, const M::RoadCoordinateModel* edge);
// The board shows places of the type and of no other piece.
::testing::AssertionResult ShowsOnlyPlacesOf(TapDriver& driver, contract::BuildingType type);
// Taps a shown preview of the type (a corner piece or an edge piece), then confirms it as above.
::testing::AssertionResult PlaceOnAPreview(TapDriver& driver, std::mt19937& pick, contract::BuildingType type);

// Adds cards of every resource to my hand through the testers' cheat (only in my round).
void GiveMeResources(TapDriver& driver, std::int32_t each);

// My pieces in the engine's state.
int MyPieces(TapDriver& driver, contract::BuildingType type);
bool MyPieceStandsAt(TapDriver& driver, contract::BuildingType type, const M::NodeCoordinateModel* corner,
                     const M::RoadCoordinateModel* edge);

gui::hud::UIGameHudView* Hud(TapDriver& driver);
bool BuildPopupShown(TapDriver& driver);
bool BubbleShown(TapDriver& driver);

} // namespace client::testing

/*
 * Gathers the sprite addresses for the HUD's glyphs and die faces in one namespace and brings in
 * the default avatar pictures, so HUD code can name them all through it. They are only paths; a
 * picture source has to turn them into sprites.
 */
#pragma once
// The pictures the HUD draws itself: its button glyphs and the event-die faces of the dice log.
#include "gui/framework/pictures.hpp"

namespace gui::hud::pictures {

using gui::pictures::DefaultAvatarFrame;
using gui::pictures::DefaultAvatarIcon;

inline constexpr const char* BuildGlyph = "sprites/hud/build.svg";
inline constexpr const char* TradeGlyph = "sprites/hud/trade.svg";
inline constexpr const char* CultureGlyph = "sprites/hud/culture.svg";
inline constexpr const char* MilitaryGlyph = "sprites/hud/military.svg";
inline constexpr const char* CardsGlyph = "sprites/hud/cards.svg";
inline constexpr const char* ChatGlyph = "sprites/menu/chat.svg";
inline constexpr const char* MenuGlyph = "sprites/hud/menu.svg";
inline constexpr const char* DiceGlyph = "sprites/hud/dice.svg";
inline constexpr const char* UnraidGlyph = "sprites/hud/unraid.svg";
// These three faces come from the board's folder, unlike the barbarian face, so moving the board's
// sprites affects them.
inline constexpr const char* ScienceFace = "sprites/board/culture_science.svg";
inline constexpr const char* CommerceFace = "sprites/board/culture_commerce.svg";
inline constexpr const char* PoliticsFace = "sprites/board/culture_politics.svg";
inline constexpr const char* BarbarianFace = "sprites/hud/barbarians.svg";

} // namespace gui::hud::pictures

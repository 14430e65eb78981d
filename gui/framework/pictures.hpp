/*
 * Gives the default avatar pictures and the menu glyphs one named path each, so that screens share
 * them instead of repeating the strings.
 */
#pragma once
// The addresses of the pictures the framework's screens draw themselves (the avatar and resource pictures are
// named by the configuration assets).
namespace gui::pictures {

inline constexpr const char* DefaultAvatarIcon = "sprites/avatars/default_icon.svg";
inline constexpr const char* DefaultAvatarFrame = "sprites/avatars/default_frame.svg";

inline constexpr const char* NewGameGlyph = "sprites/menu/new_game.svg";
inline constexpr const char* MyGamesGlyph = "sprites/menu/my_games.svg";
inline constexpr const char* TakeTurnGlyph = "sprites/menu/take_turn.svg";
inline constexpr const char* MapsGlyph = "sprites/menu/maps.svg";
inline constexpr const char* CampaignGlyph = "sprites/menu/campaign.svg";
inline constexpr const char* TournamentGlyph = "sprites/menu/tournament.svg";
inline constexpr const char* ChatGlyph = "sprites/menu/chat.svg";
inline constexpr const char* HowToPlayGlyph = "sprites/menu/how_to_play.svg";
inline constexpr const char* SettingsGlyph = "sprites/menu/settings.svg";
inline constexpr const char* LockGlyph = "sprites/menu/lock.svg";

// Gathers the ten menu glyphs, without the two avatar pictures. The order is not that of
// MainMenuButton: entry 0 is the new game glyph while button 0 is TakeTurn, so do not index it by
// button.
inline constexpr const char* MenuGlyphs[] = {NewGameGlyph,  MyGamesGlyph,    TakeTurnGlyph, MapsGlyph,
                                             CampaignGlyph, TournamentGlyph, ChatGlyph,     HowToPlayGlyph,
                                             SettingsGlyph, LockGlyph};

} // namespace gui::pictures

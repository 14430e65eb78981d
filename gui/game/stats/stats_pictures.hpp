/*
 * Holds constant sprite paths and nothing else: the strings are literals, so no one owns or frees
 * them, and code that draws a picture still has to turn its path into a sprite.
 */
#pragma once
// The addresses of the pictures the statistics screens draw: the podium crowns by placement, and one glyph per
// column of the tables.
namespace gui::stats::pictures {

// Counted from 0: crown_1 is Crowns[0] and crown_4 is Crowns[3]. A plain array checks no bounds,
// so an index has to stay within 0 to 3.
inline constexpr const char* Crowns[] = {"sprites/stats/crown_1.svg", "sprites/stats/crown_2.svg",
                                         "sprites/stats/crown_3.svg", "sprites/stats/crown_4.svg"};
// Stands outside the array, so no index into Crowns yields it.
inline constexpr const char* DefaultCrown = "sprites/stats/crown_default.svg";

inline constexpr const char* VictoryPoints = "sprites/stats/victory_points.svg";
inline constexpr const char* Villages = "sprites/stats/villages.svg";
inline constexpr const char* Cities = "sprites/stats/cities.svg";
inline constexpr const char* Roads = "sprites/stats/roads.svg";
inline constexpr const char* Military = "sprites/stats/military.svg";
inline constexpr const char* Metros = "sprites/stats/metros.svg";
inline constexpr const char* Ports = "sprites/stats/ports.svg";
inline constexpr const char* SelfSevens = "sprites/stats/self_sevens.svg";
inline constexpr const char* Discards = "sprites/stats/discards.svg";
inline constexpr const char* DevCards = "sprites/stats/dev_cards.svg";
inline constexpr const char* Raids = "sprites/stats/raids.svg";
inline constexpr const char* Trades = "sprites/stats/trades.svg";
inline constexpr const char* Resources = "sprites/stats/resources.svg";
inline constexpr const char* LongestRoute = "sprites/stats/longest_route.svg";
inline constexpr const char* Hand = "sprites/stats/hand.svg";
// These three paths lead into sprites/board, unlike the sprites/stats paths above, so a rename
// there has to be followed here.
inline constexpr const char* CultureScience = "sprites/board/culture_science.svg";
inline constexpr const char* CultureCommerce = "sprites/board/culture_commerce.svg";
inline constexpr const char* CulturePolitics = "sprites/board/culture_politics.svg";

} // namespace gui::stats::pictures

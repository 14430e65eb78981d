#pragma once
// The addresses of the pictures the economy popups draw themselves (cards and buildings come from the
// configuration assets).
namespace gui {

inline constexpr const char* TradeArrowPicture = "sprites/trading/trade_arrow.svg";
inline constexpr const char* PortGlyphPicture = "sprites/trading/port_glyph.svg";
inline constexpr const char* MerchantGlyphPicture = "sprites/trading/merchant_glyph.svg";
inline constexpr const char* TableSlotPicture = "sprites/trading/table_slot.svg";
inline constexpr const char* BankGlyphPicture = "sprites/trading/bank_glyph.svg";
inline constexpr const char* MetropolisGlyphPicture = "sprites/trading/metropolis_glyph.svg";

// The glyphs of the three culture tracks, in track order.
inline constexpr const char* TrackGlyphPictures[] = {
    "sprites/board/culture_science.svg", "sprites/board/culture_commerce.svg", "sprites/board/culture_politics.svg"};

} // namespace gui

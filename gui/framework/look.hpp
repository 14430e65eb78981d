#pragma once
// The shared look of every screen: palette, type sizes, panel shape and the smallest touch target, in logical
// pixels of the 1920 x 1080 reference canvas.
#include "platform/draw/ui_types.hpp"

namespace gui::look {

using platform::ui::Color;

inline constexpr Color SeaDark = Color::FromRgb(0x1f4e79);
inline constexpr Color SeaLight = Color::FromRgb(0x2e75b6);
inline constexpr Color Panel = Color::FromRgb(0x1b1f2a, 0.92f);
// A popup's panel hides whatever screen it opens over; only its backdrop lets that screen show, dimmed.
inline constexpr Color PopupPanel = Color::FromRgb(0x1b1f2a);
inline constexpr Color Text = Color::FromRgb(0xf2f2f2);
inline constexpr Color Accent = Color::FromRgb(0xf2b705);
inline constexpr Color Refuse = Color::FromRgb(0xc0392b);
inline constexpr Color Control = Color::FromRgb(0x2a3040);
inline constexpr Color Dim = Color::FromRgb(0x0d1b2a, 0.6f); // behind full-screen popups
inline constexpr Color OnAccent = Color::FromRgb(0x1b1f2a);
inline constexpr float DisabledAlpha = 0.4f;

inline constexpr float PanelRadius = 16;
inline constexpr float ButtonRadius = 12;
inline constexpr float MinTouchTarget = 88;

inline constexpr float BodySize = 28;
inline constexpr float TitleSize = 36;
inline constexpr float CaptionSize = 22;
// A name too long for its place shrinks down to this size before it is cut short.
inline constexpr float SmallestNameSize = 18;

// Motion of the templates: press feedback and the named show and hide animations.
inline constexpr float PressDuration = 0.1f;
inline constexpr float PressedScale = 0.95f;
inline constexpr float ShowHideDuration = 0.25f;

} // namespace gui::look

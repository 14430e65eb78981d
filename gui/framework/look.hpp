#pragma once
// The shared look of every screen: palette, type sizes, panel shape and the smallest touch target, in logical
// pixels of the 1920 x 1080 reference canvas.
#include <algorithm>
#include <cmath>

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
// The refuse red lightened for text on the dark panels and controls, where the red itself reads too dark.
inline constexpr Color RefuseText = Color::FromRgb(0xf07167);
// The sea's light blue a shade darker, for a face under light text.
inline constexpr Color BlueFace = Color::FromRgb(0x2a6ba6);
inline constexpr Color Control = Color::FromRgb(0x2a3040);
inline constexpr Color Dim = Color::FromRgb(0x0d1b2a, 0.6f); // behind full-screen popups
inline constexpr Color OnAccent = Color::FromRgb(0x1b1f2a);
inline constexpr float DisabledAlpha = 0.4f;
// A disabled button's label: the light text dimmed, still readable on the dimmed face of any button.
inline constexpr Color DisabledLabel = Text.WithAlpha(0.7f);
// A placeholder or a hint: fainter than a value, still readable on a panel or a control.
inline constexpr Color FaintText = Text.WithAlpha(0.6f);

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

// Text a player must read stands out from its ground at least this much; a disabled label at least the second.
inline constexpr float ReadableContrast = 4.5f;
inline constexpr float DisabledContrast = 3.0f;

// The relative luminance of a colour in sRGB, its alpha ignored: 0 for black, 1 for white.
inline float Luminance(Color c)
{
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// How far apart two colours stand, from 1 (the same) to 21 (black and white).
inline float Contrast(Color a, Color b)
{
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// What a colour drawn at its alpha over an opaque ground shows.
inline constexpr Color Over(Color top, Color ground)
{
    return {ground.r + (top.r - ground.r) * top.a, ground.g + (top.g - ground.g) * top.a,
            ground.b + (top.b - ground.b) * top.a, 1};
}

// The light text or the dark one, whichever reads better on a face.
inline Color ReadableOn(Color face)
{
    return Contrast(Text, face) >= Contrast(OnAccent, face) ? Text : OnAccent;
}

} // namespace gui::look

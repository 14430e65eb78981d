// Tweens of canvas objects: anchored position, uniform scale, group opacity, graphic colour and alpha, any float,
// and a positional shake. Each returns a tween that is not yet playing (hand it to TweenManager::Play or put it in a
// sequence); each reads its start value when it starts and is killed when its object is destroyed.
#pragma once

#include "platform/draw/ui_types.hpp"
#include "platform/tween/tween.hpp"

#include <cstdint>
#include <functional>

namespace platform::ui {
class Image;
class Node;
} // namespace platform::ui

namespace platform::tween {

TweenPtr AnchorPosTo(ui::Node& node, ui::Vec2 to, float duration);
TweenPtr AnchorPosYTo(ui::Node& node, float to, float duration);
TweenPtr ScaleTo(ui::Node& node, float to, float duration);
// Opacity of the object's canvas group (one is added when missing).
TweenPtr FadeTo(ui::Node& node, float to, float duration);
TweenPtr ColorTo(ui::Image& image, ui::Color to, float duration);
TweenPtr ImageAlphaTo(ui::Image& image, float to, float duration);
TweenPtr FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration);

struct ShakeSettings
{
    float duration = 1;
    float strength = 10;   // canvas units
    int vibrato = 10;      // direction changes per second
    float randomness = 90; // degrees of random turn at each change (0..180)
    bool snapping = false; // whole units only
    bool fadeOut = true;   // strength falls to 0 by the end
};

// Shakes the anchored position around where it is when the shake starts and ends exactly there. The path comes
// from the seed, so a test can replay it.
TweenPtr ShakeAnchorPos(ui::Node& node, const ShakeSettings& settings, std::uint32_t seed);

// The offsets a shake passes through (the last one is zero); exposed for tests.
std::vector<ui::Vec2> ShakePath(const ShakeSettings& settings, std::uint32_t seed);

} // namespace platform::tween

// A colour gradient of colour keys and alpha keys over 0..1, evaluated the way designers expect of gradient
// fields: blended between neighbouring keys (or holding the previous key in fixed mode), clamped at the ends.
#pragma once

#include "platform/draw/ui_types.hpp"

#include <vector>

namespace platform::graphics {

using ui::Color;

struct ColorKey
{
    Color color; // alpha ignored
    float time = 0;
};

struct AlphaKey
{
    float alpha = 1;
    float time = 0;
};

class ColorGradient
{
  public:
    enum class Mode { Blend, Fixed };

    ColorGradient() = default;
    ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode = Mode::Blend);

    // Keys are sorted by time; no keys evaluate to opaque white.
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    void SetMode(Mode mode) { mode_ = mode; }
    Color Evaluate(float time) const;

    const std::vector<ColorKey>& ColorKeys() const { return colors_; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphas_; }

  private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
    Mode mode_ = Mode::Blend;
};

} // namespace platform::graphics

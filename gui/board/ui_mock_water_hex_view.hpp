// Decorative water round the map (and the shore under the land): a background picture and a slow wave that fades
// in and out and drifts, started after a random delay.
#pragma once

#include "gui/board/ui_base_hex_view.hpp"

#include <cstddef>
#include <random>
#include <vector>

namespace gui::board {

class UIWaveClock;

class UIMockWaterHexView final : public platform::ui::Cloneable<UIMockWaterHexView, UIBaseHexView>
{
  public:
    static constexpr platform::ui::Color Transparent{1, 1, 1, 0};
    static constexpr platform::ui::Vec2 WaveAnimationOffset{5, 10};
    static constexpr double FadeSeconds = 2;
    static constexpr double DriftSeconds = 4;
    static constexpr float WaveOpacity = 0.7f;
    // How often the wave's fade and drift advance. Every step draws the water under every wave again, the most a
    // waiting game costs; at this rate a step of the fade changes the foam's light by 5 % at most, and the drift,
    // under a pixel a step, moves it by whole pixels either way. A still screen wakes at this rate too.
    static constexpr double StepsPerSecond = 10;
    // A step is taken this much before it is due: the wakes of a still screen, a millisecond or two early or late,
    // each take one.
    static constexpr double StepEarly = 0.01;

    // Set in the template: the shore template says MockShore, so that its views go back to their own pool.
    UIHexViewType kind = UIHexViewType::MockWater;
    platform::ui::Image* wavesImage = nullptr;

    UIHexViewType HexType() const override { return kind; }
    // The wave starts again from the template's placement each time, so reuse never drifts it further. A running
    // wave is stepped by the wave clock of its parent object (made there with the first wave), or of its own object
    // when it has no parent.
    void SetWaveSprite(platform::ui::SpriteId sprite, std::mt19937& random);
    bool WaveRunning() const { return running_; }
    // One frame of the wave's fade and drift; its clock calls it.
    void Advance(double deltaSeconds);

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    // A copy is not on its template's clock: it runs from its own SetWaveSprite.
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    friend class UIWaveClock;
    void Stop();

    UIWaveClock* clock_ = nullptr;
    bool running_ = false;
    bool placementKept_ = false;
    platform::ui::Vec2 templatePosition_{};
    platform::ui::Vec2 templateScale_{1, 1};
    platform::ui::Vec2 start_{};
    double delay_ = 0;
    double time_ = 0;
    double shownTime_ = -1; // of the last step taken, -1 before the first
};

// Steps the running waves under one object in one update: a board's sea has some sixty, and the update walk
// visiting each of them every frame cost more than their steps. It leaves the walk while no wave runs.
class UIWaveClock final : public platform::ui::Cloneable<UIWaveClock>
{
  public:
    void Add(UIMockWaterHexView& wave);
    void Remove(UIMockWaterHexView& wave);
    std::size_t Waves() const { return waves_.size(); }

    void Update(double deltaSeconds) override;
    void OnDestroy() override;
    // A copy's waves join it as they start.
    void RemapReferences(const platform::ui::CloneMap& /*map*/) override { waves_.clear(); }

  private:
    std::vector<UIMockWaterHexView*> waves_;
};

} // namespace gui::board

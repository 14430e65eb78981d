#include "gui/board/ui_mock_water_hex_view.hpp"

#include "gui/board/clone_refs.hpp"

#include <cmath>
#include <numbers>

namespace gui::board {

namespace {

float EaseInOutSine(double t)
{
    return static_cast<float>(-(std::cos(std::numbers::pi * t) - 1) / 2);
}

} // namespace

void UIMockWaterHexView::SetWaveSprite(platform::ui::SpriteId sprite, std::mt19937& random)
{
    Stop();
    if (wavesImage == nullptr) {
        return;
    }
    platform::ui::Node& wave = wavesImage->Owner();
    if (!placementKept_) {
        placementKept_ = true;
        templatePosition_ = wave.Transform().anchoredPosition;
        templateScale_ = wave.Transform().scale;
    }
    wave.SetAnchoredPosition(templatePosition_);
    wave.SetScale(templateScale_);
    if (sprite == platform::ui::NoSprite) {
        wavesImage->SetColor(Transparent);
        return;
    }
    const int offset = std::uniform_int_distribution<int>(-15, 4)(random);
    delay_ = std::uniform_real_distribution<double>(0, 4)(random);
    const float scale = std::uniform_real_distribution<float>(0.8f, 1.2f)(random);
    wavesImage->SetSprite(sprite);
    start_ = templatePosition_ + platform::ui::Vec2{0, static_cast<float>(offset)};
    wave.SetAnchoredPosition(start_);
    wave.SetScale(templateScale_ * scale);
    wavesImage->SetColor(Transparent);
    time_ = 0;
    shownTime_ = -1;
    running_ = true;
    platform::ui::Node& host = Owner().Parent() ? *Owner().Parent() : Owner();
    clock_ = host.GetComponent<UIWaveClock>();
    if (clock_ == nullptr) {
        clock_ = &host.AddComponent<UIWaveClock>();
    }
    clock_->Add(*this);
}

void UIMockWaterHexView::Stop()
{
    running_ = false;
    if (clock_) {
        clock_->Remove(*this);
        clock_ = nullptr;
    }
}

void UIMockWaterHexView::Advance(double deltaSeconds)
{
    if (!running_) {
        return;
    }
    time_ += deltaSeconds;
    // The wave moves a fraction of a pixel a frame, so it moves in steps, and the screen holds still between them.
    // The waves of a board start on one frame and are handed the same times, so they all step on the same frames.
    // A step is due a step after the last one taken rather than on a grid of its own: a grid out of phase with the
    // wakes of a still screen, one close to a wake, would take two steps on one wake and none on the next.
    if (shownTime_ >= 0 && time_ - shownTime_ < 1 / StepsPerSecond - StepEarly) {
        return;
    }
    shownTime_ = time_;
    const double t = time_ - delay_;
    if (t < 0) {
        return;
    }
    // There and back again: 0 to 0.7 and down over two fades.
    const double fade = std::fmod(t, 2 * FadeSeconds) / FadeSeconds;
    wavesImage->SetAlpha(WaveOpacity * EaseInOutSine(fade <= 1 ? fade : 2 - fade));
    const double drift = std::fmod(t, DriftSeconds) / DriftSeconds;
    wavesImage->Owner().SetAnchoredPosition(start_ + WaveAnimationOffset * EaseInOutSine(drift));
}

void UIMockWaterHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIBaseHexView::RemapReferences(map);
    RemapRef(wavesImage, map);
    clock_ = nullptr;
    running_ = false;
}

void UIWaveClock::Add(UIMockWaterHexView& wave)
{
    waves_.push_back(&wave);
    ResumeUpdates();
}

void UIWaveClock::Remove(UIMockWaterHexView& wave)
{
    std::erase(waves_, &wave);
}

void UIWaveClock::Update(double deltaSeconds)
{
    // A step only moves and fades the wave's picture: no wave joins or leaves on the way.
    for (UIMockWaterHexView* wave : waves_) {
        wave->Advance(deltaSeconds);
    }
    if (waves_.empty()) {
        PauseUpdates();
    }
}

void UIWaveClock::OnDestroy()
{
    for (UIMockWaterHexView* wave : waves_) {
        wave->clock_ = nullptr;
        wave->running_ = false;
    }
    waves_.clear();
}

} // namespace gui::board

#pragma once
// The loading overlay's view: a progress bar, the progress as a whole percentage, and a spinner of dots that chase
// each other until the load is complete. It takes every pointer ray, so nothing under it reacts while it is up.
#include <cstdint>
#include <memory>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/widget_spec.hpp"

namespace gui {

enum class LoadingOverlayWidget : std::uint8_t { Backdrop, Bar, BarFill, ProgressText, Spinner };

class IUILoadingOverlayView : public virtual IUIView
{
  public:
    virtual void SetProgress(float value) = 0;
};

class UILoadingOverlayView final : public UIScreenView, public virtual IUILoadingOverlayView
{
  public:
    using UIScreenView::UIScreenView;

    // Also what the label shows: floor(value x 100), with a small allowance for values such as 0.29 that a float
    // stores a hair below their decimal.
    static int Percent(float value);

    void SetProgress(float value) override;
    float Progress() const { return progress_; }
    const WidgetIds<LoadingOverlayWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<LoadingOverlayWidget>>();
    }

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UILoadingOverlayView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    float progress_ = 0;
};

// Lights the spinner's dots one after another; the dots are its object's children.
class SpinnerDots final : public platform::ui::Cloneable<SpinnerDots>
{
  public:
    float period = 1.0f; // seconds per turn
    void Update(double deltaSeconds) override;

  private:
    double phase_ = 0;
};

} // namespace gui

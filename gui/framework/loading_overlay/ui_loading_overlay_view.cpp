/*
 * Builds the loading overlay and draws its progress. BuildTemplate makes the tree, in which
 * SpinnerSetup creates the dots and gives their parent a SpinnerDots component. SetProgress then
 * sizes the bar, rewrites the label and switches the spinner on or off, while SpinnerDots fades
 * the dots at each Update by elapsed time alone, whatever the progress.
 */
#include "gui/framework/loading_overlay/ui_loading_overlay_view.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<LoadingOverlayWidget>;

namespace {

constexpr Vec2 BarSize{960, 24};
constexpr float SpinnerSize = 120;
constexpr float DotSize = 20;
constexpr int Dots = 8;

WidgetSetup SpinnerSetup()
{
    return [](Node& node) {
        node.AddComponent<SpinnerDots>();
        // A radius of (120 - 20) / 2 = 50 makes the dots' outer edges just touch the spinner's
        // square.
        const float radius = (SpinnerSize - DotSize) * 0.5f;
        for (int i = 0; i < Dots; ++i) {
            // Each dot stands 45 degrees on from the one before: dot 0 at (0, 50), dot 2 at (50,
            // 0). SpinnerDots relies on this child order for its running light.
            const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / Dots; // clockwise from the top
            Node& dot = node.CreateChild("Dot" + std::to_string(i));
            dot.EditTransform().sizeDelta = {DotSize, DotSize};
            dot.EditTransform().anchoredPosition = {static_cast<float>(radius * std::cos(angle)),
                                                    static_cast<float>(radius * std::sin(angle))};
            auto& image = dot.AddComponent<platform::ui::Image>(look::Text, DotSize * 0.5f);
            image.raycastTarget = false;
        }
    };
}

} // namespace

int UILoadingOverlayView::Percent(float value)
{
    // 0.29f times 100 is about 28.9999992, which floor alone would turn into 28; the allowance
    // lifts it to 29. It is small enough that 0.999 still gives 99.
    return static_cast<int>(std::floor(static_cast<double>(value) * 100 + 0.0001));
}

void UILoadingOverlayView::SetProgress(float value)
{
    progress_ = value;
    const auto& parts = Parts();
    // The fill's width is an anchor fraction, so a value above 1 would push it past the end of the
    // bar. The member keeps the value as given.
    const float shown = std::clamp(value, 0.0f, 1.0f);
    // The fill has no width of its own, so the right anchor alone sets it: 0.25 covers 240 of the
    // bar's 960.
    parts.Node(LoadingOverlayWidget::BarFill).EditTransform().anchorMax.x = shown;
    parts.Get<platform::ui::Text>(LoadingOverlayWidget::ProgressText).SetText(std::to_string(Percent(value)) + "%");
    // The spinner disappears once the value reaches 1 and comes back when a new showing starts
    // from 0.
    parts.Node(LoadingOverlayWidget::Spinner).SetActive(value < 1);
}

std::unique_ptr<Node> UILoadingOverlayView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    // The tree starts inactive, so the overlay stays hidden until it is shown. The fill starts
    // with both anchors on the bar's left edge, which is an empty bar.
    const W spec{.name = "UILoadingOverlayView",
                 .id = LoadingOverlayWidget::Backdrop,
                 .place = Place::Stretch(),
                 .setup = widgets::Panel(look::SeaDark, 0),
                 .children = {W{.name = "Spinner",
                                .id = LoadingOverlayWidget::Spinner,
                                .place = Place::Centered({SpinnerSize, SpinnerSize}, {0, 120}),
                                .setup = SpinnerSetup()},
                              W{.name = "Bar",
                                .id = LoadingOverlayWidget::Bar,
                                .place = Place::Centered(BarSize, {0, -40}),
                                .setup = widgets::Panel(look::Control, BarSize.y * 0.5f),
                                .children = {W{.name = "Fill",
                                               .id = LoadingOverlayWidget::BarFill,
                                               .place = {{0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0}},
                                               .setup = widgets::Panel(look::Accent, BarSize.y * 0.5f)}}},
                              W{.name = "Progress",
                                .id = LoadingOverlayWidget::ProgressText,
                                .place = Place::Centered({320, 64}, {0, -110}),
                                .setup = widgets::Label("0%", look::TitleSize, true)}},
                 .active = false};
    Build(*root, spec);
    root->AddComponent<UILoadingOverlayView>(animations);
    return root;
}

void SpinnerDots::Update(double deltaSeconds)
{
    // The phase is the part of a turn already done, from 0 up to but not including 1. The
    // remainder keeps it there even after a frame longer than the period, which must be above
    // zero.
    phase_ = std::fmod(phase_ + deltaSeconds / period, 1.0);
    const auto& children = Owner().Children();
    const double count = static_cast<double>(children.size());
    // With 8 dots and a phase of 0.25 the light is at dot 2, which gets alpha 1; dot 1 is 1/8
    // behind and gets 0.9, dot 3 is 7/8 behind and gets 0.3. Adding the count keeps the remainder
    // from going negative for dots ahead of the light.
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The lit dot runs clockwise; those behind it fade out.
        const double behind = std::fmod(phase_ * count - static_cast<double>(i) + count, count) / count;
        if (auto* image = children[i]->GetComponent<platform::ui::Image>()) {
            // The factor 0.8 keeps even the last dot above an alpha of 0.2, so the ring stays
            // visible as a whole.
            image->SetAlpha(static_cast<float>(1.0 - 0.8 * behind));
        }
    }
}

} // namespace gui

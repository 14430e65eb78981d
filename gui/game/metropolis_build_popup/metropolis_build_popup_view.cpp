/*
 * Builds a banner with a glyph and a hint at the top of a stretched root, and fills in the hint
 * when the view is initialized. The tree is described as one nested spec, built in a single step,
 * and the widgets are then found by id. The root starts inactive.
 */
#include "gui/game/metropolis_build_popup/metropolis_build_popup_view.hpp"

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<MetropolisBuildPopupWidget>;

std::unique_ptr<Node> UIMetropolisBuildPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                                platform::ui::SpriteId glyph)
{
    using Id = MetropolisBuildPopupWidget;
    auto root = std::make_unique<Node>();
    // The root has no graphic: rays outside the banner reach the board.
    const W spec{.name = "UIMetropolisBuildPopupView",
                 .id = Id::Root,
                 .place = Place::Stretch(),
                 .children = {W{.name = "Banner",
                                .id = Id::Banner,
                                .place = Place::Top(112, 24, 360),
                                .setup = widgets::PopupPanel(),
                                .children = {W{.name = "Glyph",
                                               .id = Id::Glyph,
                                               .place = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {32, 0}, {80, 80}},
                                               .setup =
                                                   [glyph](Node& node) {
                                                       // The glyph takes no rays of its own. It ends at 32
                                                       // + 80 = 112 from the banner's left edge, and the
                                                       // hint begins at 136, which leaves a gap of 24.
                                                       node.AddComponent<platform::ui::Image>(glyph, look::Accent)
                                                           .raycastTarget = false;
                                                   }},
                                             W{.name = "Hint",
                                               .id = Id::Hint,
                                               .place = Place::Stretch(136, 8, 32, 8),
                                               .setup = widgets::Label({}, look::BodySize, true,
                                                                       platform::ui::Alignment::MiddleLeft)}}}},
                 .active = false};
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMetropolisBuildPopupView>(animations);
    // The banner is what animates, since the root around it spans the whole screen and draws
    // nothing.
    view.Look().animationRoot = ids.Node(Id::Banner).Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    return root;
}

// The template leaves the hint empty; its text is looked up here, after the base has initialized.
void UIMetropolisBuildPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    Parts().Get<platform::ui::Text>(MetropolisBuildPopupWidget::Hint).SetText(GameText("metropolis_hint"));
}

} // namespace gui

/*
 * Builds the rules popup's node tree and fills it with text at run time. BuildTemplate lays out
 * the frame, the scroll area and the page, and links the scroll area to the page; Initialize then
 * sets the localized title and wires the close button. SetSections joins the text into the page's
 * single text component, and TextHeightFitter resizes the page before layout so the scrolling
 * range follows the text.
 */
#include "gui/framework/rules_popup/ui_rules_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<RulesPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1600, 960};
// The inset counts on both sides, so the page width below comes to 1600 - 2 * 64 - 32 = 1440.
constexpr float PageInset = 64;
// A margin inside the view: text drawn at small screen sizes runs a little wider than it measures.
constexpr float PageWidth = PanelSize.x - 2 * PageInset - 32;

} // namespace

void TextHeightFitter::PreLayout(platform::ui::LayoutContext& context)
{
    auto* text = Owner().GetComponent<platform::ui::Text>();
    // Without a text or a measurer the height stays as it was.
    if (text != nullptr && context.measurer != nullptr) {
        Owner().EditTransform().sizeDelta.y = text->PreferredSize(*context.measurer).y;
    }
}

std::unique_ptr<Node> UIRulesPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    using Id = RulesPopupWidget;
    // The page starts with a fixed width and height 0; TextHeightFitter gives it its real height
    // once a layout pass can measure the text.
    const auto spec = widgets::PopupFrame<Id>(
        "UIRulesPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {W{.name = "Scroll",
           .id = Id::Scroll,
           .place = Place::Stretch(PageInset, widgets::PopupHeader, PageInset, widgets::PopupInset),
           .setup =
               [](Node& node) {
                   // Transparent, but it takes the drags and the wheel over the whole page.
                   node.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
                   node.AddComponent<platform::ui::Mask>();
                   node.AddComponent<platform::ui::ScrollRect>();
               },
           .children = {W{.name = "Page",
                          .id = Id::Page,
                          .place = {{0, 1}, {0, 1}, {0, 1}, {}, {PageWidth, 0}},
                          .setup = All({widgets::Label({}, look::BodySize, false, platform::ui::Alignment::UpperLeft),
                                        [](Node& node) { node.AddComponent<TextHeightFitter>(); }})}}}});
    const auto& ids = Build(*root, spec);
    // The parts can be looked up only after Build has made them, so the scroll area gets its
    // content here rather than in its own setup.
    ids.Get<platform::ui::ScrollRect>(Id::Scroll).content = ids.Node(Id::Page).Ref();
    auto& view = root->AddComponent<UIRulesPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIRulesPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(RulesPopupWidget::Title)
        .SetText(app::LocalizationProvider::GetMainMenuString("rules_title"));
    // The copy constructor doesn't copy clicks_, so the close button is wired here; clearing first
    // keeps a repeated call from holding two subscriptions.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(RulesPopupWidget::Close)));
}

void UIRulesPopupView::SetSections(const std::vector<std::string>& sections)
{
    std::string page;
    for (const auto& section : sections) {
        // A blank line separates the sections, with none before the first.
        page += (page.empty() ? "" : "\n\n") + section;
    }
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(RulesPopupWidget::Page).SetText(std::move(page));
    parts.Get<platform::ui::ScrollRect>(RulesPopupWidget::Scroll).SetNormalizedPosition({0, 0});
}

} // namespace gui

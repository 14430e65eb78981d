// The build popup's layout: a panel at the right of the board, left of the HUD's buttons, with the type buttons
// (each with its trade sub-button below), the cost row and the warning; everything around it lets the pointer
// through to the board.
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_card_view.hpp"
#include "gui/game/build_popup/ui_build_popup_view.hpp"
#include "gui/game/card_face.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui::build_popup {

using platform::ui::Alignment;
using platform::ui::Color;
using platform::ui::Image;
using platform::ui::Node;
using W = Widget<BuildPopupWidget>;

namespace {

// The row of types has to fit this width: five cells of 112 with four gaps of 12 need 608 of the
// 660. A sixth type or a wider TypeSide would not fit without widening the panel.
constexpr Vec2 PanelSize{660, 560};
constexpr float TypeSide = 112;
constexpr float TradeSide = 88;
constexpr Vec2 CardSize{64, 92};

// The image ignores the pointer, so decoration laid over a button does not swallow its clicks.
Image& Fill(Node& node, Color color, float radius = 0)
{
    auto& image = node.AddComponent<Image>(color, radius);
    image.raycastTarget = false;
    return image;
}

// The face first fills its parent; TypeButton then pins it to the upper square, since the cell
// also contains the trade button.
Node& Face(Node& button, const char* name, Color color)
{
    Node& face = button.CreateChild(name);
    face.Stretch();
    Fill(face, color, look::ButtonRadius);
    return face;
}

// Builds one cell: the type's square at the top, the round trade button at the bottom. The order
// in which children are created matters, because two of the states below are found by index: Type
// is 0, Selected 1, Normal 2, Disabled 3. A child inserted before these would attach the wrong
// face to a state.
WidgetSetup TypeButton(contract::BuildingType type)
{
    return [type](Node& node) {
        auto& cell = node.AddComponent<platform::ui::LayoutElement>();
        cell.preferredWidth = TypeSide;
        // 112 + 8 + 88 = 208, the same sum that TypeCell and the Buttons row use; change all three
        // together.
        cell.preferredHeight = TypeSide + 8 + TradeSide;
        Node& target = node.CreateChild("Type");
        target.SetAnchors({0.5f, 1}, {0.5f, 1});
        target.EditTransform().pivot = {0.5f, 1};
        target.SetSize({TypeSide, TypeSide});
        // Fully transparent, but the only image in the upper square that takes the pointer, as
        // everything made with Fill is passed through. It limits the type's click area to the
        // square, away from the trade button.
        target.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
        (void)target;
        auto& button = node.AddComponent<UIBuildingButton>();
        button.buildingType = type;
        button.targetGraphic = target.Ref();
        Node& selected = node.CreateChild("Selected");
        selected.SetAnchors({0.5f, 1}, {0.5f, 1});
        selected.EditTransform().pivot = {0.5f, 1};
        selected.SetSize({TypeSide, TypeSide});
        // An accent square with a control-coloured one inset by 6 on each side leaves a frame: 112
        // outside, 100 inside. The inner radius is 4 smaller so that the corners follow the outer
        // ones.
        Fill(selected, look::Accent, look::ButtonRadius);
        Node& inner = selected.CreateChild("Inner");
        inner.Stretch(6, 6, 6, 6);
        Fill(inner, look::Control, look::ButtonRadius - 4);
        for (Node* face : {&Face(node, "Normal", look::Control), &Face(node, "Disabled", look::Control)}) {
            face->SetAnchors({0.5f, 1}, {0.5f, 1});
            face->EditTransform().pivot = {0.5f, 1};
            face->SetSize({TypeSide, TypeSide});
        }
        // Six states share three faces: pressed and selectedWithoutAction look like selected, and
        // highlighted looks like normal, so hovering alone changes nothing in the face.
        button.statesBlock.selectedState = selected.Ref();
        button.statesBlock.normalState = node.Child(2)->Ref();
        button.statesBlock.highlightedState = node.Child(2)->Ref();
        button.statesBlock.pressedState = selected.Ref();
        button.statesBlock.disabledState = node.Child(3)->Ref();
        button.statesBlock.selectedWithoutActionState = selected.Ref();
        Node& icon = node.CreateChild("Icon");
        icon.SetAnchors({0.5f, 1}, {0.5f, 1});
        // Half of TypeSide, 56, below the cell's top edge, which is the middle of the square and
        // not of the whole 208 high cell.
        icon.SetAnchoredPosition({0, -TypeSide * 0.5f});
        icon.SetSize({80, 80});
        // White as the tint, so that a sprite set later keeps its own colours.
        Fill(icon, {1, 1, 1, 1});
        button.stateIcons.push_back(icon.Ref());
        Node& trade = node.CreateChild("Trade");
        // Anchored to the bottom while the square hangs from the top; the 8 between them is what
        // remains of 208 after 112 and 88.
        trade.SetAnchors({0.5f, 0}, {0.5f, 0});
        trade.EditTransform().pivot = {0.5f, 0};
        trade.SetSize({TradeSide, TradeSide});
        // A radius of half the side, 44, turns the square into a circle.
        trade.AddComponent<Image>(look::Accent, TradeSide * 0.5f);
        trade.AddComponent<platform::ui::Button>();
        // Must stay the first child of Trade: BuildTemplate fetches it by index 0 to put in the
        // glyph.
        Node& label = trade.CreateChild("Label");
        label.Stretch();
        auto& text =
            label.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true}, look::OnAccent);
        text.SetWrap(false);
        // Hidden until the button is told that a trade is possible for this type.
        trade.SetActive(false);
        button.tradeButton = trade.Ref();
    };
}

// The sized root carries the holder and the card itself is a child stretched over it, so the
// holder can refer to the two separately. The grey material is the one the card view uses for its
// disabled look.
std::unique_ptr<Node> CardTemplate()
{
    auto root = std::make_unique<Node>("CostCard");
    root->SetSize(CardSize);
    Node& card = root->CreateChild("Card");
    card.Stretch();
    auto& view = AddCardFace(card);
    view.disabledMaterial = std::make_shared<platform::graphics::Material>("grey");
    auto& holder = root->AddComponent<UISimpleCardHolder>();
    holder.card = card.Ref();
    holder.cardRoot = root->Ref();
    return root;
}

W TypeCell(BuildPopupWidget id, const char* name, contract::BuildingType type)
{
    return W{
        .name = name, .id = id, .place = Place::Sized({TypeSide, TypeSide + 8 + TradeSide}), .setup = TypeButton(type)};
}

} // namespace

// The spec creates everything but the cost card and the trade glyphs, which are added afterwards
// because they need nodes that exist only once Build has run. pictureOf may be empty; the trade
// buttons then show a letter.
std::unique_ptr<Node> UIBuildPopupView::BuildTemplate(UIAnimationProvider& animations, const PictureSource& pictureOf)
{
    using contract::BuildingType;
    auto root = std::make_unique<Node>();
    // The panel's x of -24 - 104 - 24 = -152 keeps it clear of the screen's right edge. Hint and
    // Cost occupy the same band, 92 high and 96 above the panel's bottom, so they would overlap if
    // both had content. NoSpace fits below them, from 20 to 84. The root, NoSpace and Parking
    // start inactive.
    const W spec{
        .name = "UIBuildPopupView",
        .id = BuildPopupWidget::Root,
        .place = Place::Stretch(),
        .children = {W{
            .name = "Panel",
            .id = BuildPopupWidget::Panel,
            .place = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24 - 104 - 24, 20}, PanelSize},
            .setup = widgets::PopupPanel(),
            .children = {W{.name = "Title",
                           .id = BuildPopupWidget::Title,
                           .place = Place::Top(56, 20, 120),
                           .setup = widgets::Label("", look::TitleSize, true)},
                         W{.name = "Back",
                           .id = BuildPopupWidget::Back,
                           .place = Place::TopRight({88, 88}, {12, 12}),
                           .setup = widgets::GlyphButton("\xc3\x97")},
                         W{.name = "Buttons",
                           .id = BuildPopupWidget::Buttons,
                           .place = Place::Top(TypeSide + 8 + TradeSide, 108, 24),
                           .setup = widgets::Row(12),
                           .children = {TypeCell(BuildPopupWidget::Village, "Village", BuildingType::Village),
                                        TypeCell(BuildPopupWidget::City, "City", BuildingType::City),
                                        TypeCell(BuildPopupWidget::CityWall, "CityWall", BuildingType::CityWall),
                                        TypeCell(BuildPopupWidget::Road, "Road", BuildingType::Road),
                                        TypeCell(BuildPopupWidget::Bridge, "Bridge", BuildingType::Bridge)}},
                         W{.name = "Hint",
                           .id = BuildPopupWidget::Hint,
                           .place = Place::Bottom(CardSize.y, 96, 24),
                           .setup = widgets::Label("", look::BodySize, false)},
                         W{.name = "Cost",
                           .id = BuildPopupWidget::Cost,
                           .place = Place::Bottom(CardSize.y, 96, 24),
                           .setup = widgets::Row(8)},
                         W{.name = "NoSpace",
                           .id = BuildPopupWidget::NoSpace,
                           .place = Place::Bottom(64, 20, 24),
                           .setup = widgets::Panel(look::Refuse, look::ButtonRadius),
                           .children = {W{.name = "Text",
                                          .id = BuildPopupWidget::NoSpaceText,
                                          .place = Place::Stretch(12, 4, 12, 4),
                                          .setup = widgets::Label("", look::CaptionSize, true)}},
                           .active = false},
                         W{.name = "Parking", .id = BuildPopupWidget::Parking, .active = false}}}},
        .active = false};
    const auto& ids = Build(*root, spec);
    // Parked under an inactive node, the card template belongs to the popup's tree and is copied
    // with it, yet is never drawn itself.
    Node& cardTemplate = ids.Node(BuildPopupWidget::Parking).AddChild(CardTemplate());
    // The card was not part of the spec, so its id has to be entered by hand, or a lookup of
    // CardTemplate would find nothing.
    root->GetComponent<WidgetIds<BuildPopupWidget>>()->Set(BuildPopupWidget::CardTemplate, cardTemplate);
    auto& view = root->AddComponent<UIBuildPopupView>(animations, pictureOf);
    // Only the panel is animated; the root is stretched over the whole screen and would be the
    // wrong thing to scale or move.
    view.Look().animationRoot = ids.Node(BuildPopupWidget::Panel).Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    const platform::ui::SpriteId trade = pictureOf ? pictureOf("sprites/hud/trade.svg") : platform::ui::NoSprite;
    for (auto id : {BuildPopupWidget::Village, BuildPopupWidget::City, BuildPopupWidget::CityWall,
                    BuildPopupWidget::Road, BuildPopupWidget::Bridge}) {
        // Relies on TypeButton having set tradeButton and having made the label its first child.
        Node& label = *ids.Get<UIBuildingButton>(id).tradeButton.Get()->Child(0);
        if (trade != platform::ui::NoSprite) {
            // Both arrows in the dark of the accent's text, as on the other popups' trade buttons: a light glyph
            // loses its second arrow on the accent and reads as a lone "go on" arrow.
            Fill(label, look::OnAccent).SetSprite(trade);
            // Insets of 16 on each side leave a glyph of 88 - 32 = 56 inside the circle.
            label.Stretch(16, 16, 16, 16);
        } else {
            // Without a sprite the label's text, empty until now, stands in for the glyph.
            label.GetComponent<platform::ui::Text>()->SetText("T");
        }
    }
    view.Look().animationButtons.push_back(ids.Node(BuildPopupWidget::Back).Ref());
    return root;
}

} // namespace gui::build_popup

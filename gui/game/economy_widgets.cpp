/*
 * Builds two shared parts of the economy popups: an avatar chip template and a setup function for
 * a button with a round trade button beside it. The setup borrows the faces and label that
 * StateButton makes, moves them under the real node and records them in the UITradingButton by
 * child name. WireTradeButton is a separate step that needs the finished button, because it finds
 * the trade control through the reference the setup stored.
 */
#include "gui/game/economy_widgets.hpp"

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

std::unique_ptr<Node> BuildAvatarChipTemplate(float diameter, platform::ui::SpriteId defaultIcon,
                                              platform::ui::SpriteId defaultFrame)
{
    auto root = std::make_unique<Node>("Chip");
    root->SetSize({diameter, diameter});
    // A corner radius of half the diameter makes the square a circle. This image sits on the root
    // itself, which is why colorImage refers to the root below.
    auto& ring = root->AddComponent<platform::ui::Image>(look::Text, diameter * 0.5f);
    ring.raycastTarget = false;
    Node& icon = root->CreateChild("Icon");
    icon.Stretch(7, 7, 7, 7);
    icon.AddComponent<platform::ui::Image>(defaultIcon, look::Text).raycastTarget = false;
    Node& frame = root->CreateChild("Frame");
    frame.Stretch();
    frame.AddComponent<platform::ui::Image>(defaultFrame, look::Text).raycastTarget = false;
    // Without pictures the chip is its colour alone: an empty picture would draw a white square.
    icon.SetActive(defaultIcon != platform::ui::NoSprite);
    // The frame follows the same rule as the icon, each on its own, so a chip can have one picture
    // without the other.
    frame.SetActive(defaultFrame != platform::ui::NoSprite);
    auto& view = root->AddComponent<UIAvatarView>();
    view.colorImage = root->Ref();
    view.iconImage = icon.Ref();
    view.frameImage = frame.Ref();
    view.defaultIconSprite = defaultIcon;
    view.defaultFrameSprite = defaultFrame;
    root->SetActive(false);
    return root;
}

WidgetSetup TradingButton(platform::ui::Color face, platform::ui::Color labelColor, platform::ui::SpriteId tradeGlyph)
{
    return [face, labelColor, tradeGlyph](Node& node) {
        // The faces and label of a state button, moved onto a trading button.
        Node probe;
        widgets::StateButton(face, labelColor)(probe);
        auto& hit = node.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
        hit.raycastTarget = true;
        auto& button = node.AddComponent<UITradingButton>();
        std::vector<std::unique_ptr<Node>> moved;
        // Detaching shortens the child list, so child 0 is taken until none is left, which keeps
        // the order. The children must leave the probe before it is destroyed at the end of this
        // function.
        while (probe.ChildCount() > 0) {
            moved.push_back(probe.Child(0)->Detach());
        }
        for (auto& child : moved) {
            Node& placed = node.AddChild(std::move(child));
            if (placed.Name() == "Normal") {
                button.statesBlock.normalState = placed.Ref();
                // The normal face also serves as the highlighted one, so highlighting does not
                // change the face.
                button.statesBlock.highlightedState = placed.Ref();
            } else if (placed.Name() == "Pressed") {
                button.statesBlock.pressedState = placed.Ref();
            } else if (placed.Name() == "Disabled") {
                button.statesBlock.disabledState = placed.Ref();
            } else if (placed.Name() == "Label") {
                button.labels.push_back(placed.Ref());
            }
        }
        Node& trade = node.CreateChild("Trade");
        // Anchored to the middle of the right edge with its pivot on its own left side, the trade
        // button starts 16 outside the main one: beside a button 300 wide it begins at 316.
        trade.SetAnchors({1, 0.5f}, {1, 0.5f});
        trade.EditTransform().pivot = {0, 0.5f};
        trade.SetAnchoredPosition({16, 0});
        trade.SetSize({look::MinTouchTarget, look::MinTouchTarget});
        trade.AddComponent<platform::ui::Image>(look::Accent, look::MinTouchTarget * 0.5f);
        trade.AddComponent<platform::ui::Button>();
        Node& glyph = trade.CreateChild("Glyph");
        glyph.Stretch(14, 14, 14, 14);
        glyph.AddComponent<platform::ui::Image>(tradeGlyph, look::OnAccent).raycastTarget = false;
        trade.SetActive(false);
        button.tradeButton = trade.Ref();
    };
}

// Returns an empty subscription when the trade node or its Button is absent. The handler holds the
// button by reference, so the button must live for as long as clicks can reach it.
platform::events::Subscription WireTradeButton(UITradingButton& button)
{
    Node* trade = button.tradeButton.Get();
    auto* control = trade != nullptr ? trade->GetComponent<platform::ui::Button>() : nullptr;
    if (control == nullptr) {
        return {};
    }
    return control->OnClick().Subscribe([&button] { button.OnTrade(); });
}

} // namespace gui

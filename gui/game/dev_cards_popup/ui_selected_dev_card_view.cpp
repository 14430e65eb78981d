/*
 * Builds the hidden template of a pickable card, copies its view, and fills a copy with one card's
 * data. BuildTemplate lays out the nodes and hands their references to the view, and Clone carries
 * those references over. Wire then links the button on the view's own node to OnSelect, and Setup
 * stores the model before passing its pictures to the base.
 */
#include "gui/game/dev_cards_popup/ui_selected_dev_card_view.hpp"

#include "gui/framework/look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

using platform::ui::Node;

void UISelectedDevCardView::Setup(const UIDevCardsModel& model)
{
    Model = model;
    Id = model.Model.Id;
    UISelectedCardView::Setup(model.Cover, model.Icon);
}

void UISelectedDevCardView::Wire()
{
    if (auto* button = Owner().GetComponent<platform::ui::Button>()) {
        click_ = button->OnClick().Subscribe([this] { OnSelect(); });
    }
}

std::unique_ptr<platform::ui::Component> UISelectedDevCardView::Clone() const
{
    // Only the four node references are carried over. The copy starts with a default Model and no
    // click subscription, so Wire has to run on the copy itself.
    auto copy = std::make_unique<UISelectedDevCardView>();
    copy->cover = cover;
    copy->icon = icon;
    copy->animationRoot = animationRoot;
    copy->selection = selection;
    return copy;
}

std::unique_ptr<Node> UISelectedDevCardView::BuildTemplate()
{
    auto root = std::make_unique<Node>("DevCard");
    root->SetSize(Size);
    // The whole card takes the tap; the pictures only draw.
    root->AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
    root->AddComponent<platform::ui::Button>().transition = platform::ui::Selectable::Transition::None;
    Node& anim = root->CreateChild("Card");
    anim.Stretch();
    Node& frame = anim.CreateChild("Selection");
    // Negative margins let the frame stand out by 10 on each side: 228 by 332 around a card of 208
    // by 312.
    frame.Stretch(-10, -10, -10, -10);
    frame.AddComponent<platform::ui::Image>(look::Accent, look::PanelRadius + 6).raycastTarget = false;
    frame.SetActive(false);
    Node& cover = anim.CreateChild("Cover");
    cover.Stretch();
    cover.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    Node& icon = anim.CreateChild("Icon");
    icon.Stretch(20, 20, 20, 20);
    icon.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    auto& view = root->AddComponent<UISelectedDevCardView>();
    view.animationRoot = anim.Ref();
    view.selection = frame.Ref();
    view.cover = cover.Ref();
    view.icon = icon.Ref();
    root->SetActive(false);
    return root;
}

} // namespace gui

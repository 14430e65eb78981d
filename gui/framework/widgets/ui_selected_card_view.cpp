/*
 * Shows a pickable card and reports taps through one stored callback. Initialize comes first and
 * leaves the card hidden; Setup then gives it pictures and shows it, and Hide returns it to a
 * neutral state for the next use.
 */
#include "gui/framework/widgets/ui_selected_card_view.hpp"

#include "platform/ui/image.hpp"

namespace gui {

namespace {

void SetPicture(const platform::ui::NodeRef& element, platform::ui::SpriteId sprite)
{
    if (platform::ui::Node* node = element.Get()) {
        if (auto* image = node->GetComponent<platform::ui::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

} // namespace

void UISelectedCardView::Initialize(std::function<void(UISelectedCardView&)> onSelected)
{
    onSelected_ = std::move(onSelected);
    Hide();
}

void UISelectedCardView::Setup(platform::ui::SpriteId coverSprite, platform::ui::SpriteId iconSprite)
{
    SetPicture(cover, coverSprite);
    SetPicture(icon, iconSprite);
    // The selection frame and scale are not touched here; Hide has already reset them.
    Owner().SetActive(true);
}

void UISelectedCardView::OnSelect()
{
    if (onSelected_) {
        onSelected_(*this);
    }
}

void UISelectedCardView::SetSelected(bool isSelected)
{
    if (platform::ui::Node* frame = selection.Get()) {
        frame->SetActive(isSelected);
    }
}

void UISelectedCardView::Hide()
{
    SetSelected(false);
    if (platform::ui::Node* root = animationRoot.Get()) {
        root->SetScale({1, 1});
    }
    Owner().SetActive(false);
}

std::unique_ptr<platform::ui::Component> UISelectedCardView::Clone() const
{
    // Built field by field so that onSelected_ stays empty; a copy needs its own Initialize before
    // taps do anything. A new field must be added here too, and a derived class needs its own
    // Clone to keep its type.
    auto copy = std::make_unique<UISelectedCardView>();
    copy->cover = cover;
    copy->icon = icon;
    copy->animationRoot = animationRoot;
    copy->selection = selection;
    copy->Id = Id;
    return copy;
}

void UISelectedCardView::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto* ref : {&cover, &icon, &animationRoot, &selection}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui

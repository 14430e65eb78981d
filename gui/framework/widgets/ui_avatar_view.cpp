/*
 * Writes an avatar model into the chip's parts, each looked up through its node reference at the
 * moment of use, so a missing part is skipped while the others still update. Setup covers
 * everything but the online toggle, which is left to SetActive. The model's values are read once,
 * so a later change in the model shows only after another Setup.
 */
#include "gui/framework/widgets/ui_avatar_view.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

namespace {

// Null both for a reference without a node and for a node without the component, so callers need a
// single check.
template <class T> T* Part(const platform::ui::NodeRef& ref)
{
    platform::ui::Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

} // namespace

void UIAvatarView::SetIcon(platform::ui::SpriteId avatarSprite)
{
    if (auto* image = Part<platform::ui::Image>(iconImage)) {
        image->SetSprite(avatarSprite != platform::ui::NoSprite ? avatarSprite : defaultIconSprite);
    }
}

void UIAvatarView::SetFrame(platform::ui::SpriteId avatarFrame)
{
    if (auto* image = Part<platform::ui::Image>(frameImage)) {
        image->SetSprite(avatarFrame != platform::ui::NoSprite ? avatarFrame : defaultFrameSprite);
    }
}

void UIAvatarView::SetName(const std::string& name)
{
    if (auto* label = Part<platform::ui::Text>(playerNameText)) {
        label->SetText(name);
    }
}

void UIAvatarView::SetActive(bool isActive)
{
    if (auto* toggle = Part<platform::ui::Toggle>(onlineToggle)) {
        toggle->SetIsOn(isActive);
    }
}

void UIAvatarView::Setup(std::shared_ptr<const UIAvatarModel> model)
{
    model_ = std::move(model);
    // The pictures and name then stay as they were, though Model() already returns null.
    if (model_ == nullptr) {
        return;
    }
    if (auto* image = Part<platform::ui::Image>(colorImage)) {
        image->SetColor(model_->Color);
    }
    SetIcon(model_->AvatarIcon);
    SetFrame(model_->AvatarFrame);
    if (auto* label = Part<platform::ui::Text>(playerNameText)) {
        label->SetText(model_->GetPlayerName());
        if (isNameColored) {
            label->SetColor(model_->Color);
        }
    }
}

void UIAvatarView::RemapReferences(const platform::ui::CloneMap& map)
{
    // A new part reference has to be added to this list, or a copied chip would keep pointing at
    // the original's object.
    for (auto* ref : {&onlineToggle, &frameImage, &iconImage, &playerNameText, &colorImage}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui

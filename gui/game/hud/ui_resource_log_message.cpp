/*
 * Shows one log message at a time, either a player's gained cards or an achievement. Initialize
 * must run first, as it makes the card pool, and SetupResources must have supplied the pictures
 * that Show looks up by resource id. Show borrows cards from the pool and remembers them in a
 * list; the inherited timer later starts the hide, and its completion returns the cards and
 * reports back to the caller.
 */
#include "gui/game/hud/ui_resource_log_message.hpp"

#include <algorithm>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_card_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui::hud {

namespace {

template <class T> T* Part(const platform::ui::NodeRef& ref)
{
    platform::ui::Node* node = ref.Get();
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

void Reveal(const platform::ui::NodeRef& ref, bool shown)
{
    if (platform::ui::Node* node = ref.Get()) {
        node->SetActive(shown);
    }
}

} // namespace

void UIResourceLogMessageCardView::Setup(platform::ui::SpriteId icon, platform::ui::SpriteId cover, std::int32_t count)
{
    if (auto* card = Part<UICardView>(cardView)) {
        card->SetSprite(icon);
        card->SetCover(cover);
    }
    if (auto* badge = Part<InfoCounterView>(counter)) {
        badge->SetCounter(count);
    }
}

void UIResourceLogMessageCardView::RemapReferences(const platform::ui::CloneMap& map)
{
    cardView = Remap(cardView, map);
    counter = Remap(counter, map);
}

// Only the wired references and the showing time are copied. A clone starts without completion,
// resource pictures, pool or cards in use, so it needs its own Initialize and SetupResources.
UIResourceLogMessage::UIResourceLogMessage(const UIResourceLogMessage& other)
    : UITimedView(other), avatarView(other.avatarView), cardTemplate(other.cardTemplate), cardsRoot(other.cardsRoot),
      additionalIcon(other.additionalIcon), recievedText(other.recievedText), playerNameText(other.playerNameText),
      achievementText(other.achievementText), parking(other.parking),
      showTimeInMilliseconds(other.showTimeInMilliseconds)
{
}

void UIResourceLogMessage::Initialize(std::function<void()> onComplete)
{
    onComplete_ = std::move(onComplete);
    // The pool is made once; a repeated call only replaces the completion and deactivates the box
    // again. Without a template or a parking place there is no pool, and Show then logs and skips
    // each gained resource.
    if (cardsPool_ == nullptr && cardTemplate && parking) {
        cardsPool_ = std::make_unique<board::SceneObjectPool<UIResourceLogMessageCardView>>();
        cardsPool_->Initialize(*cardTemplate.Get(), *parking.Get());
    }
    SetActive(false);
}

void UIResourceLogMessage::SetupResources(const std::vector<UIGameHudResourceModel>& models)
{
    for (const auto& model : models) {
        resourceModels_[model.Id] = model;
    }
}

int UIResourceLogMessage::Columns() const
{
    const auto* grid = Part<platform::ui::GridLayoutGroup>(cardsRoot);
    return grid != nullptr ? grid->columns : 0;
}

void UIResourceLogMessage::Show(const ResourceLogMessageModel& model)
{
    if (auto* avatar = Part<UIAvatarView>(avatarView)) {
        avatar->Setup(model.Player);
    }
    if (auto* grid = Part<platform::ui::GridLayoutGroup>(cardsRoot)) {
        // Two resources give two columns, five give three and so a second row, and an empty list
        // still gives one.
        grid->columns = std::max(1, std::min(MaxCardsInRow, static_cast<int>(model.Resources.size())));
    }
    // The absence of an icon is what marks a gain; a message that has one is shown as an
    // achievement and its resources are ignored.
    const bool gain = model.Icon == platform::ui::NoSprite;
    Reveal(recievedText, gain);
    Reveal(playerNameText, gain);
    Reveal(cardsRoot, gain);
    Reveal(achievementText, !gain);
    Reveal(additionalIcon, !gain);
    if (gain) {
        for (const auto& entry : model.Resources) {
            const auto found = resourceModels_.find(entry.ResourceId);
            if (found == resourceModels_.end() || cardsPool_ == nullptr) {
                app::LogUtility::LogError("Cann't find resource sprite: " + entry.ResourceId.ToString(),
                                          app::ToString(app::LogGroupType::Mediator));
                continue;
            }
            UIResourceLogMessageCardView& card = cardsPool_->Get();
            card.Owner().SetParent(*cardsRoot.Get(), false);
            // A pooled card may come back from an earlier message, so it is moved to the end to
            // keep the cards in the order of the model's resources.
            card.Owner().SetAsLastSibling();
            card.Setup(found->second.CardSprite, found->second.CardCover, entry.Amount);
            usedCards_.push_back(&card);
        }
    } else {
        if (auto* text = Part<platform::ui::Text>(achievementText)) {
            text->SetText(model.Text);
        }
        if (auto* image = Part<platform::ui::Image>(additionalIcon)) {
            image->SetSprite(model.Icon);
        }
    }
    UIView::Show({}, false);
}

void UIResourceLogMessage::OnHideCompleted()
{
    UIView::OnHideCompleted();
    // The cards go back before the completion runs, because that may show the next message at
    // once, and its new cards would otherwise be released with the old ones.
    for (UIResourceLogMessageCardView* card : usedCards_) {
        cardsPool_->Release(*card);
    }
    usedCards_.clear();
    if (onComplete_) {
        onComplete_();
    }
}

void UIResourceLogMessage::RemapReferences(const platform::ui::CloneMap& map)
{
    UIView::RemapReferences(map);
    for (auto* ref : {&avatarView, &cardTemplate, &cardsRoot, &additionalIcon, &recievedText, &playerNameText,
                      &achievementText, &parking}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui::hud

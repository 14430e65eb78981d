#pragma once
// The box of the HUD's log: one message at a time, a player's gained cards in a grid of at most three columns or an
// achievement's picture and text, shown for its showing time of frame time and then hidden. Every finished hide
// calls the completion, which shows the next queued message. The wait belongs to one showing.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/widgets/ui_game_hud_resource_model.hpp"
#include "gui/game/hud/resource_log_message_model.hpp"
#include "gui/game/hud/ui_timed_view.hpp"

namespace gui::hud {

// One gained card of a message, with its count.
class UIResourceLogMessageCardView final : public platform::ui::Cloneable<UIResourceLogMessageCardView>
{
  public:
    platform::ui::NodeRef cardView; // an object with a UICardView
    platform::ui::NodeRef counter;  // an object with an InfoCounterView

    void Setup(platform::ui::SpriteId icon, platform::ui::SpriteId cover, std::int32_t count);
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

class UIResourceLogMessage final : public UITimedView
{
  public:
    static constexpr int MaxCardsInRow = 3;

    using UITimedView::UITimedView;
    UIResourceLogMessage(const UIResourceLogMessage& other);

    platform::ui::NodeRef avatarView;      // an object with a UIAvatarView
    platform::ui::NodeRef cardTemplate;    // an object with a UIResourceLogMessageCardView, kept inactive
    platform::ui::NodeRef cardsRoot;       // an object with a GridLayoutGroup
    platform::ui::NodeRef additionalIcon;  // an object with an Image
    platform::ui::NodeRef recievedText;    // the caption of a gain
    platform::ui::NodeRef playerNameText;  // the name caption of a gain
    platform::ui::NodeRef achievementText; // an object with a Text
    platform::ui::NodeRef parking;         // where unused cards wait, inactive
    int showTimeInMilliseconds = 3000;

    void Initialize(std::function<void()> onComplete);
    using UIView::Initialize;
    void SetupResources(const std::vector<UIGameHudResourceModel>& models);
    void SetupCommodities(const std::vector<UIGameHudResourceModel>& models) { SetupResources(models); }
    void Show(const ResourceLogMessageModel& model);
    using UIView::Show;

    std::size_t UsedCards() const { return usedCards_.size(); }
    int Columns() const;

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIResourceLogMessage>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    double ShowingSeconds() const override { return showTimeInMilliseconds / 1000.0; }
    void OnHideCompleted() override;

  private:
    std::function<void()> onComplete_;
    std::map<contract::Guid, UIGameHudResourceModel> resourceModels_;
    std::unique_ptr<board::SceneObjectPool<UIResourceLogMessageCardView>> cardsPool_;
    std::vector<UIResourceLogMessageCardView*> usedCards_;
};

} // namespace gui::hud

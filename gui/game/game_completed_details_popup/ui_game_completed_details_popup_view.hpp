/*
 * Declares the interface through which the details table is filled and the view that implements
 * it. SetupResources comes first and fixes the columns for header and rows alike; DisplayDetails
 * then borrows views from four pools and notes them in lists, which OnHideCompleted empties. A
 * clone starts with only what the template was built with, and RemapReferences turns its caption
 * references to its own nodes.
 */
#pragma once
// The details table's view: a header of column glyphs and captions, the avatar column with a chip per player and
// the rows of numbers beside it, with a separator line between players in each column. Chips, rows and lines are
// pooled and go back to their pools when the popup has hidden.
#include <memory>
#include <vector>

#include "app/storage/user_models.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/game/game_completed_details_popup/game_completed_details_player_view.hpp"
#include "gui/game/game_completed_details_popup/game_completed_details_popup_types.hpp"
#include "gui/game/game_completed_details_popup/game_completed_player_scores.hpp"
#include "gui/game/game_completed_popup/podium_crown_config_data.hpp"
#include "gui/game/stats/player_game_complete_stats_model.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/image.hpp"

namespace gui {

class IUIGameCompletedDetailsPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // Once, before the first showing: the collected-resource columns.
    virtual void SetupResources(const std::vector<ResourceColumn>& columns) = 0;
    // user may be null.
    virtual void DisplayDetails(const std::vector<stats::PlayerGameCompleteStatsModel>& models,
                                const std::shared_ptr<const app::UserProfileModel>& userProfileModel) = 0;
};

class UIGameCompletedDetailsPopupView final : public UIFullScreenPopupView,
                                              public virtual IUIGameCompletedDetailsPopupView
{
  public:
    UIGameCompletedDetailsPopupView(UIAnimationProvider& animations, PodiumCrownConfigData crowns)
        : UIFullScreenPopupView(animations), config_(std::move(crowns))
    {
    }
    // Copies only what BuildTemplate sets. The columns, the subscriptions, the pools and the lists
    // of borrowed views belong to one instance and start empty; Initialize, SetupResources and
    // DisplayDetails fill them.
    UIGameCompletedDetailsPopupView(const UIGameCompletedDetailsPopupView& other)
        : UIFullScreenPopupView(other), config_(other.config_), captions_(other.captions_)
    {
    }

    void SetupResources(const std::vector<ResourceColumn>& columns) override;
    void DisplayDetails(const std::vector<stats::PlayerGameCompleteStatsModel>& models,
                        const std::shared_ptr<const app::UserProfileModel>& userProfileModel) override;

    void Initialize() override;
    // Looked up on the owning node at each call, so a clone finds its own parts. The result is
    // dereferenced untested: the owner has to carry the ids component.
    const WidgetIds<GameCompletedDetailsPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<GameCompletedDetailsPopupWidget>>();
    }
    // In the order of the displayed models, and empty once the popup has hidden.
    const std::vector<GameCompletedDetailsPlayerView*>& Chips() const { return createdAvatars_; }
    const std::vector<GameCompletedPlayerScores*>& Rows() const { return createdScores_; }
    // Counts the lines of both columns: 4 players give 3 beside the avatars and 3 beside the
    // scores, so 6.
    std::size_t LineCount() const { return avatarLines_.size() + scoreLines_.size(); }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIGameCompletedDetailsPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf);

    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    void OnHideCompleted() override;

  private:
    void Fit(std::size_t resources);

    PodiumCrownConfigData config_;
    // One per statistic column, in column order, so an index here also finds the caption's key.
    // The resource columns have none.
    std::vector<platform::ui::NodeRef> captions_;
    // Kept because score rows are made later than SetupResources is called, and each new row needs
    // the full list.
    std::vector<ResourceColumn> resources_;
    platform::events::SubscriptionList handlers_;
    widgets::UIViewPool<GameCompletedDetailsPlayerView> playerAvatarsPool_;
    widgets::UIViewPool<GameCompletedPlayerScores> playerScoresPool_;
    widgets::UIViewPool<platform::ui::Image> avatarLinePool_, scoreLinePool_;
    // Borrowed from the pools, not owned; the pointers are dropped when the views are released.
    std::vector<GameCompletedDetailsPlayerView*> createdAvatars_;
    std::vector<GameCompletedPlayerScores*> createdScores_;
    std::vector<platform::ui::Image*> avatarLines_, scoreLines_;
};

} // namespace gui

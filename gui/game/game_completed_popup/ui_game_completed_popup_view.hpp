/*
 * Splits the summary into an interface for the mediator and the component that implements it. The
 * mediator pushes data in through DisplaySummary and StartRematchTimer and hears about clicks
 * through three events. The component is made by cloning a template: a clone takes over the
 * settings only and gets its texts, click handlers and chip pool in Initialize, which has to run
 * before any data is shown.
 */
#pragma once
// The end-of-game summary's view: a podium of up to four chips in the order given, the outcome as the title, and
// the details, home and rematch buttons, the rematch one usable while its countdown runs (on real time, so a
// paused game does not stop it).
#include <memory>
#include <string>
#include <vector>

#include "app/storage/user_models.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/game/game_completed_popup/game_completed_popup_types.hpp"
#include "gui/game/game_completed_popup/game_completed_summary_player_view.hpp"
#include "gui/game/game_completed_popup/podium_crown_config_data.hpp"
#include "gui/game/stats/player_game_complete_stats_summary_model.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/tween/tween.hpp"

namespace gui {

class IUIGameCompletedPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& ShowDetails() = 0;
    virtual platform::events::Event<>& ShowMenu() = 0;
    virtual platform::events::Event<>& PlayAgain() = 0;
    // user may be null.
    virtual void DisplaySummary(const std::vector<stats::PlayerGameCompleteStatsSummaryModel>& datas,
                                const std::shared_ptr<const app::UserProfileModel>& userProfileModel) = 0;
    virtual void StartRematchTimer() = 0;
};

class UIGameCompletedPopupView final : public UIFullScreenPopupView, public virtual IUIGameCompletedPopupView
{
  public:
    static constexpr int DefaultRematchTimeLeft = 30;

    UIGameCompletedPopupView(UIAnimationProvider& animations, platform::tween::TweenManager& tweens,
                             PodiumCrownConfigData crowns)
        : UIFullScreenPopupView(animations), tweens_(&tweens), config_(std::move(crowns))
    {
    }
    // Copies just what a template hands on: the tweens, the crowns and the countdown length.
    // Events, subscriptions, chips, pool and tween start empty, because click handlers capture the
    // instance they were made for and the chips belong to its own podium.
    UIGameCompletedPopupView(const UIGameCompletedPopupView& other)
        : UIFullScreenPopupView(other), tweens_(other.tweens_), config_(other.config_),
          rematchTimeLeft_(other.rematchTimeLeft_)
    {
    }

    platform::events::Event<>& ShowDetails() override { return showDetails_; }
    platform::events::Event<>& ShowMenu() override { return showMenu_; }
    platform::events::Event<>& PlayAgain() override { return playAgain_; }
    // The three Invoke methods share one signature, so Initialize can list them in a table beside
    // their buttons.
    void ShowDetailsInvoke() { showDetails_.Raise(); }
    void ShowMenuInvoke() { showMenu_.Raise(); }
    void PlayAgainInvoke() { playAgain_.Raise(); }

    void DisplaySummary(const std::vector<stats::PlayerGameCompleteStatsSummaryModel>& datas,
                        const std::shared_ptr<const app::UserProfileModel>& userProfileModel) override;
    void StartRematchTimer() override;

    void Initialize() override;
    // Looked up on the view's own node at each call, so a clone reaches its own widgets and not
    // the template's. The result is dereferenced unchecked: the node must carry the id table.
    const WidgetIds<GameCompletedPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<GameCompletedPopupWidget>>();
    }
    const std::vector<GameCompletedSummaryPlayerView*>& Chips() const { return createdAvatars_; }
    // 0 before the first countdown; hiding the view stops the count but leaves the last value
    // here.
    int SecondsLeft() const { return currentTimer_; }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIGameCompletedPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::tween::TweenManager& tweens,
                                                             const PictureSource& pictureOf);

  protected:
    void OnShowStarted() override;
    void OnHideCompleted() override;

  private:
    void ShowTimer();

    platform::tween::TweenManager* tweens_;
    PodiumCrownConfigData config_;
    // Length of a full countdown in seconds. Only currentTimer_ is counted down, so each start
    // finds this value unchanged.
    int rematchTimeLeft_ = DefaultRematchTimeLeft;
    // Read once in Initialize; a later change of language does not reach it until that runs again.
    std::string timerFormat_;
    platform::events::Event<> showDetails_, showMenu_, playAgain_;
    platform::events::SubscriptionList clicks_;
    // Chips on loan from playerAvatarPool_, in podium order, until OnHideCompleted gives them
    // back.
    std::vector<GameCompletedSummaryPlayerView*> createdAvatars_;
    widgets::UIViewPool<GameCompletedSummaryPlayerView> playerAvatarPool_;
    platform::tween::TweenPtr countdownTween_;
    int currentTimer_ = 0;
};

} // namespace gui

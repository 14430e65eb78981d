#pragma once
// The my-games list's view: the title with the number of games, one entry per game with its players' chips and
// victory points, its time per turn and the time left in the active or waiting colours, and the history button.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_select_game_popup_view.hpp"
#include "gui/meta/my_games_popup/my_games_popup_types.hpp"
#include "gui/meta/my_games_popup/ui_my_game_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIMyGamesPopupView : public virtual IUISelectGamePopupView
{
  public:
    virtual platform::events::Event<>& GameListRequired() = 0;
    virtual platform::events::Event<>& HistoryPressed() = 0;
    virtual void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second) = 0;
};

class UIMyGamesPopupView final : public UISelectGamePopupView<UIMyGameView, UIMyGamePlayerView>,
                                 public virtual IUIMyGamesPopupView
{
  public:
    using UISelectGamePopupView::UISelectGamePopupView;
    UIMyGamesPopupView(const UIMyGamesPopupView& other) : UISelectGamePopupView(other) {}

    platform::events::Event<>& GameListRequired() override { return listRequired_; }
    platform::events::Event<>& HistoryPressed() override { return history_; }

    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second) override;
    void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games) override;

    const WidgetIds<MyGamesWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<MyGamesWidget>>(); }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMyGamesPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  protected:
    void InitializeControls() override;
    void GetGameList() override;
    void ReleaseGames() override;
    void SetupGameView(UIMyGameView& entry) override;

  private:
    platform::events::Event<> listRequired_, history_;
    std::array<std::string, 4> postfixes_{"d", "h", "m", "s"};
    platform::events::SubscriptionList handlers_;
};

} // namespace gui

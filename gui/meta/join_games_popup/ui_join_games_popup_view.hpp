#pragma once
// The open-lobby list's view: the live and daily toggles, a field for an invite code with its join button, and one
// entry per open lobby with its players' chips and a join button. The list is asked for once the view has shown.
#include <memory>
#include <string>
#include <vector>

#include "contract/hub/hub_types.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_select_game_popup_view.hpp"
#include "gui/meta/join_games_popup/join_games_popup_types.hpp"
#include "gui/meta/join_games_popup/ui_join_game_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIJoinGamesPopupView : public virtual IUISelectGamePopupView
{
  public:
    virtual platform::events::Event<contract::GameType>& GameListRequired() = 0;
    virtual platform::events::Event<const std::string&>& JoinWithCode() = 0;

    // Live (or absent): Live on and Daily off and fixed; Daily: the other way round.
    virtual void Setup(contract::GameType gameType) = 0;
};

class UIJoinGamesPopupView final : public UISelectGamePopupView<UIJoinGameView, UIJoinGamePlayerView>,
                                   public virtual IUIJoinGamesPopupView
{
  public:
    using UISelectGamePopupView::UISelectGamePopupView;
    UIJoinGamesPopupView(const UIJoinGamesPopupView& other) : UISelectGamePopupView(other) {}

    platform::events::Event<contract::GameType>& GameListRequired() override { return listRequired_; }
    platform::events::Event<const std::string&>& JoinWithCode() override { return joinWithCode_; }

    void Setup(contract::GameType gameType) override;
    void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games) override;

    const WidgetIds<JoinGamesWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<JoinGamesWidget>>(); }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIJoinGamesPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  protected:
    void InitializeControls() override;
    void GetGameList() override;

  private:
    platform::events::Event<contract::GameType> listRequired_;
    platform::events::Event<const std::string&> joinWithCode_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui

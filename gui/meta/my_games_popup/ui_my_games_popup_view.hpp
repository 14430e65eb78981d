#pragma once
// The my-games list's view: the title with the number of games, one entry per game with its players' chips and
// victory points, its time per turn and the time left in the active or waiting colours, and the history button.
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/game_lists/lobby_game_list.hpp"
#include "gui/meta/my_games_popup/my_games_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIMyGamesPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& GameListRequired() = 0;
    virtual platform::events::Event<>& HistoryPressed() = 0;
    virtual platform::events::Event<const contract::Guid&>& GameSelected() = 0;

    virtual void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second) = 0;
    virtual void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games) = 0;
    virtual void AddPlayer(const contract::Guid& gameId, std::shared_ptr<UIGamePlayerAvatarModel> player) = 0;
    virtual void ReleaseGames() = 0;
};

class UIMyGamesPopupView final : public UIFullScreenPopupView, public virtual IUIMyGamesPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIMyGamesPopupView(const UIMyGamesPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& GameListRequired() override { return listRequired_; }
    platform::events::Event<>& HistoryPressed() override { return history_; }
    platform::events::Event<const contract::Guid&>& GameSelected() override { return selected_; }

    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second) override;
    void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games) override;
    void AddPlayer(const contract::Guid& gameId, std::shared_ptr<UIGamePlayerAvatarModel> player) override;
    void ReleaseGames() override;
    const LobbyGameList& List() const { return list_; }

    void Initialize() override;
    void OnShowCompleted() override;
    const WidgetIds<MyGamesWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<MyGamesWidget>>(); }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMyGamesPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<> listRequired_, history_;
    platform::events::Event<const contract::Guid&> selected_;
    std::array<std::string, 4> postfixes_{"d", "h", "m", "s"};
    LobbyGameList list_;
    bool initialized_ = false;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui

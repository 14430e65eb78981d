#pragma once
// A my-games entry: the base entry, with the points as reached of the target, and the time per turn and the time
// left in the active colours (the entry can be played) or the waiting ones (it cannot). Its player places show
// each player's victory points.
#include <memory>
#include <string>

#include "gui/framework/widgets/ui_select_game_player_view.hpp"
#include "gui/framework/widgets/ui_select_game_view.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

class UIMyGamePlayerView final : public UISelectGamePlayerView
{
  public:
    platform::ui::NodeRef victoryPointsText; // an object with a Text

    void Setup(std::shared_ptr<const UIGamePlayerAvatarModel> model) override;
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMyGamePlayerView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

class UIMyGameView final : public UISelectGameView<UIMyGamePlayerView>
{
  public:
    platform::ui::Color waitingColor, waitingBackgroundColor, activeColor, activeBackgroundColor;
    platform::ui::NodeRef timeBackground; // an object with an Image
    platform::ui::NodeRef timeIcon;       // an object with an Image; may be absent
    platform::ui::NodeRef countdown;      // an object with a UITimerReverse

    UIMyGameView() = default;
    UIMyGameView(const UIMyGameView& other) = default;

    void Setup(const BrimholtGameplay::Models::GameInfoModel& game, GameSelectedCallback onGameSelected) override;
    void SetupVictoryPoints(const BrimholtGameplay::Models::GameInfoModel& game) override;
    void SetActiveState();
    void SetWaitingState();
    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second);
    bool IsActive() const { return isActive_; }

    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIMyGameView>(*this); }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void SetState(platform::ui::Color color, platform::ui::Color background, bool interactable);

    bool isActive_ = false;
};

} // namespace gui

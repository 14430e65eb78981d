#pragma once
// A player's chip in the HUD's row: the avatar with the player's points and military power, the away look, and the
// marker of the player whose turn it is (that chip moves to the front of the row).
#include <memory>

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui::hud {

class UITopPanelPlayerView final : public UIAvatarView
{
  public:
    platform::ui::NodeRef scoreText;        // an object with a Text
    platform::ui::NodeRef strengthText;     // an object with a Text
    platform::ui::NodeRef selection;        // the current player's marker
    platform::ui::NodeRef onlineAvatarRoot; // shown while present
    platform::ui::NodeRef afkAvatarRoot;    // shown while away

    contract::Guid PlayerId() const { return model_ != nullptr ? model_->PlayerId : contract::Guid{}; }
    std::int32_t SafeHand() const { return model_ != nullptr ? model_->SafeHand : 0; }
    const std::shared_ptr<const UIGamePlayerAvatarModel>& AvatarModel() const { return avatar_; }
    bool IsSelected() const;
    bool IsAfk() const;

    void SetupPlayer(std::shared_ptr<const UIGamePlayerAvatarModel> model);
    void SetMilitaryPower(std::int32_t militaryPower);
    void SetVictoryPoints(std::int32_t victoryPoints);
    void SetAfk(bool isAfk);
    void Select(bool isSelected);

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UITopPanelPlayerView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> model_;
    std::shared_ptr<const UIGamePlayerAvatarModel> avatar_;
};

} // namespace gui::hud

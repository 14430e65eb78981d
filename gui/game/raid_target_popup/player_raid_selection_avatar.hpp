#pragma once
// An opponent's chip in the raid-target popup: the avatar, the hand against the safe hand ("5/7") and a highlight
// for the chosen one. The whole chip is its press target.
#include <functional>
#include <memory>

#include "contract/value/guid.hpp"
#include "engine/core/models/player/game_player_model.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"

namespace gui {

class PlayerRaidSelectionAvatar final : public UIAvatarView
{
  public:
    platform::ui::NodeRef cards;     // an object with a Text
    platform::ui::NodeRef selection; // the highlight

    // Keeps the highlight as it is.
    void Setup(std::shared_ptr<const UIAvatarModel> model, const BrimholtGameplay::Models::GamePlayerModel& player,
               std::function<void(const contract::Guid&)> onChangePlayer);
    // The press target's action: tells the callback, then highlights this chip.
    void OnChangePlayer();
    void Select();
    void UnSelect();

    bool IsSelected() const;
    const contract::Guid& PlayerId() const { return playerId_; }

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<PlayerRaidSelectionAvatar>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::function<void(const contract::Guid&)> onChangePlayer_;
    contract::Guid playerId_;
    bool hasPlayer_ = false;
};

} // namespace gui

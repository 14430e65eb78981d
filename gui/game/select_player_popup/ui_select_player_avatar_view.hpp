#pragma once
// One offered player of the player picker: his chip and name, the numbers the picker's parameters ask for, the
// selection ring, and the whole entry as its press target.
#include <functional>
#include <memory>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "gui/keys/dev_card_popup_payloads.hpp"
#include "platform/events/subscription.hpp"

namespace gui {

class UISelectPlayerAvatarView final : public UIAvatarView
{
  public:
    static constexpr platform::ui::Vec2 Size{240, 320};

    platform::ui::NodeRef victoryPointsRoot, victoryPointsText;
    platform::ui::NodeRef militaryPowerRoot, militaryPowerText;
    platform::ui::NodeRef selection;

    UISelectPlayerAvatarView() = default;
    // A copy starts without the tap callback.
    UISelectPlayerAvatarView(const UISelectPlayerAvatarView& other)
        : UIAvatarView(other), victoryPointsRoot(other.victoryPointsRoot), victoryPointsText(other.victoryPointsText),
          militaryPowerRoot(other.militaryPowerRoot), militaryPowerText(other.militaryPowerText),
          selection(other.selection)
    {
    }

    void Setup(std::shared_ptr<const UIGamePlayerAvatarModel> avatar, session::UISelectPlayerParams parameters);
    void SetSelected(bool isSelected);
    bool IsSelected() const;
    const contract::Guid& PlayerId() const { return playerId_; }
    // The entry's tap calls it; a copy made from the template calls it once.
    void Wire(std::function<void(UISelectPlayerAvatarView&)> onSelect);
    void OnSelect();

    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
    static std::unique_ptr<platform::ui::Node> BuildTemplate(const PictureSource& pictures);

  private:
    contract::Guid playerId_;
    std::function<void(UISelectPlayerAvatarView&)> onSelect_;
    platform::events::Subscription click_;
};

} // namespace gui

#pragma once
// A player chip of a history row: the avatar chip with one crown per placement; crown 0 is never lit.
#include <memory>
#include <vector>

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/meta/player_profile_history_popup/player_profile_history_popup_types.hpp"

namespace gui {

class UIPlayerProfileHistoryPlayerView final : public UIAvatarView
{
  public:
    std::vector<platform::ui::NodeRef> crowns; // indexed by placement

    // Lights the crown of the placement when it has one above 0, shows the chip and fills it.
    void SetupPlayer(std::shared_ptr<const UIPlayerProfileHistoryPlayerModel> player);
    void Hide();
    // The crown lit, or none.
    std::optional<std::size_t> LitCrown() const;

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPlayerProfileHistoryPlayerView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui

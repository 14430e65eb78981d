#pragma once
// The raid-target popup: which of several opponents next to a tile my raid takes from. It answers with
// PlayerRaidSelectConfirmationCmd.
#include "app/views/view_key.hpp"
#include "contract/value/guid.hpp"
#include "engine/core/models/player/game_player_model.hpp"

#include <memory>
#include <vector>

namespace gui {

struct PlayerRaidSelectionInfo
{
    contract::Guid CurrentPlayerId;
    contract::Guid HexId;
    std::vector<std::shared_ptr<BrimholtGameplay::Models::GamePlayerModel>> Players; // in player order
};

class IUIPlayerRaidSelectionMediator : public app::views::ViewKey<PlayerRaidSelectionInfo>
{
  public:
    static constexpr std::string_view ViewName = "UIPlayerRaidSelectionView";
    virtual ~IUIPlayerRaidSelectionMediator() = default;
};

} // namespace gui

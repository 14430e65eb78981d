#pragma once
// The History tab's parts, the model of one player chip of a row, and the row's date text.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "contract/value/date_time.hpp"
#include "engine/core/models/player/game_player_model.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"

namespace gui {

enum class PlayerProfileHistoryWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    General,
    Maps,
    History,
    Settings,
    List,
    RowTemplate,
    Empty,
};

// A chip of a history row: a placeholder player (no id, no name) with the place it finished in.
class UIPlayerProfileHistoryPlayerModel final : public UIAvatarModel
{
  public:
    UIPlayerProfileHistoryPlayerModel(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player,
                                      std::int32_t placement)
        : PlayerPlacement(placement), player_(std::move(player))
    {
    }

    std::int32_t PlayerPlacement = 0;

    contract::Guid ColorId() const override { return player_->ColorId; }
    contract::Guid PlayerId() const override { return player_->PlayerId; }
    std::string GetPlayerName() const override { return player_->PlayerName; }

  private:
    std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player_;
};

// The local calendar day of a moment, shifted by the zone's offset, written by a pattern with the named fields
// {day}, {month} and {year} (fmt syntax); a pattern that does not format gives the ISO date.
std::string HistoryDate(contract::DateTime finishedAt, std::chrono::minutes zoneOffset, const std::string& pattern);

} // namespace gui

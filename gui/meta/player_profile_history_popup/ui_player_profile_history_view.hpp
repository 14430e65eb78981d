#pragma once
// One row of the History tab: the game's name, date and number of turns, and as many player chips as the row has
// places for.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "contract/history/history_records.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_player_view.hpp"

namespace gui {

class UIPlayerProfileHistoryView final : public platform::ui::Cloneable<UIPlayerProfileHistoryView>
{
  public:
    platform::ui::NodeRef gameName, date, turns; // objects with a Text
    std::vector<platform::ui::NodeRef> players;  // objects with a UIPlayerProfileHistoryPlayerView

    void Setup(const contract::PlayerGameHistoryDto& game, const std::string& dateText);
    // Fills the next free chip; false when every chip is taken.
    bool AddPlayer(std::shared_ptr<const UIPlayerProfileHistoryPlayerModel> player);
    void ResetPlayers();
    std::int32_t PlayersCount() const { return count_; }
    UIPlayerProfileHistoryPlayerView& Player(std::size_t index) const;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::int32_t count_ = 0;
};

} // namespace gui

#pragma once
// One entry of a game list: the ranked star and text, the map's name, the victory points, the time per turn, a row
// of player slots and the select button; a my-games entry also shows the time left of the turn in the active or
// waiting colours, and only an active one can be selected. Built by GameEntrySetup. These are the list bases the
// two lists stand on until the shared game-list bases replace them.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/models/models.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class LobbyGameEntryView final : public platform::ui::Cloneable<LobbyGameEntryView>
{
  public:
    static constexpr std::size_t SlotCount = 4;
    using Selected = std::function<void(const contract::Guid& gameId)>;

    platform::ui::NodeRef rankedStar, rankedText, mapName, victoryPoints, timeText, select; // objects with a Text
    platform::ui::NodeRef countdown;                    // a UITimerReverse (my games only)
    std::array<platform::ui::NodeRef, SlotCount> slots; // each with a UIAvatarView, its first child the empty panel
    bool isMyGame = false;

    LobbyGameEntryView() = default;
    LobbyGameEntryView(const LobbyGameEntryView& other);

    const contract::Guid& GameId() const { return game_.GameId; }
    void Setup(const BrimholtGameplay::Models::GameInfoModel& game, Selected onSelected);
    // Into the first empty slot; false when every slot is taken.
    bool AddPlayer(std::shared_ptr<UIGamePlayerAvatarModel> player);
    std::size_t PlayerCount() const;
    bool IsSelectable() const;
    void SetupTimeLocalization(std::string day, std::string hour, std::string minute, std::string second);
    void Release();

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    BrimholtGameplay::Models::GameInfoModel game_;
    Selected onSelected_;
    platform::events::Subscription click_;
    std::array<std::shared_ptr<UIGamePlayerAvatarModel>, SlotCount> players_{};
};

// The entry's layout; its object gets the LobbyGameEntryView.
WidgetSetup GameEntrySetup(bool isMyGame);
inline constexpr Vec2 GameEntrySize{1640, 150};

} // namespace gui

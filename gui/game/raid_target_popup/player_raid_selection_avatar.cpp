/*
 * Extends the avatar chip with a hand count, a highlight and a press action. Setup stores the
 * player's id and the callback; a press reports that id and then lights the chip. Chips know
 * nothing of each other, so clearing an earlier highlight is up to their user.
 */
#include "gui/game/raid_target_popup/player_raid_selection_avatar.hpp"

#include <string>

#include "platform/ui/node.hpp"
#include "platform/ui/text.hpp"

namespace gui {

void PlayerRaidSelectionAvatar::Setup(std::shared_ptr<const UIAvatarModel> model,
                                      const BrimholtGameplay::Models::GamePlayerModel& player,
                                      std::function<void(const contract::Guid&)> onChangePlayer)
{
    onChangePlayer_ = std::move(onChangePlayer);
    playerId_ = player.PlayerId;
    hasPlayer_ = true;
    // Sums all resource kinds without a cap: amounts of 3, 2 and 4 with a safe hand of 7 read
    // "9/7".
    std::int64_t held = 0;
    for (const auto& resource : player.Resources) {
        held += resource.Amount;
    }
    if (auto* node = cards.Get()) {
        node->GetComponent<platform::ui::Text>()->SetText(std::to_string(held) + "/" + std::to_string(player.SafeHand));
    }
    UIAvatarView::Setup(std::move(model));
}

void PlayerRaidSelectionAvatar::OnChangePlayer()
{
    if (hasPlayer_ && onChangePlayer_) {
        onChangePlayer_(playerId_);
    }
    // Comes after the callback, so a callback that clears every highlight still leaves this chip
    // lit.
    Select();
}

void PlayerRaidSelectionAvatar::Select()
{
    if (auto* node = selection.Get()) {
        node->SetActive(true);
    }
}

void PlayerRaidSelectionAvatar::UnSelect()
{
    if (auto* node = selection.Get()) {
        node->SetActive(false);
    }
}

bool PlayerRaidSelectionAvatar::IsSelected() const
{
    const auto* node = selection.Get();
    return node != nullptr && node->ActiveSelf();
}

void PlayerRaidSelectionAvatar::RemapReferences(const platform::ui::CloneMap& map)
{
    UIAvatarView::RemapReferences(map);
    cards = Remap(cards, map);
    selection = Remap(selection, map);
}

} // namespace gui

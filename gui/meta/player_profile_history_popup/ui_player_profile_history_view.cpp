/*
 * Fills one History row and its player chips with a finished game's data. Setup empties the row
 * and writes its three texts, then each AddPlayer call takes the next place, with count_ serving
 * both as the number of chips in use and as the index of the next one. Player turns a place into
 * its chip view and throws when there is none. The remap methods point a copied row at its own
 * nodes instead of the source's.
 */
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_view.hpp"

#include <stdexcept>

#include "gui/meta/profile/profile_widgets.hpp"

namespace gui {

// Every crown is switched off first because a reused chip may still show the last player's. The
// placement is the crown's index: with four crowns, 1 to 3 light one, while 0, negative values and
// 4 or more light none. The player must not be null.
void UIPlayerProfileHistoryPlayerView::SetupPlayer(std::shared_ptr<const UIPlayerProfileHistoryPlayerModel> player)
{
    for (const auto& crown : crowns) {
        if (platform::ui::Node* node = crown.Get()) {
            node->SetActive(false);
        }
    }
    const std::int32_t placement = player->PlayerPlacement;
    if (placement > 0 && static_cast<std::size_t>(placement) < crowns.size()) {
        if (platform::ui::Node* node = crowns[static_cast<std::size_t>(placement)].Get()) {
            node->SetActive(true);
        }
    }
    Owner().SetActive(true);
    Setup(std::move(player));
}

void UIPlayerProfileHistoryPlayerView::Hide()
{
    Owner().SetActive(false);
}

std::optional<std::size_t> UIPlayerProfileHistoryPlayerView::LitCrown() const
{
    for (std::size_t i = 0; i < crowns.size(); ++i) {
        if (const platform::ui::Node* node = crowns[i].Get(); node != nullptr && node->ActiveSelf()) {
            return i;
        }
    }
    return std::nullopt;
}

void UIPlayerProfileHistoryPlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIAvatarView::RemapReferences(map);
    for (auto& crown : crowns) {
        crown = Remap(crown, map);
    }
}

void UIPlayerProfileHistoryView::Setup(const contract::PlayerGameHistoryDto& game, const std::string& dateText)
{
    ResetPlayers();
    profile::SetText(gameName, game.GameName);
    profile::SetText(date, dateText);
    profile::SetText(turns, std::to_string(game.Turns));
}

bool UIPlayerProfileHistoryView::AddPlayer(std::shared_ptr<const UIPlayerProfileHistoryPlayerModel> player)
{
    if (static_cast<std::size_t>(count_) >= players.size()) {
        return false;
    }
    // The count rises only after the chip is filled, so a throw from Player leaves it unchanged.
    Player(static_cast<std::size_t>(count_)).SetupPlayer(std::move(player));
    ++count_;
    return true;
}

void UIPlayerProfileHistoryView::ResetPlayers()
{
    // Covers the places beyond count_ too, so chips that were never filled are hidden as well.
    for (std::size_t i = 0; i < players.size(); ++i) {
        Player(i).Hide();
    }
    count_ = 0;
}

UIPlayerProfileHistoryPlayerView& UIPlayerProfileHistoryView::Player(std::size_t index) const
{
    platform::ui::Node* node = index < players.size() ? players[index].Get() : nullptr;
    auto* view = node != nullptr ? node->GetComponent<UIPlayerProfileHistoryPlayerView>() : nullptr;
    if (view == nullptr) {
        throw std::logic_error("A history row has no player view " + std::to_string(index));
    }
    return *view;
}

void UIPlayerProfileHistoryView::RemapReferences(const platform::ui::CloneMap& map)
{
    gameName = Remap(gameName, map);
    date = Remap(date, map);
    turns = Remap(turns, map);
    for (auto& player : players) {
        player = Remap(player, map);
    }
}

} // namespace gui

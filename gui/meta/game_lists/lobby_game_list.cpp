/*
 * Shows one entry per game and recycles the entries: SetLobbies first sends the shown ones to the
 * pool, then takes entries back from it and clones the template only when the pool is empty. Setup
 * has to run first; without rows or a template SetLobbies just leaves the list empty.
 */
#include "gui/meta/game_lists/lobby_game_list.hpp"

namespace gui {

void LobbyGameList::Setup(platform::ui::Node& rows, const platform::ui::Node& entryTemplate)
{
    rows_ = rows.Ref();
    // Only the address is kept, so the template must outlive the list's later SetLobbies calls.
    template_ = &entryTemplate;
}

void LobbyGameList::SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games,
                               LobbyGameEntryView::Selected onSelected,
                               const std::function<void(LobbyGameEntryView&)>& prepare)
{
    ReleaseGames();
    platform::ui::Node* rows = rows_.Get();
    if (rows == nullptr || template_ == nullptr) {
        return;
    }
    for (const auto& game : games) {
        LobbyGameEntryView* entry = nullptr;
        if (!pool_.empty()) {
            entry = pool_.back();
            pool_.pop_back();
        } else {
            platform::ui::Node& made = rows->AddChild(template_->Clone());
            entry = made.GetComponent<LobbyGameEntryView>();
            if (prepare) {
                prepare(*entry);
            }
        }
        entry->Owner().SetActive(true);
        // The pool hands out the entry released last, so this restores the order of games among
        // the siblings.
        entry->Owner().SetAsLastSibling();
        entry->Setup(game, onSelected);
        entries_.push_back(entry);
    }
}

bool LobbyGameList::AddPlayer(const contract::Guid& gameId, std::shared_ptr<UIGamePlayerAvatarModel> player)
{
    for (auto* entry : entries_) {
        if (entry->GameId() == gameId) {
            return entry->AddPlayer(std::move(player));
        }
    }
    return false;
}

void LobbyGameList::ReleaseGames()
{
    for (auto* entry : entries_) {
        entry->Release();
        entry->Owner().SetActive(false);
        pool_.push_back(entry);
    }
    entries_.clear();
}

} // namespace gui

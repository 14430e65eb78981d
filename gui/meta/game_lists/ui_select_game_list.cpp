/*
 * Keeps a list of selectable games on screen, made of entries that move between the shown list and
 * a pool. SetLobbies releases what is shown, then fills the list from the pool or by cloning the
 * template, in the order of games; AddPlayer reaches only entries shown at that moment.
 */
#include "gui/meta/game_lists/ui_select_game_list.hpp"

namespace gui {

void UISelectGameList::Setup(platform::ui::Node& rows, const platform::ui::Node& entryTemplate)
{
    rows_ = rows.Ref();
    template_ = &entryTemplate;
}

void UISelectGameList::SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games,
                                  UISelectGameView::Selected onSelected,
                                  const std::function<void(UISelectGameView&)>& prepare)
{
    ReleaseGames();
    platform::ui::Node* rows = rows_.Get();
    if (rows == nullptr || template_ == nullptr) {
        return;
    }
    for (const auto& game : games) {
        UISelectGameView* entry = nullptr;
        if (!pool_.empty()) {
            entry = pool_.back();
            pool_.pop_back();
        } else {
            platform::ui::Node& made = rows->AddChild(template_->Clone());
            entry = made.GetComponent<UISelectGameView>();
            // A pooled entry skips this, so what prepare does to an entry has to hold for later
            // games too.
            if (prepare) {
                prepare(*entry);
            }
        }
        entry->Owner().SetActive(true);
        entry->Owner().SetAsLastSibling();
        entry->Setup(game, onSelected);
        entries_.push_back(entry);
    }
}

bool UISelectGameList::AddPlayer(const contract::Guid& gameId, std::shared_ptr<UIGamePlayerAvatarModel> player)
{
    for (auto* entry : entries_) {
        if (entry->GameId() == gameId) {
            // The first match decides; false can also mean that the entry itself turned the player
            // down.
            return entry->AddPlayer(std::move(player));
        }
    }
    return false;
}

void UISelectGameList::ReleaseGames()
{
    for (auto* entry : entries_) {
        entry->Release();
        entry->Owner().SetActive(false);
        pool_.push_back(entry);
    }
    entries_.clear();
}

} // namespace gui

#pragma once
// The entries of a game list popup: made from the entry template under the list's rows and pooled, so that a list
// shown again reuses the entries of the last one. A chip for a game that is not shown, or for an entry whose slots
// are all taken, is dropped. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "gui/meta/game_lists/lobby_game_entry_view.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class LobbyGameList
{
  public:
    // rows: the parent the entries are stacked in; entryTemplate: an inactive entry to copy.
    void Setup(platform::ui::Node& rows, const platform::ui::Node& entryTemplate);

    // Replaces the shown entries; each new entry first goes through prepare.
    void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games,
                    LobbyGameEntryView::Selected onSelected,
                    const std::function<void(LobbyGameEntryView&)>& prepare = {});
    bool AddPlayer(const contract::Guid& gameId, std::shared_ptr<UIGamePlayerAvatarModel> player);
    void ReleaseGames();
    const std::vector<LobbyGameEntryView*>& Entries() const { return entries_; }
    // Entries ever made, shown or pooled.
    std::size_t MadeCount() const { return entries_.size() + pool_.size(); }

  private:
    platform::ui::NodeRef rows_;
    const platform::ui::Node* template_ = nullptr;
    std::vector<LobbyGameEntryView*> entries_, pool_;
};

} // namespace gui

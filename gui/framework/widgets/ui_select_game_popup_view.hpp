#pragma once
// The base of the full-screen lists of games: one pooled entry per game record, in order, the players added to the
// entry of their game, and the game picked raised as GameSelected. A concrete list says how its games are asked
// for (GetGameList), which happens each time the popup has finished showing, may add to what an entry shows
// (SetupGameView) and wires its own controls once (InitializeControls).
#include <memory>
#include <vector>

#include "engine/core/models/model_types.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widgets/ui_select_game_view.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"

namespace gui {

class IUISelectGamePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const contract::Guid&>& GameSelected() = 0;
    virtual void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games) = 0;
    // The caller's model is left as it is: the entry shows a copy with the list's placeholder frame.
    virtual void AddPlayer(const contract::Guid& gameId, const UIGamePlayerAvatarModel& player) = 0;
};

template <class TGameView, class TPlayerView>
class UISelectGamePopupView : public UIFullScreenPopupView, public virtual IUISelectGamePopupView
{
    static_assert(std::is_base_of_v<UISelectGameView<TPlayerView>, TGameView>);

  public:
    platform::ui::NodeRef entryTemplate; // an object with a TGameView
    platform::ui::NodeRef gamesRoot;     // the entries' container, laid out as a list
    std::vector<platform::ui::SpriteId> mockAvatarIcons;
    platform::ui::SpriteId mockAvatarFrame = platform::ui::NoSprite;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UISelectGamePopupView(const UISelectGamePopupView& other)
        : UIFullScreenPopupView(other), entryTemplate(other.entryTemplate), gamesRoot(other.gamesRoot),
          mockAvatarIcons(other.mockAvatarIcons), mockAvatarFrame(other.mockAvatarFrame),
          isGameListRequired_(other.isGameListRequired_)
    {
    }

    platform::events::Event<const contract::Guid&>& GameSelected() override { return gameSelected_; }

    void Initialize() override
    {
        UIFullScreenPopupView::Initialize();
        // A second call must neither drop the pool, whose entries stand under the root, nor wire the controls again.
        if (!gamesPool_.IsInitialized()) {
            gamesPool_.Initialize(*entryTemplate.Get(), *gamesRoot.Get(),
                                  [this](TGameView& entry) { entry.Initialize(Animations()); });
            InitializeControls();
        }
    }

    void SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games) override
    {
        ReleaseGames();
        for (const auto& game : games) {
            TGameView& entry = gamesPool_.Get();
            entry.Setup(game, [this](const contract::Guid& id) { OnGameSelected(id); });
            SetupGameView(entry);
            games_.push_back(&entry);
        }
    }

    void AddPlayer(const contract::Guid& gameId, const UIGamePlayerAvatarModel& player) override
    {
        for (TGameView* entry : games_) {
            if (entry->GameId == gameId) {
                auto shown = std::make_shared<UIGamePlayerAvatarModel>(player);
                shown->AvatarFrame = mockAvatarFrame;
                entry->AddPlayer(std::move(shown));
                return;
            }
        }
    }

    const std::vector<TGameView*>& Games() const { return games_; }
    std::size_t PooledCount() const { return gamesPool_.CountAll(); }

    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        UIFullScreenPopupView::RemapReferences(map);
        entryTemplate = Remap(entryTemplate, map);
        gamesRoot = Remap(gamesRoot, map);
    }

  protected:
    virtual void GetGameList() = 0;
    virtual void InitializeControls() {}
    virtual void ReleaseGames()
    {
        for (TGameView* entry : games_) {
            gamesPool_.Release(*entry);
        }
        games_.clear();
    }
    virtual void SetupGameView(TGameView& /*entry*/) {}

    void OnShowCompleted() override
    {
        UIFullScreenPopupView::OnShowCompleted();
        if (isGameListRequired_) {
            GetGameList();
        }
    }
    void OnGameSelected(const contract::Guid& id) { gameSelected_.Raise(id); }

  private:
    platform::events::Event<const contract::Guid&> gameSelected_;
    std::vector<TGameView*> games_;
    widgets::UIViewPool<TGameView> gamesPool_;
    bool isGameListRequired_ = true;
};

} // namespace gui

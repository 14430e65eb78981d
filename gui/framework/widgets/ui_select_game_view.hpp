#pragma once
// One entry of a list of games: the ranked star and "ranked" or "casual", the map's name, the victory-point target,
// the time per turn, and the player places, filled in order as players are added. Its select button hands the
// entry's game id to the list. The player-place type derives UISelectGamePlayerView.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "contract/codec/enum_names.hpp"
#include "engine/core/models/model_types.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/widgets/table_text.hpp"
#include "gui/framework/widgets/ui_select_game_player_view.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using GameSelectedCallback = std::function<void(const contract::Guid& gameId)>;

template <class T> class UISelectGameView : public platform::ui::Cloneable<UISelectGameView<T>>
{
    static_assert(std::is_base_of_v<UISelectGamePlayerView, T>);

  public:
    platform::ui::NodeRef star;
    platform::ui::NodeRef mapInfo; // objects with a Text from here on
    platform::ui::NodeRef mapName;
    std::vector<platform::ui::NodeRef> players; // objects with a T, in order
    platform::ui::NodeRef selectGameButton;     // an object with a Button; may be absent
    platform::ui::NodeRef victoryPointsText;
    platform::ui::NodeRef timeText;
    contract::Guid GameId;

    UISelectGameView() = default;
    UISelectGameView(const UISelectGameView& other)
        : platform::ui::Cloneable<UISelectGameView<T>>(other), star(other.star), mapInfo(other.mapInfo),
          mapName(other.mapName), players(other.players), selectGameButton(other.selectGameButton),
          victoryPointsText(other.victoryPointsText), timeText(other.timeText)
    {
    }
    ~UISelectGameView() override = default;

    // Once, when the entry is first made.
    void Initialize(UIAnimationProvider& animations)
    {
        if (platform::ui::Node* button = selectGameButton.Get()) {
            animations.SetupButton(*button);
            click_ = button->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { OnGameSelected(); });
        }
    }

    virtual void Setup(const BrimholtGameplay::Models::GameInfoModel& game, GameSelectedCallback onGameSelected)
    {
        onGameSelected_ = std::move(onGameSelected);
        GameId = game.GameId;
        if (platform::ui::Node* node = star.Get()) {
            node->SetActive(game.IsRanked);
        }
        SetText(mapInfo, MainMenuText(game.IsRanked ? "ranked" : "casual"));
        SetText(mapName, game.MapName);
        SetupVictoryPoints(game);
        SetupTime(game);
        for (auto& slot : players) {
            Slot(slot).SetEmpty();
        }
    }
    virtual void SetupVictoryPoints(const BrimholtGameplay::Models::GameInfoModel& game)
    {
        SetText(victoryPointsText, std::to_string(game.VictoryPoints));
    }
    virtual void SetupTime(const BrimholtGameplay::Models::GameInfoModel& game)
    {
        SetText(timeText, MainMenuText("turn_time_" + contract::enum_name_or_number(game.TimePerTurn)));
    }
    // The first free place takes the player; nothing when every place is taken.
    void AddPlayer(std::shared_ptr<const UIGamePlayerAvatarModel> player)
    {
        for (auto& slot : players) {
            if (Slot(slot).IsEmpty()) {
                Slot(slot).Setup(std::move(player));
                return;
            }
        }
    }
    void OnGameSelected()
    {
        if (onGameSelected_) {
            onGameSelected_(GameId);
        }
    }

    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        for (auto* ref : {&star, &mapInfo, &mapName, &selectGameButton, &victoryPointsText, &timeText}) {
            *ref = this->Remap(*ref, map);
        }
        for (auto& slot : players) {
            slot = this->Remap(slot, map);
        }
    }

  protected:
    static T& Slot(const platform::ui::NodeRef& ref) { return *ref.Get()->template GetComponent<T>(); }
    static void SetText(const platform::ui::NodeRef& ref, std::string text)
    {
        if (platform::ui::Node* node = ref.Get()) {
            node->GetComponent<platform::ui::Text>()->SetText(std::move(text));
        }
    }

  private:
    GameSelectedCallback onGameSelected_;
    platform::events::Subscription click_;
};

} // namespace gui

#pragma once
// An open lobby's entry and its player places: the list bases' as they are.
#include <memory>

#include "gui/framework/widgets/ui_select_game_player_view.hpp"
#include "gui/framework/widgets/ui_select_game_view.hpp"

namespace gui {

class UIJoinGamePlayerView final : public UISelectGamePlayerView
{
  public:
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIJoinGamePlayerView>(*this);
    }
};

class UIJoinGameView final : public UISelectGameView<UIJoinGamePlayerView>
{
  public:
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<UIJoinGameView>(*this); }
};

} // namespace gui

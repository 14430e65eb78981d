#pragma once
// Opening, closing and stacking of screens and popups by their mediator interface (the view key, which fixes the
// payload: app/views/view_key.hpp), on four layers, with the back key acting on the top of the popup back stack.
// Main thread only.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "app/views/view_key.hpp"
#include "app/views/view_payload.hpp"
#include "gui/framework/ui_mediator_interface.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_avatar_model.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class IUIViewManager
{
  public:
    virtual ~IUIViewManager() = default;

    // Once, at start-up (by the view service); the back key is read from then on.
    virtual void Initialize() = 0;

    // The layer's parent object; fails with std::out_of_range for a group without a layer (None).
    virtual platform::ui::Node& GetLayout(UIViewGroup group) = 0;

    // The mediator of the key, made on the first call and kept.
    template <app::views::ViewKeyType T> std::shared_ptr<T> GetView()
    {
        return std::static_pointer_cast<T>(GetViewByKey(typeid(T)));
    }
    template <app::views::ViewKeyType T> void ShowView(ViewCallback onComplete, typename T::PayloadType payload)
    {
        ShowViewByKey(typeid(T), std::move(onComplete), app::views::ViewPayload::For<T>(std::move(payload)), false);
    }
    template <app::views::ViewKeyWithoutPayload T> void ShowView(ViewCallback onComplete = {})
    {
        ShowView<T>(std::move(onComplete), app::views::NoPayload{});
    }
    template <app::views::ViewKeyType T> void ShowViewForced(typename T::PayloadType payload)
    {
        ShowViewByKey(typeid(T), {}, app::views::ViewPayload::For<T>(std::move(payload)), true);
    }
    template <app::views::ViewKeyWithoutPayload T> void ShowViewForced() { ShowViewForced<T>(app::views::NoPayload{}); }
    template <app::views::ViewKeyType T> void HideView(ViewCallback onComplete, bool forced)
    {
        HideViewByKey(typeid(T), std::move(onComplete), forced);
    }

    virtual void HideAllStackedViews(ViewCallback onComplete) = 0;
    virtual void Back() = 0;
    // Re-parents the object under the group's layer, keeping where it is on screen.
    virtual void AddViewToLayout(platform::ui::Node& transform, UIViewGroup group) = 0;

    // The same operations by key, for the view service.
    virtual std::shared_ptr<void> GetViewByKey(std::type_index key) = 0;
    virtual IUIMediator& GetMediatorByKey(std::type_index key) = 0;
    virtual void ShowViewByKey(std::type_index key, ViewCallback onComplete, app::views::ViewPayload payload,
                               bool forced) = 0;
    virtual void HideViewByKey(std::type_index key, ViewCallback onComplete, bool forced) = 0;
    // Whether a mediator was made for the key and is shown.
    virtual bool IsViewShownByKey(std::type_index key) const = 0;

    // The signed-in player's chip model, set by the main menu on every showing and read by the profile popups;
    // none before.
    virtual void SetMyPlayer(std::shared_ptr<const UIPlayerAvatarModel> model) = 0;
    virtual std::shared_ptr<const UIPlayerAvatarModel> MyPlayer() const = 0;

    // The chip models of the running game's players by player id, set by the HUD when a game's data arrives and read
    // by the in-game popups: the table is emptied, then filled in list order (a later model of an id wins).
    virtual void SetPlayers(const std::vector<std::shared_ptr<UIGamePlayerAvatarModel>>& players) = 0;
    // None for an id that is not cached.
    virtual std::shared_ptr<UIGamePlayerAvatarModel> GetPlayerById(const contract::Guid& playerId) const = 0;

    // The avatar pictures by avatar id.
    virtual UIViewManagerProvider& Avatars() = 0;
};

} // namespace gui

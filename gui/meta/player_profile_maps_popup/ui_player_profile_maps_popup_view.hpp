/*
 * Declares the Maps tab twice over: an interface that the mediator talks to, and the view behind
 * it. Data comes in through SetMaps and user actions go out as events, so the view knows nothing
 * of lobbies or editors. The view holds the pool of rows, the list of those now shown and the
 * queue of put-off actions, and none of these pass to a copy.
 */
#pragma once
// The profile's Maps tab: the tab bar, the settings button and one pooled row per map the player made; a row's Play
// and Edit raise PlayMap and EditMap with its map's numeric id.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/meta/player_profile_maps_popup/player_profile_maps_popup_types.hpp"
#include "gui/meta/player_profile_maps_popup/ui_player_profile_map_view.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"

namespace gui {

class IUIPlayerProfileMapsPopupView : public virtual IUIPlayerProfilePopupView
{
  public:
    virtual platform::events::Event<std::int64_t>& PlayMap() = 0;
    virtual platform::events::Event<std::int64_t>& EditMap() = 0;
    virtual platform::events::Event<>& SettingsPressed() = 0;
    // Replaces the whole list; an empty one shows the empty notice.
    virtual void SetMaps(const std::vector<contract::GameMapListItemDto>& maps) = 0;
    // Runs the action on the next frame's update.
    virtual void RunNextFrame(std::function<void()> action) = 0;
};

class UIPlayerProfileMapsPopupView final : public UIPlayerProfilePopupView, public virtual IUIPlayerProfileMapsPopupView
{
  public:
    using UIPlayerProfilePopupView::UIPlayerProfilePopupView;
    // Copies the base part only. Events, pool, shown rows and queued actions start out empty, so a
    // clone shares no listeners or rows with its source and must be initialized itself.
    UIPlayerProfileMapsPopupView(const UIPlayerProfileMapsPopupView& other) : UIPlayerProfilePopupView(other) {}

    platform::events::Event<std::int64_t>& PlayMap() override { return playMap_; }
    platform::events::Event<std::int64_t>& EditMap() override { return editMap_; }
    platform::events::Event<>& SettingsPressed() override { return settings_; }
    void SetMaps(const std::vector<contract::GameMapListItemDto>& maps) override;
    void RunNextFrame(std::function<void()> action) override { nextFrame_.push_back(std::move(action)); }
    // The id is read at the click, not when the row was bound, so a reused row reports the map it
    // shows now.
    void OnPlay(UIPlayerProfileMapView& row) { playMap_.Raise(row.MapLongId); }
    void OnEdit(UIPlayerProfileMapView& row) { editMap_.Raise(row.MapLongId); }
    void OnSettingsPressed() { settings_.Raise(); }
    void ReleaseMaps();
    // The pointers hold until the next SetMaps or ReleaseMaps, which hand the rows back to the
    // pool.
    const std::vector<UIPlayerProfileMapView*>& Rows() const { return shown_; }

    void Initialize() override;
    void Update(double deltaSeconds) override;
    // Needs the ids component on the owner node; the pointer is not checked, so a view on a node
    // without it must not call this.
    const WidgetIds<PlayerProfileMapsWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<PlayerProfileMapsWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPlayerProfileMapsPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<std::int64_t> playMap_, editMap_;
    platform::events::Event<> settings_;
    widgets::UIViewPool<UIPlayerProfileMapView> rows_;
    // Rows borrowed from rows_, in the order of the maps received.
    std::vector<UIPlayerProfileMapView*> shown_;
    std::vector<std::function<void()>> nextFrame_;
};

} // namespace gui

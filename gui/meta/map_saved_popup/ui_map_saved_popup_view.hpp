/*
 * Separates what the mediator may use, an interface of three events, a name and a next-frame
 * queue, from the component that provides it. A button click calls one of the component's
 * handlers, which raises the matching event for the mediator.
 */
#pragma once
// The notice that a map was saved: its name and three ways on (play it in a new lobby, make another map, go home).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/map_saved_popup/map_saved_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIMapSavedPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<>& PlayMap() = 0;
    virtual platform::events::Event<>& CreateAnother() = 0;
    virtual platform::events::Event<>& GoHome() = 0;
    virtual void SetupView(const std::string& mapName) = 0;
    // Runs the action on the next frame's update.
    virtual void RunNextFrame(std::function<void()> action) = 0;
};

class UIMapSavedPopupView final : public UIFullScreenPopupView, public virtual IUIMapSavedPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Only the base part is copied. Events, click subscriptions and queued actions start empty in
    // the copy; a clone must not share listeners with its source and gets its clicks from its own
    // Initialize.
    UIMapSavedPopupView(const UIMapSavedPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<>& PlayMap() override { return playMap_; }
    platform::events::Event<>& CreateAnother() override { return createAnother_; }
    platform::events::Event<>& GoHome() override { return goHome_; }
    void SetupView(const std::string& mapName) override;
    void RunNextFrame(std::function<void()> action) override { nextFrame_.push_back(std::move(action)); }

    void OnPlayeMap() { playMap_.Raise(); }
    void OnCreateAnother() { createAnother_.Raise(); }
    void OnGoGome() { goHome_.Raise(); }

    void Initialize() override;
    void Update(double deltaSeconds) override;
    // The result is dereferenced unchecked, so the ids component must sit on the same node as this
    // view before Initialize or SetupView runs.
    const WidgetIds<MapSavedPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<MapSavedPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMapSavedPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<> playMap_, createAnother_, goHome_;
    platform::events::SubscriptionList clicks_;
    // Actions run in the order they were queued, once each, and only while the view is being
    // updated.
    std::vector<std::function<void()>> nextFrame_;
};

} // namespace gui

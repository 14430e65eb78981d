#pragma once
// A pointer listener with hover, press and click states whose looks its subclasses draw, and a group that keeps at
// most one of its listeners in the active look. A listener set active by its designer stays so: it ignores hover,
// press and click.
#include <functional>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/pointer_events.hpp"

namespace gui {

class BaseButtonListener : public platform::ui::Component,
                           public platform::ui::IPointerEnterHandler,
                           public platform::ui::IPointerExitHandler,
                           public platform::ui::IPointerDownHandler,
                           public platform::ui::IPointerUpHandler,
                           public platform::ui::IPointerClickHandler
{
  public:
    bool active = false;                        // designer-set; the listener never changes it
    std::vector<std::function<void()>> onClick; // designer-set handlers, run before the event

    platform::events::Event<>& OnClick() { return clicked_; }
    bool IsPointerDown() const { return pointerDown_; }

    // Once, when the listener is made: the look of its designer-set state.
    void Initialize()
    {
        if (active) {
            SetActive();
        } else {
            SetInactive();
        }
    }
    void OnPointerEnter(platform::ui::PointerEventData&) override
    {
        if (!active && !pointerDown_) {
            SetHovered();
        }
    }
    void OnPointerExit(platform::ui::PointerEventData&) override
    {
        if (!active && !pointerDown_) {
            SetInactive();
        }
    }
    void OnPointerDown(platform::ui::PointerEventData&) override
    {
        if (!active && !pointerDown_) {
            pointerDown_ = true;
            SetClicked();
        }
    }
    void OnPointerUp(platform::ui::PointerEventData&) override
    {
        pointerDown_ = false;
        if (!active) {
            SetInactive();
        }
    }
    void OnPointerClick(platform::ui::PointerEventData&) override
    {
        if (active) {
            return;
        }
        for (const auto& handler : onClick) {
            if (handler) {
                handler();
            }
        }
        clicked_.Raise();
        SetActive();
    }

    virtual void SetInactive() = 0;
    virtual void SetActive() = 0;

  protected:
    virtual void SetHovered() = 0;
    virtual void SetClicked() = 0;

  private:
    platform::events::Event<> clicked_;
    bool pointerDown_ = false;
};

class BaseButtonListenerGroup final : public platform::ui::Component
{
  public:
    std::vector<platform::ui::NodeRef> buttonListeners; // objects with a BaseButtonListener

    // Once, when the group is made: a click on one listener returns every other one to the inactive look.
    void Initialize()
    {
        clicks_.Clear();
        for (const auto& ref : buttonListeners) {
            if (auto* listener = ListenerOf(ref)) {
                clicks_.Add(listener->OnClick().Subscribe([this, listener] { OnListenerClicked(*listener); }));
            }
        }
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        auto copy = std::make_unique<BaseButtonListenerGroup>();
        copy->buttonListeners = buttonListeners;
        return copy;
    }
    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        for (auto& ref : buttonListeners) {
            ref = Remap(ref, map);
        }
    }

  private:
    static BaseButtonListener* ListenerOf(const platform::ui::NodeRef& ref)
    {
        platform::ui::Node* node = ref.Get();
        return node != nullptr ? node->GetComponent<BaseButtonListener>() : nullptr;
    }
    void OnListenerClicked(const BaseButtonListener& clicked)
    {
        for (const auto& ref : buttonListeners) {
            if (auto* listener = ListenerOf(ref); listener != nullptr && listener != &clicked) {
                listener->SetInactive();
            }
        }
    }

    platform::events::SubscriptionList clicks_;
};

} // namespace gui

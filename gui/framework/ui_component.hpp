#pragma once
// The base of the GUI's components: an id, an interactable flag that controls restyle themselves on, and moves
// among siblings (which set the drawing order inside the parent).
#include <cstdint>

#include "app/actors/base_actor.hpp"

namespace gui {

class IUIComponent : public virtual app::IActor
{
  public:
    virtual bool IsInteractable() const = 0;
};

class UIComponent : public app::BaseActor, public virtual IUIComponent
{
  public:
    bool IsInteractable() const override { return isInteractable_; }
    virtual void Initialize();
    virtual void Release() {}
    platform::ui::Node& Root() { return Owner(); }
    void SetId(std::int32_t id) { id_ = id; }
    std::int32_t GetId() const { return id_; }
    void SetInteractable(bool flag)
    {
        isInteractable_ = flag;
        UpdateInteraction(flag);
    }
    void SetSiblingIndex(int index) { Owner().SetSiblingIndex(index); }
    void SetAsFirstSibling() { Owner().SetAsFirstSibling(); }
    void SetAsLastSibling() { Owner().SetAsLastSibling(); }

  protected:
    virtual void UpdateInteraction(bool /*flag*/) {}

  private:
    std::int32_t id_ = 0;
    bool isInteractable_ = false;
};

} // namespace gui

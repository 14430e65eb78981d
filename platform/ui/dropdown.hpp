// A drop-down: a caption with the chosen option; a press opens the list of options above everything else, with a
// blocker behind it that closes the list when the player taps outside.
#pragma once

#include "platform/events/subscription_list.hpp"
#include "platform/ui/selectable.hpp"

#include <string>
#include <vector>

namespace platform::ui {

struct DropdownStyle
{
    Color listColor = Color::FromRgb(0x1b1f2a, 0.96f);
    Color itemColor = Color::FromRgb(0x2a3040);
    Color textColor = Color::FromRgb(0xf2f2f2);
    float itemHeight = 88; // touch-first
    FontSpec font{28, false};
};

class Dropdown : public Cloneable<Dropdown, Selectable>, public IPointerClickHandler
{
  public:
    NodeRef captionText; // an object with a Text
    DropdownStyle style;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }
    int Value() const { return value_; }
    void SetValue(int value, bool notify = true);
    Signal<int>& ValueChanged() { return valueChanged_; }

    bool IsExpanded() const { return list_.Get() != nullptr && list_.Get()->ActiveSelf(); }
    void Show();
    void Hide();
    Node* List() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& data) override;
    void Update(double deltaSeconds) override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override;

  private:
    void RefreshCaption();
    void DestroyList();

    std::vector<std::string> options_;
    int value_ = 0;
    NodeRef list_; // blocker with the list inside, under the canvas root
    events::SubscriptionList listSubscriptions_;
    bool pendingDestroy_ = false;
    Signal<int> valueChanged_;
};

} // namespace platform::ui

#pragma once
// A drop-down style input: pressing it opens its list of choices over a background that covers the screen, and a
// tap on the background closes the list again (running the close callback once).
#include <functional>

#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/pointer_events.hpp"

namespace gui {

// The base of one choice of such a list.
class UISelectionInputItem : public platform::ui::Component
{
};

class UISelectionInputBackground final : public platform::ui::Component, public platform::ui::IPointerClickHandler
{
  public:
    void Initialize() { Owner().SetActive(false); }
    void Show(std::function<void()> onClose)
    {
        onClose_ = std::move(onClose);
        Owner().SetActive(true);
    }
    // A tap on the background.
    void OnClose()
    {
        auto onClose = std::move(onClose_);
        onClose_ = {};
        if (onClose) {
            onClose();
        }
        Owner().SetActive(false);
    }
    void OnPointerClick(platform::ui::PointerEventData&) override { OnClose(); }
    // The callback belongs to the showing: a copy starts without.
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectionInputBackground>();
    }

  private:
    std::function<void()> onClose_;
};

template <class TView, class TItem> class UISelectionInput : public platform::ui::Component
{
  public:
    platform::ui::NodeRef selectionView;       // the list of choices, an object with a TView
    platform::ui::NodeRef selectionBackground; // an object with a UISelectionInputBackground

    virtual void Initialize()
    {
        if (auto* background = Background()) {
            background->Initialize();
        }
    }
    // The input's press target calls it.
    void OnShowSelection()
    {
        if (auto* background = Background()) {
            background->Show([this] { OnClose(); });
        }
        if (platform::ui::Node* list = selectionView.Get()) {
            list->SetActive(true);
        }
    }
    virtual void OnClose()
    {
        if (platform::ui::Node* list = selectionView.Get()) {
            list->SetActive(false);
        }
    }

    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        selectionView = Remap(selectionView, map);
        selectionBackground = Remap(selectionBackground, map);
    }

  protected:
    UISelectionInputBackground* Background() const
    {
        platform::ui::Node* node = selectionBackground.Get();
        return node != nullptr ? node->GetComponent<UISelectionInputBackground>() : nullptr;
    }
};

} // namespace gui

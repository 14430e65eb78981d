#pragma once
// The editor's options bar: a tap on a tab hides the tool (the hide callback), closes every panel, tooltip and
// label, and then the tab opens its own panel, so exactly one panel is open afterwards.
#include <functional>
#include <vector>

#include "gui/meta/map_editor/widgets/map_builder_option_selected_view.hpp"

namespace gui {

class MapBuilderOptionsView
{
  public:
    std::vector<MapBuilderOptionSelectedView*> options;
    platform::ui::Node* content = nullptr;
    std::vector<platform::ui::Node*> tooltips;
    std::vector<platform::ui::Node*> labels;

    void Setup(std::function<void()> onHideOptions)
    {
        onHideOptions_ = std::move(onHideOptions);
        for (auto* option : options) {
            option->Setup([this] { OnOptionClicked(); });
        }
    }
    void OnOptionClicked()
    {
        if (onHideOptions_) {
            onHideOptions_();
        }
        if (content != nullptr) {
            content->SetActive(true);
        }
        DeselectAll();
    }
    void DeselectAll()
    {
        for (auto* option : options) {
            option->Deselect();
        }
        for (auto* node : tooltips) {
            node->SetActive(false);
        }
        for (auto* node : labels) {
            node->SetActive(false);
        }
    }

  private:
    std::function<void()> onHideOptions_;
};

} // namespace gui

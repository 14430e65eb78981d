/*
 * Keeps a tab's panel, marker and button state in step through ChangeSelection.
 */
#include "gui/meta/map_editor/widgets/map_builder_option_selected_view.hpp"

#include "gui/framework/widgets/ui_button_with_states.hpp"

namespace gui {

void MapBuilderOptionSelectedView::Setup(std::function<void()> onClick)
{
    onClick_ = std::move(onClick);
    if (auto* node = button.Get(); node && node->GetComponent<platform::ui::Button>()) {
        click_ = node->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { OnClick(); });
    }
    // Every tab starts closed, whatever state the layout left its panel in.
    Deselect();
}

void MapBuilderOptionSelectedView::ChangeSelection(bool selected)
{
    for (auto* node : {panel.Get(), marker.Get()}) {
        if (node != nullptr) {
            node->SetActive(selected);
        }
    }
    if (auto* node = button.Get(); node && node->GetComponent<UIButtonWithStates>()) {
        node->GetComponent<UIButtonWithStates>()->SetSelected(selected);
    }
}

// The order matters: the options bar's callback deselects all its tabs, this one included, so
// selecting before the call would leave the panel closed. Tapping the open tab therefore closes
// and reopens it.
void MapBuilderOptionSelectedView::OnClick()
{
    if (onClick_) {
        onClick_();
    }
    ChangeSelection(true);
}

void MapBuilderOptionSelectedView::RemapReferences(const platform::ui::CloneMap& map)
{
    panel = Remap(panel, map);
    marker = Remap(marker, map);
    button = Remap(button, map);
}

} // namespace gui

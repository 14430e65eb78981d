/*
 * Fills the board with clones of one template, drawn from a pool and hidden while released.
 * Initialize builds the pool and must come before any tile is set up.
 */
#include "gui/board/ui_map_display_editor.hpp"

#include "platform/ui/node.hpp"

#include <stdexcept>

namespace gui::board {

void UIMapDisplayEditor::Initialize()
{
    if (template_.hexesContent == nullptr) {
        throw std::logic_error("The board has no hexes container.");
    }
    platform::pool::ObjectPool<UIBaseHexView*>::Steps steps;
    // Runs whenever the pool needs another view, so the template, held by reference, must live as
    // long as the board makes views.
    steps.create = [this]() -> UIBaseHexView* {
        platform::ui::Node& node = template_.hexesContent->AddChild(hexTemplate_.Clone());
        auto* view = node.GetComponent<UIBaseHexView>();
        if (view == nullptr) {
            // Removes the clone already added to the container before the error leaves.
            node.Destroy();
            throw std::logic_error("The hex template has no hex view.");
        }
        return view;
    };
    steps.onGet = [](UIBaseHexView* view) { view->Owner().SetActive(true); };
    steps.onRelease = [](UIBaseHexView* view) { view->Owner().SetActive(false); };
    hexViewPool_.emplace(std::move(steps), true, 10, 10000);
}

void UIMapDisplayEditor::ReleaseHexes()
{
    // UpdateView releases before it sets up, so an uninitialised board passes here and fails only
    // at its first tile.
    if (!hexViewPool_) {
        return;
    }
    for (auto* view : hexViews_) {
        hexViewPool_->Release(view);
    }
    hexViews_.clear();
}

void UIMapDisplayEditor::SetupNewHex(const HexModel& hex)
{
    if (!hexViewPool_) {
        throw std::logic_error("The board is used before Initialize.");
    }
    UIBaseHexView* view = hexViewPool_->Get();
    Place(*view, hex);
    view->SetupViewData(hex, [this](const contract::Guid& id) { OnHexClick(id); });
    // A reused view still has its old place among the siblings; moving it last makes their order
    // follow the setup order.
    view->Owner().SetAsLastSibling();
    hexViews_.push_back(view);
}

void UIMapDisplayEditor::UpdateHex(const contract::Guid& id)
{
    const auto [view, hex] = FindForUpdate(id);
    if (view && hex) {
        view->SetupViewData(*hex, [this](const contract::Guid& tapped) { OnHexClick(tapped); });
    }
}

} // namespace gui::board

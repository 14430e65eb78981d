#pragma once
// The open colour list: a header with the chosen colour (or the random picture), the random item and one item per
// colour made from a template. Items are kept by id, a later colour of an id taking the entry; at most one item is
// on.
#include <functional>
#include <map>
#include <vector>

#include "gui/meta/profile/ui_color_selection_item.hpp"

namespace gui {

class UIColorSelectionView final : public platform::ui::Cloneable<UIColorSelectionView>
{
  public:
    platform::ui::NodeRef colorsRoot;   // the items' parent
    platform::ui::NodeRef randomItem;   // an object with a UIColorSelectionItem
    platform::ui::NodeRef itemTemplate; // an object with a UIColorSelectionItem
    platform::ui::NodeRef randomHeader; // shown in the header for the random colour
    platform::ui::NodeRef header;       // an object with an Image, tinted with the chosen colour

    UIColorSelectionView() = default;
    UIColorSelectionView(const UIColorSelectionView& other)
        : Cloneable(other), colorsRoot(other.colorsRoot), randomItem(other.randomItem),
          itemTemplate(other.itemTemplate), randomHeader(other.randomHeader), header(other.header)
    {
    }

    void Initialize(const std::vector<UIColorModel>& colors, std::function<void(const contract::Guid&)> onSelected);
    void SetColor(const contract::Guid& colorId);
    void SetupColor(const contract::Guid& colorId);
    const contract::Guid& SelectedColor() const { return selectedColor_; }
    // The colours' items in list order, the random item not included.
    const std::vector<UIColorSelectionItem*>& Items() const { return items_; }
    UIColorSelectionItem* RandomItem() const;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void OnItemSelected(UIColorSelectionItem& item, const contract::Guid& colorId);
    void SelectOnly(UIColorSelectionItem* item);

    std::vector<UIColorSelectionItem*> items_;
    std::map<contract::Guid, UIColorSelectionItem*> colorItems_;
    contract::Guid selectedColor_;
    std::function<void(const contract::Guid&)> onColorSelected_;
};

} // namespace gui

#pragma once
// The entries of one editor palette: copies of an item template under a content object, one per value, and the
// marker on exactly the entries of the value last clicked. Entries made by an earlier build stay in the layout.
#include <functional>
#include <vector>

#include "platform/ui/node.hpp"

namespace gui {

template <class Item, class Value> class Palette
{
  public:
    using Callback = std::function<void(const Value&)>;

    Palette(platform::ui::Node& itemTemplate, platform::ui::Node& content)
        : template_(&itemTemplate), content_(&content)
    {
    }

    // One entry per value, set up by setup(item, value, onClick) with OnItemClick as its click, shown unmarked.
    template <class Values, class Setup> void Build(Callback callback, const Values& values, Setup setup)
    {
        callback_ = std::move(callback);
        items_.clear();
        for (const auto& value : values) {
            platform::ui::Node& node = content_->AddChild(template_->Clone());
            Item& item = *node.GetComponent<Item>();
            setup(item, value, [this](const Value& clicked) { OnItemClick(clicked); });
            node.SetActive(true);
            item.SetSelected(false);
            items_.push_back(&item);
        }
    }
    void Add(Item& item) { items_.push_back(&item); }

    // The callback first, then the marker on exactly the entries of that value.
    void OnItemClick(const Value& value)
    {
        if (callback_) {
            callback_(value);
        }
        Mark(value);
    }
    void Mark(const Value& value)
    {
        for (Item* item : items_) {
            item->SetSelected(item->StoredValue() == value);
        }
    }
    void Unmark()
    {
        for (Item* item : items_) {
            item->SetSelected(false);
        }
    }
    const std::vector<Item*>& Items() const { return items_; }

  private:
    platform::ui::Node* template_;
    platform::ui::Node* content_;
    Callback callback_;
    std::vector<Item*> items_;
};

} // namespace gui

#pragma once
// The weight of one corner of an edited map, shown where the corner lies.
#include <cstdint>
#include <string>

#include "engine/core/models/map/game_map_model.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/text.hpp"

namespace gui {

class NodeEditorView final : public platform::ui::Cloneable<NodeEditorView>
{
  public:
    platform::ui::NodeRef weightText; // an object with a Text

    NodeEditorView() = default;
    NodeEditorView(const NodeEditorView& other)
        : platform::ui::Cloneable<NodeEditorView>(other), weightText(other.weightText)
    {
    }

    // Moves the widget to the position (in its parent) and keeps the corner.
    void Setup(const BrimholtGameplay::Models::Map::NodeModel& node, platform::ui::Vec2 position)
    {
        Owner().SetAnchoredPosition(position);
        node_ = node;
    }
    void UpdateWeight(std::int32_t weight)
    {
        if (auto* node = weightText.Get(); node && node->GetComponent<platform::ui::Text>()) {
            node->GetComponent<platform::ui::Text>()->SetText(std::to_string(weight));
        }
    }
    const BrimholtGameplay::Models::Map::NodeModel& NodeModel() const { return node_; }

    void RemapReferences(const platform::ui::CloneMap& map) override { weightText = Remap(weightText, map); }

  private:
    BrimholtGameplay::Models::Map::NodeModel node_;
};

} // namespace gui

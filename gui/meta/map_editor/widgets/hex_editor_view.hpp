#pragma once
// One hex cell of an edited map: the sea, a port turned towards the land it serves, or a land tile with its picture
// (the fog, the random tile or the tile's own) and its dice number. The pictures and the port-angle table come
// with the layout; a press reports the hex's id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/config_assets.hpp"
#include "contract/game/game_types.hpp"
#include "engine/core/models/map/map_description.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class HexEditorView final : public platform::ui::Cloneable<HexEditorView>
{
  public:
    // The turn of a port that faces the neighbour in the given direction.
    struct PortAngle
    {
        contract::HexDirection HexDirection = contract::HexDirection::TopRight;
        std::int32_t Angle = 0;
    };
    struct NodePosition
    {
        contract::NodeDirectionType NodeDirectionType{};
        platform::ui::NodeRef Transform;
    };
    using Pictures = std::function<platform::ui::SpriteId(const std::string& address)>;

    // Set with the layout.
    std::shared_ptr<const app::config::TileConfigsScriptable> tiles;
    std::shared_ptr<const app::config::PortConfigsScriptable> ports;
    Pictures pictures;
    platform::ui::NodeRef tileImage; // an object with an Image
    platform::ui::NodeRef number;
    platform::ui::NodeRef numberText; // an object with a Text
    std::string defaultTileSprite;
    std::string randomTileSprite;
    std::string fogOfWarSprite;
    platform::ui::NodeRef sea;
    platform::ui::NodeRef tile;
    platform::ui::NodeRef port;
    platform::ui::NodeRef portPreview;
    platform::ui::NodeRef portIcon; // an object with an Image
    platform::ui::NodeRef button;   // an object with a Button
    float additionalPortAngle = 0;
    std::vector<PortAngle> portAngles;

    HexEditorView() = default;
    // A copy starts without the template's hex and callback.
    HexEditorView(const HexEditorView& other);

    // At (x, -y) within the parent, size by size.
    void SetupPositionAndSize(float size, float x, float y);
    void SetupViewData(const BrimholtGameplay::Models::Map::HexModel& hex,
                       std::function<void(const contract::Guid&)> onHexClick);
    void OnClick();
    const contract::Guid& Id() const { return id_; }

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    platform::ui::SpriteId Picture(const std::string& address) const;
    void ShowPort(const BrimholtGameplay::Models::Map::HexModel& hex);
    void ShowLand(const BrimholtGameplay::Models::Map::HexModel& hex);

    contract::Guid id_;
    std::function<void(const contract::Guid&)> onHexClick_;
    platform::events::Subscription click_;
};

} // namespace gui

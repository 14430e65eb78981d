#pragma once
// One chosen tile of the Inventor: the tile's picture and number once chosen, the empty slot's background before.
// A tap on a filled slot empties it.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/models/models.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UIDevCardInventorHexView final : public platform::ui::Component
{
  public:
    static constexpr platform::ui::Vec2 Size{200, 200};

    platform::ui::NodeRef background; // the empty slot
    platform::ui::NodeRef tile;       // an object with an Image: the tile's picture
    platform::ui::NodeRef number;     // an object with a Text, on a badge
    std::optional<BrimholtGameplay::Models::HexModel> HexModel;

    void Initialize(std::function<void(UIDevCardInventorHexView&)> onClick);
    void Reset();
    void SetHex(const BrimholtGameplay::Models::HexModel& hex, platform::ui::SpriteId picture);
    void OnClick();

    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;
    static std::unique_ptr<platform::ui::Node> BuildTemplate();

  private:
    std::function<void(UIDevCardInventorHexView&)> onClick_;
    platform::events::Subscription click_;
};

} // namespace gui

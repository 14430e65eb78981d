// The view of one tile on a board, placed on the grid by the board and reused from its pool.
#pragma once

#include "contract/game/game_types.hpp"
#include "engine/core/models/map/map_description.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/image.hpp"

#include <array>
#include <functional>
#include <stdexcept>

namespace gui::board {

enum class UIHexViewType : int { Resource = 0, Random = 1, Sea = 2, SeaPort = 3, MockWater = 4, MockShore = 5 };

using HexModel = BrimholtGameplay::Models::Map::HexModel;
using HexClick = std::function<void(const contract::Guid&)>;

// The objects of a hex template the view drives; those a template lacks stay null.
struct HexViewParts
{
    platform::ui::Node* fogOfWar = nullptr;
    platform::ui::Node* raidHolder = nullptr;
    platform::ui::Node* merchantHolder = nullptr;
    platform::ui::Node* highlight = nullptr;
    std::array<platform::ui::Node*, 6> nodePositions{}; // by NodeDirectionType
    platform::ui::Image* backgroundImage = nullptr;
};

class UIBaseHexView : public platform::ui::Component
{
  public:
    static constexpr double RevealSeconds = 0.5;

    HexViewParts parts;

    const contract::Guid& Id() const;
    const HexModel* Model() const { return model_; }
    platform::ui::Node* NodePosition(contract::NodeDirectionType direction) const;
    platform::ui::Node* RaidHolder() const { return parts.raidHolder; }
    platform::ui::Node* MerchantHolder() const { return parts.merchantHolder; }

    virtual UIHexViewType HexType() const = 0;
    virtual int AssignedDiceNumber() const { return 0; }
    // Keeps the model (shown, not copied) and callback. A view reused for another tile starts at scale 1 with fog
    // and highlight hidden, unless a reveal is still fading out.
    virtual void SetupViewData(const HexModel& hexModel, HexClick onHexClick);
    virtual void SetFade(bool /*isActive*/) {}
    virtual void SetDisable(bool /*isDisable*/) {}
    virtual void RevealHex();
    virtual void SetTextColor(platform::ui::Color /*textColor*/) {}

    // At (screenPos.x, -screenPos.y) from the container's anchor, size x size.
    void SetupPositionAndSize(int size, platform::ui::Vec2 screenPos);
    void SetBackgroundImage(platform::ui::SpriteId sprite);
    void OnClick();

    bool IsRevealing() const { return revealLeft_ > 0; }
    void Update(double deltaSeconds) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    void ShowFog();
    // Whether Update has anything left to play; a view with nothing leaves the frame's update walk until a new
    // animation starts.
    virtual bool Animating() const { return IsRevealing(); }

  private:
    const HexModel* model_ = nullptr;
    HexClick onHexClick_;
    double revealLeft_ = 0;
};

} // namespace gui::board

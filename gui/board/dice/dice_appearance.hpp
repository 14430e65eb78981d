// How a die looks: before each throw the die object is switched on and dressed in its face material (fetched
// once). The default appearance does nothing.
#pragma once

#include "gui/board/dice/dice_data.hpp"
#include "platform/async/routine.hpp"
#include "platform/graphics/material_renderer.hpp"
#include "platform/ui/node.hpp"

#include <memory>

namespace gui::dice {

class IDiceAppearence
{
  public:
    virtual ~IDiceAppearence() = default;
    virtual platform::async::Routine Load(platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

class DiceAppearenceFromVisualData final : public IDiceAppearence
{
  public:
    // Switches the object on.
    DiceAppearenceFromVisualData(platform::ui::Node* gameObject, std::shared_ptr<const IDiceData> visualData);
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    void Dispose() override {}

  private:
    platform::graphics::MaterialRenderer* _renderer = nullptr;
    platform::ui::NodeRef _diceObject;
    std::shared_ptr<const IDiceData> _visualData;
    std::shared_ptr<platform::graphics::Material> _faceMaterial;
};

class DiceAppearenceDefault final : public IDiceAppearence
{
  public:
    platform::async::Routine Load(platform::async::CancellationToken token) override;
    void Dispose() override {}
};

} // namespace gui::dice

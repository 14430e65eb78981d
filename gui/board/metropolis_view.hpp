// A metropolis on a corner, with the picture of its culture track once one is shown.
#pragma once

#include "gui/board/building_view.hpp"

namespace gui::board {

class MetropolisView final : public platform::ui::Cloneable<MetropolisView, BuildingView>
{
  public:
    platform::ui::Image* cultureImage = nullptr; // set in the template

    // A reused view shows no culture until ShowCulture.
    void Setup(BuildingModelPtr buildingModel, std::shared_ptr<Corner> coordinates, platform::ui::Vec2 position,
               BuildingClick onClick, bool preview, bool showTransparent) override;
    void ShowCulture(platform::ui::SpriteId sprite);
    void HideCulture();
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui::board

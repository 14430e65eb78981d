/*
 * Adds a culture picture to the building view, shown by ShowCulture and hidden again by each
 * Setup; a view without an image skips these steps.
 */
#include "gui/board/metropolis_view.hpp"

#include "gui/board/clone_refs.hpp"

namespace gui::board {

void MetropolisView::Setup(BuildingModelPtr buildingModel, std::shared_ptr<Corner> coordinates,
                           platform::ui::Vec2 position, BuildingClick onClick, bool preview, bool showTransparent)
{
    BuildingView::Setup(std::move(buildingModel), std::move(coordinates), position, std::move(onClick), preview,
                        showTransparent);
    // ShowCulture has to follow Setup, or its picture is hidden here.
    HideCulture();
}

void MetropolisView::ShowCulture(platform::ui::SpriteId sprite)
{
    if (cultureImage) {
        cultureImage->SetSprite(sprite);
        cultureImage->Owner().SetActive(true);
    }
}

void MetropolisView::HideCulture()
{
    if (cultureImage) {
        cultureImage->Owner().SetActive(false);
    }
}

// Without the remap a clone's cultureImage would still point at the template's image.
void MetropolisView::RemapReferences(const platform::ui::CloneMap& map)
{
    BuildingView::RemapReferences(map);
    RemapRef(cultureImage, map);
}

} // namespace gui::board

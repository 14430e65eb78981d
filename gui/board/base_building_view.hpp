// A piece on the board (village, city, wall, metropolis, road, bridge, or a preview of one): its picture, its
// model and what a tap on it reports. Previews either pulse or stand see-through.
#pragma once

#include "platform/ui/component.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_events.hpp"
#include "session/client/ui_building_model.hpp"

#include <functional>
#include <memory>

namespace gui::board {

using BuildingModelPtr = std::shared_ptr<session::UIBuildingModel>;
using BuildingClick = std::function<void(const BuildingModelPtr&)>;

class BaseBuildingView : public platform::ui::Component, public platform::ui::IPointerClickHandler
{
  public:
    static constexpr float TransparentAlpha = 0.7f;
    static constexpr platform::ui::Color NormalColor{1, 1, 1, 1};
    // One pulse of a preview's animation, seconds, and how far it grows.
    static constexpr double PreviewPulseSeconds = 1.0;
    static constexpr float PreviewPulseScale = 0.12f;

    // Set in the template.
    platform::ui::Image* icon = nullptr;
    bool hasPreviewAnimation = false;

    const BuildingModelPtr& BuildingModel() const { return model_; }
    const contract::Guid& Id() const;
    contract::BuildingType BuildingType() const;

    void Setup(BuildingModelPtr buildingModel, BuildingClick onClick, bool isPreview, bool showTransparent);
    void EnablePreview();
    virtual void DisablePreview();
    virtual void SetupColor(platform::ui::Color color);
    virtual void SetIconSprite(platform::ui::SpriteId sprite);
    virtual void ShowTransparent();
    bool IsPreviewPlaying() const { return previewPlaying_; }

    virtual void OnClick() = 0;
    void OnPointerClick(platform::ui::PointerEventData& data) override;
    // A hidden preview keeps its phase and pulses on once shown again.
    void Update(double deltaSeconds) override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  protected:
    virtual void Setup(const BuildingModelPtr& buildingModel);
    void Report() const;
    void StopPreviewAnimation();

  private:
    BuildingModelPtr model_;
    BuildingClick onClick_;
    bool showTransparent_ = false;
    bool previewPlaying_ = false;
    double previewTime_ = 0;
};

} // namespace gui::board

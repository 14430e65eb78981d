/*
 * Binds a model and a tap handler to a pooled piece, then shows its icon plain, see-through or
 * pulsing. The public Setup comes first, as it fills the state the other methods read. A tap
 * passes through OnPointerClick to the derived OnClick, and Report hands the model to the stored
 * handler.
 */
#include "gui/board/base_building_view.hpp"

#include "gui/board/clone_refs.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_hex_model_extension.hpp"

#include <cmath>
#include <numbers>

namespace gui::board {

const contract::Guid& BaseBuildingView::Id() const
{
    // Static because a reference is returned and must outlive the call.
    static const contract::Guid none{};
    return model_ ? model_->Id : none;
}

contract::BuildingType BaseBuildingView::BuildingType() const
{
    return model_ ? model_->BuildingType : contract::BuildingType::Village;
}

void BaseBuildingView::Setup(BuildingModelPtr buildingModel, BuildingClick onClick, bool isPreview,
                             bool showTransparent)
{
    // Kept for later EnablePreview calls, which then restore the see-through look instead of
    // pulsing.
    showTransparent_ = showTransparent;
    onClick_ = std::move(onClick);
    model_ = std::move(buildingModel);
    // Open for taps until the board says otherwise: a pooled view may come back from a closed board.
    if (auto* area = TouchAreaOf(Owner())) {
        area->enabled = true;
    }
    // The parameter has been moved from, so model_ is passed on.
    Setup(model_);
    if (showTransparent) {
        // Must precede ShowTransparent: it sets NormalColor, whose alpha of 1 would undo the
        // transparency.
        DisablePreview();
        ShowTransparent();
    } else if (isPreview) {
        EnablePreview();
    } else {
        DisablePreview();
    }
}

void BaseBuildingView::Setup(const BuildingModelPtr& buildingModel)
{
    SetIconSprite(buildingModel ? UIHexModelExtension::Sprite(buildingModel->IconSprite) : platform::ui::NoSprite);
}

void BaseBuildingView::EnablePreview()
{
    if (showTransparent_) {
        ShowTransparent();
        return;
    }
    if (hasPreviewAnimation) {
        previewPlaying_ = true;
        previewTime_ = 0;
        // Update pauses itself when idle, so without this the pulse would not run.
        ResumeUpdates();
    }
}

void BaseBuildingView::DisablePreview()
{
    StopPreviewAnimation();
    SetupColor(NormalColor);
}

void BaseBuildingView::StopPreviewAnimation()
{
    previewPlaying_ = false;
    if (icon) {
        // Stopping in mid-pulse would otherwise leave the icon enlarged.
        icon->Owner().SetScale({1, 1});
    }
}

void BaseBuildingView::SetupColor(platform::ui::Color color)
{
    if (icon) {
        icon->SetColor(color);
    }
}

void BaseBuildingView::SetIconSprite(platform::ui::SpriteId sprite)
{
    if (icon) {
        icon->SetSprite(sprite);
    }
}

void BaseBuildingView::ShowTransparent()
{
    if (icon) {
        icon->SetAlpha(TransparentAlpha);
    }
}

void BaseBuildingView::Report() const
{
    // The handler may release this view (a choice that clears the previews), which resets both.
    const auto onClick = onClick_;
    const auto model = model_;
    if (onClick) {
        onClick(model);
    }
}

void BaseBuildingView::OnPointerClick(platform::ui::PointerEventData& /*data*/)
{
    OnClick();
}

void BaseBuildingView::Update(double deltaSeconds)
{
    if (!previewPlaying_ || !icon) {
        // Nothing to play until the next preview.
        PauseUpdates();
        return;
    }
    previewTime_ = std::fmod(previewTime_ + deltaSeconds, PreviewPulseSeconds);
    // Rises from 0 to 1 and back within one period: at 0.25 s wave is 0.5 and the scale 1.06, at
    // 0.5 s the scale peaks at 1.12.
    const float wave =
        0.5f - 0.5f * static_cast<float>(std::cos(previewTime_ / PreviewPulseSeconds * 2 * std::numbers::pi));
    const float s = 1 + PreviewPulseScale * wave;
    icon->Owner().SetScale({s, s});
}

void BaseBuildingView::RemapReferences(const platform::ui::CloneMap& map)
{
    RemapRef(icon, map);
}

} // namespace gui::board

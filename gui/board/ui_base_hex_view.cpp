/*
 * Drives one tile view: it holds a pointer to the shown tile, passes taps on with the tile's id
 * and fades the fog overlay out over time. RevealHex starts the fade and wakes the frame updates,
 * and Update counts the remaining time down and goes back to sleep.
 */
#include "gui/board/ui_base_hex_view.hpp"

#include "gui/board/clone_refs.hpp"

namespace gui::board {

namespace {

platform::ui::Image* FogImage(platform::ui::Node* fog)
{
    return fog ? fog->GetComponent<platform::ui::Image>() : nullptr;
}

} // namespace

const contract::Guid& UIBaseHexView::Id() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const contract::Guid none{};
    return model_ ? model_->Id : none;
}

platform::ui::Node* UIBaseHexView::NodePosition(contract::NodeDirectionType direction) const
{
    // A negative direction turns into a huge index, so this one comparison rejects values on both
    // sides of the range.
    const auto index = static_cast<std::size_t>(direction);
    return index < parts.nodePositions.size() ? parts.nodePositions[index] : nullptr;
}

void UIBaseHexView::SetupViewData(const HexModel& hexModel, HexClick onHexClick)
{
    // The same tile set up again (its fog just lifted) keeps its overlay for RevealHex to fade out.
    const bool sameTile = model_ == &hexModel;
    model_ = &hexModel;
    onHexClick_ = std::move(onHexClick);
    Owner().SetScale({1, 1});
    if (parts.highlight) {
        parts.highlight->SetActive(false);
    }
    // The tile is recognised by the model's address, not by its id.
    if (parts.fogOfWar && !sameTile && !IsRevealing()) {
        parts.fogOfWar->SetActive(false);
    }
}

void UIBaseHexView::ShowFog()
{
    if (!parts.fogOfWar) {
        return;
    }
    // Stops a running fade, which would otherwise go on lowering the alpha; the alpha is set back
    // to 1 because a finished fade leaves it at 0.
    revealLeft_ = 0;
    parts.fogOfWar->SetActive(true);
    if (auto* image = FogImage(parts.fogOfWar)) {
        image->SetAlpha(1);
    }
}

void UIBaseHexView::RevealHex()
{
    if (!parts.fogOfWar) {
        return;
    }
    // Only a visible overlay with an image can fade; otherwise it is simply switched off.
    if (FogImage(parts.fogOfWar) && parts.fogOfWar->ActiveSelf()) {
        revealLeft_ = RevealSeconds;
        ResumeUpdates();
    } else {
        parts.fogOfWar->SetActive(false);
    }
}

void UIBaseHexView::Update(double deltaSeconds)
{
    if (revealLeft_ <= 0) {
        if (!Animating()) {
            PauseUpdates();
        }
        return;
    }
    revealLeft_ -= deltaSeconds;
    auto* image = FogImage(parts.fogOfWar);
    if (revealLeft_ <= 0) {
        revealLeft_ = 0;
        parts.fogOfWar->SetActive(false);
    }
    if (image) {
        // The alpha is the share of time left: 0.1 s into the 0.5 s fade, 0.4 / 0.5 gives 0.8.
        image->SetAlpha(static_cast<float>(revealLeft_ / RevealSeconds));
    }
}

void UIBaseHexView::SetupPositionAndSize(int size, platform::ui::Vec2 screenPos)
{
    // Layout positions grow downwards and anchored ones upwards, so (30, 50) becomes (30, -50).
    Owner().SetAnchoredPosition({screenPos.x, -screenPos.y});
    Owner().SetSize({static_cast<float>(size), static_cast<float>(size)});
}

void UIBaseHexView::SetBackgroundImage(platform::ui::SpriteId sprite)
{
    if (parts.backgroundImage) {
        parts.backgroundImage->SetSprite(sprite);
    }
}

void UIBaseHexView::OnClick()
{
    if (onHexClick_ && model_) {
        onHexClick_(model_->Id);
    }
}

void UIBaseHexView::RemapReferences(const platform::ui::CloneMap& map)
{
    RemapRef(parts.fogOfWar, map);
    RemapRef(parts.raidHolder, map);
    RemapRef(parts.merchantHolder, map);
    RemapRef(parts.highlight, map);
    for (auto*& anchor : parts.nodePositions) {
        RemapRef(anchor, map);
    }
    RemapRef(parts.backgroundImage, map);
}

} // namespace gui::board

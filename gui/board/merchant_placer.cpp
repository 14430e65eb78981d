/*
 * Runs the choice of one tile: previews stand on the offered tiles, a tap swaps them for the
 * confirmation bubble, and the answer either reports the tile or offers the same tiles again.
 * Confirming calls only the caller's callback; the piece reaches the board through Place. Setup
 * has to come first, as it binds the preview pool and the tile lookup.
 */
#include "gui/board/merchant_placer.hpp"

#include <stdexcept>

namespace gui::board {

void MerchantPlacer::Setup(GetData getData)
{
    if (parts_.previewTemplate == nullptr || parts_.previewContent == nullptr) {
        throw std::logic_error("The merchant placer has no preview template or container.");
    }
    getData_ = std::move(getData);
    previewPool_.Initialize(*parts_.previewTemplate, *parts_.previewContent);
    if (parts_.merchant) {
        parts_.merchant->Owner().SetActive(false);
    }
    ShowCancel(false);
    if (parts_.confirmation) {
        parts_.confirmation->Hide(true);
    }
    state_ = State::Idle;
}

void MerchantPlacer::ShowCancel(bool active)
{
    if (parts_.cancelMerchantView) {
        parts_.cancelMerchantView->SetActive(active);
    }
}

void MerchantPlacer::Preview(const std::vector<contract::Guid>& availableHexes, OnClick onClick)
{
    // Returns earlier previews to the pool, so a repeated offer replaces the last one instead of
    // adding to it.
    CancelPreview();
    onClick_ = std::move(onClick);
    offered_ = availableHexes;
    for (const auto& id : availableHexes) {
        UIBaseHexView* hex = getData_ ? getData_(id) : nullptr;
        if (hex == nullptr) {
            continue;
        }
        MerchantPreview& preview = previewPool_.Get();
        preview.Owner().SetParent(*parts_.previewContent, false);
        createdPreviews_.push_back(&preview);
        preview.Setup(id, hex->Owner().Transform().anchoredPosition,
                      [this](const contract::Guid& tapped) { OnPreviewClicked(tapped); });
    }
    ShowCancel(true);
    state_ = State::Choosing;
}

void MerchantPlacer::OnPreviewClicked(const contract::Guid& hexId)
{
    UIBaseHexView* hex = getData_ ? getData_(hexId) : nullptr;
    const platform::ui::Vec2 position = hex ? hex->Owner().Transform().anchoredPosition : platform::ui::Vec2{};
    // The bubble's answers keep their own copies, so they do not depend on what the members hold
    // by then.
    auto offered = offered_;
    auto onClick = onClick_;
    CancelPreview();
    if (parts_.confirmation == nullptr) {
        return;
    }
    state_ = State::Confirming;
    parts_.confirmation->Setup(
        hexId, position,
        [this, hexId, onClick] {
            if (onClick) {
                onClick(hexId);
            }
            parts_.confirmation->Hide(false);
            state_ = State::Idle;
        },
        [this, offered = std::move(offered), onClick] {
            parts_.confirmation->Hide(false);
            Preview(offered, onClick);
        });
    parts_.confirmation->Show();
}

void MerchantPlacer::CancelPreview()
{
    for (auto* preview : createdPreviews_) {
        previewPool_.Release(*preview);
    }
    createdPreviews_.clear();
    ShowCancel(false);
    // Only Choosing falls back to Idle here; while the bubble is open the state stays Confirming,
    // which Release ends.
    if (state_ == State::Choosing) {
        state_ = State::Idle;
    }
}

void MerchantPlacer::Place(const contract::Guid& hexId, platform::ui::Color color)
{
    UIBaseHexView* hex = getData_ ? getData_(hexId) : nullptr;
    if (hex && parts_.merchant) {
        // The piece stands in the tile's holder, or on the tile itself when it has none. For an
        // unknown tile it stays where it was.
        parts_.merchant->Setup(color, hex->MerchantHolder() ? *hex->MerchantHolder() : hex->Owner());
        parts_.merchant->Owner().SetActive(true);
    }
    ShowCancel(false);
}

void MerchantPlacer::Release()
{
    CancelPreview();
    if (parts_.confirmation) {
        parts_.confirmation->Hide(false);
    }
    state_ = State::Idle;
}

} // namespace gui::board

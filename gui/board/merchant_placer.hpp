// The merchant: previews on the tiles on offer, a confirmation bubble for the tapped one, and the one merchant
// piece on the board. Cancelling the bubble brings the previews back, so the choice goes on until the player
// confirms a tile or leaves it with the screen's cancel button.
#pragma once

#include "gui/board/hex_tile_placer.hpp"
#include "gui/board/scene_object_pool.hpp"
#include "gui/board/tile_marker_view.hpp"
#include "gui/board/tile_preview.hpp"

namespace gui::board {

class MerchantPlacer final : public IHexTilePlacer
{
  public:
    struct Parts
    {
        const platform::ui::Node* previewTemplate = nullptr;
        MerchantView* merchant = nullptr;
        platform::ui::Node* previewContent = nullptr;
        platform::ui::Node* cancelMerchantView = nullptr;
        ITileConfirmation* confirmation = nullptr;
    };
    enum class State { Idle, Choosing, Confirming };

    explicit MerchantPlacer(Parts parts) : parts_(parts) {}
    // The parts that belong to the game screen rather than the board.
    void SetScreenParts(platform::ui::Node* cancelMerchantView, ITileConfirmation* confirmation)
    {
        parts_.cancelMerchantView = cancelMerchantView;
        parts_.confirmation = confirmation;
    }

    void Setup(GetData getData) override;
    void Preview(const std::vector<contract::Guid>& availableHexes, OnClick onClick) override;
    void CancelPreview() override;
    void Place(const contract::Guid& hexId, platform::ui::Color color) override;
    void Release() override;
    void Remove(const contract::Guid& /*hexId*/) override {}

    State CurrentState() const { return state_; }
    const std::vector<MerchantPreview*>& Previews() const { return createdPreviews_; }

  private:
    void OnPreviewClicked(const contract::Guid& hexId);
    void ShowCancel(bool active);

    Parts parts_;
    SceneObjectPool<MerchantPreview> previewPool_;
    GetData getData_;
    OnClick onClick_;
    std::vector<MerchantPreview*> createdPreviews_;
    std::vector<contract::Guid> offered_;
    State state_ = State::Idle;
};

} // namespace gui::board

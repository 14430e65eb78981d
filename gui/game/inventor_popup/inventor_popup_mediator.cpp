/*
 * Connects the board's tile taps to the Inventor popup and its answer to the caller. Setup keeps
 * the caller's callbacks and empties the view; activation subscribes to the view's confirm event
 * and, if there is a game screen, to its tile taps. Suitable tiles go on to the view, and a
 * confirmed pair is answered before the popup is hidden.
 */
#include "gui/game/inventor_popup/inventor_popup_mediator.hpp"

#include <algorithm>
#include <exception>

#include "gui/framework/widgets/ui_trading_resource_model.hpp"
#include "session/client/ui_game_screen_mediator_interface.hpp"

namespace gui {

void UIDevCardInventorPopupMediator::Setup(const Payload& model)
{
    KeepConfirm(model.Confirm);
    KeepCancel(model.Cancel, true);
    View()->Setup();
}

void UIDevCardInventorPopupMediator::OnActivationCompleted()
{
    UIChoicePopupMediator::OnActivationCompleted();
    Listen(View()->Confirm().Subscribe(
        [this](const contract::Guid& hexId1, const contract::Guid& hexId2) { OnConfirm(hexId1, hexId2); }));
    std::shared_ptr<session::IUIGameScreenMediator> screen;
    try {
        screen = session::IUIGameScreenMediator::From(*services_.views);
    } catch (const std::exception&) {
        // No game screen is registered (a popup shown on its own): no board taps reach it.
    }
    if (screen) {
        hexClicked_ = screen->HexClicked().Subscribe([this](const contract::Guid& id) { OnHexClicked(id); });
    }
}

void UIDevCardInventorPopupMediator::OnDeactivationStarted()
{
    // Dropping the subscription ends the taps before the base class starts its own closing steps.
    hexClicked_ = {};
    UIChoicePopupMediator::OnDeactivationStarted();
}

void UIDevCardInventorPopupMediator::OnHexClicked(const contract::Guid& hexId)
{
    if (hexId.IsEmpty() || !IsShown()) {
        return;
    }
    const auto* hex = services_.map->GetHexById(hexId);
    // The null test must come first, as the others read the tile. A tile numbered 6 is not in the
    // list, so its tap is ignored.
    if (hex == nullptr || hex->IsWater || hex->HasPort() ||
        std::find(AssignedDiceNumbers.begin(), AssignedDiceNumbers.end(), hex->AssignedDiceNumber) ==
            AssignedDiceNumbers.end()) {
        return;
    }
    const auto* tile = services_.meta->GetTileById(hex->TileConfigId);
    // A tile without a known configuration can still be chosen; its slot just gets no picture.
    View()->HexSelected(*hex, tile != nullptr ? PictureOf(services_.pictures, tile->Sprite) : platform::ui::NoSprite);
}

void UIDevCardInventorPopupMediator::OnConfirm(const contract::Guid& hexId1, const contract::Guid& hexId2)
{
    Answer(hexId1, hexId2);
    // Closed as its own key, with the back step's sound.
    PLayCancelSound();
    Context().viewManager->HideView<IUIDevCardInventorPopupMediator>({}, false);
}

} // namespace gui

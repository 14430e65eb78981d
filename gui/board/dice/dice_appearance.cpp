/*
 * Puts a die's face material on its renderer, fetching it once and reusing it for later loads.
 */
#include "gui/board/dice/dice_appearance.hpp"

namespace gui::dice {

DiceAppearenceFromVisualData::DiceAppearenceFromVisualData(platform::ui::Node* gameObject,
                                                           std::shared_ptr<const IDiceData> visualData)
{
    if (!gameObject) {
        throw ArgumentNullError("gameObject", "Can't be null");
    }
    _renderer = platform::graphics::MaterialRenderer::FindIn(*gameObject);
    _diceObject = gameObject->Ref();
    gameObject->SetActive(true);
    if (!visualData) {
        throw ArgumentNullError("visualData", "Can't be null");
    }
    _visualData = std::move(visualData);
}

platform::async::Routine DiceAppearenceFromVisualData::Load(platform::async::CancellationToken token)
{
    // Precedes the cancellation check, so even a cancelled load leaves a living die switched on.
    if (platform::ui::Node* die = _diceObject.Get()) {
        die->SetActive(true);
    }
    token.ThrowIfCancellationRequested();
    if (!_faceMaterial) {
        _faceMaterial = _visualData->Face().GetFaceMaterial();
    }
    // The die may be destroyed between loads and the plain renderer pointer may then be stale, so
    // the node reference is tested as well.
    if (_renderer && _diceObject) {
        _renderer->SetMaterial(_faceMaterial);
    }
    co_return;
}

platform::async::Routine DiceAppearenceDefault::Load(platform::async::CancellationToken /*token*/)
{
    co_return;
}

} // namespace gui::dice

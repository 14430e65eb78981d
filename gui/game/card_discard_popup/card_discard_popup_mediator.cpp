/*
 * Feeds the discard view with the game's card types and my hand, and sends the chosen cards to the
 * game. Initialize lays out the types once, and Setup refreshes the amounts for each opening. A
 * discard raised by the view runs as a routine on the scheduler, and success and failure both end
 * in OnDiscarded.
 */
#include "gui/game/card_discard_popup/card_discard_popup_mediator.hpp"

#include "app/commands/game_commands.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/game/game_text.hpp"

namespace gui {

void UICardDiscardsPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    const auto lines = UITradingModel::GiveLines(*meta_, pictures_);
    UICardDiscardsModel model;
    // Pairs each source line with its target, so that one loop fills both rows.
    for (const auto& [from, to] : {std::pair{&lines.GiveFirstLineResources, &model.Resources},
                                   std::pair{&lines.GiveSecondLineResources, &model.Commodities}}) {
        for (const auto& card : *from) {
            UICardDiscardModel discard;
            discard.Id = card.Id;
            discard.CardSprite = card.CardSprite;
            discard.CoverSprite = card.CoverSprite;
            discard.IsPlayerCard = true;
            to->push_back(discard);
        }
    }
    View()->Initialize(model);
}

void UICardDiscardsPopupMediator::Setup(const Payload& /*payload*/)
{
    // Clears a refusal left from an earlier opening.
    View()->ShowError({});
    if (const auto me = game_->MyPlayer()) {
        View()->SetGameResources(*me);
    }
}

void UICardDiscardsPopupMediator::OnActivationCompleted()
{
    discard_ = View()->Discard().Subscribe([this](const session::ResourceDiscardsModel& m) { OnDiscard(m); });
    UIFullScreenPopupMediator::OnActivationCompleted();
}

void UICardDiscardsPopupMediator::OnDeactivationStarted()
{
    discard_ = {};
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UICardDiscardsPopupMediator::OnDiscard(const session::ResourceDiscardsModel& model)
{
    scheduler_->Start(AwaitDiscard(controller_->ResourcesDiscard(model)));
}

// The task is taken by value so that it lives in the coroutine's frame while the routine is
// suspended.
platform::async::Routine UICardDiscardsPopupMediator::AwaitDiscard(session::GameTask task)
{
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        // Kept as a value, so OnDiscarded handles both outcomes after the handler has been left.
        failure = std::current_exception();
    }
    OnDiscarded(failure);
}

void UICardDiscardsPopupMediator::OnDiscarded(const std::exception_ptr& failure)
{
    if (failure == nullptr) {
        Context().viewManager->HideView<IUICardDiscardsPopupMediator>({}, false);
        Context().commands->PublishCommand(app::GameHudUnblockedUICmd{});
        return;
    }
    std::string reason;
    try {
        // Rethrown only to read its message; something that is not a std::exception leaves the
        // reason empty but is still logged.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    app::LogUtility::LogWarning("UICardDiscardsPopupMediator, the discard failed: " + reason,
                                app::ToString(app::LogGroupType::Mediator));
    // The answer can arrive after the popup has gone, and then there is nothing to show it on.
    if (IsShown()) {
        View()->ShowError(GameText("discard_failed"));
        if (const auto me = game_->MyPlayer()) {
            // Needed after a refusal: the view emptied its pile when it sent the cards, yet its
            // own hand amounts still lack them.
            View()->SetGameResources(*me);
        }
    }
}

} // namespace gui

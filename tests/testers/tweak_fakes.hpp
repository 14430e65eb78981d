/*
 * Records what the tweak controller asks of its surroundings so that tests can compare it
 * afterwards. Calls are kept in order in public lists, which nothing here clears, so a test that
 * reuses a fake has to empty them itself. Tasks and callbacks finish within the call, so no fake
 * needs a tick.
 */
#pragma once
// The tweak controller's surroundings as fakes: a game controller that records the cheats (and fails them on
// request), a view service that records what is shown and hidden, a state machine that records what is entered.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "app/states/app_state_machine_interface.hpp"
#include "app/views/view_service.hpp"
#include "session/game/game_controller.hpp"

namespace bh_test {

class CheatRecorder final : public session::IGameController
{
  public:
    std::vector<contract::PublishCheatOperation> cheats;
    // Read at each Send, so a test can switch between failure and success midway.
    bool fail = false;

    session::GameTask SetConnection(session::GameConnectionType, const session::InitializedGame&) override
    {
        return session::CompletedTask();
    }
    session::GameTask JoinPlayerAsync(const contract::Guid&, bool, const std::string&) override
    {
        return session::CompletedTask();
    }
    session::GameTask StartGame() override { return session::CompletedTask(); }
    // Stores the cheat first and looks at `fail` afterwards, so refused cheats are listed too.
    // Other operations leave no trace but fail alike. The error comes back inside the task and is
    // not thrown here.
    session::GameTask Send(const session::GameOperation& operation) override
    {
        if (const auto* cheat = std::get_if<contract::PublishCheatOperation>(&operation)) {
            cheats.push_back(*cheat);
        }
        return fail ? session::FailedTask(std::make_exception_ptr(std::runtime_error("the engine refused it")))
                    : session::CompletedTask();
    }
    session::GameTask DisposeAsync() override { return session::CompletedTask(); }
    std::optional<session::GameConnectionType> Connection() const override { return std::nullopt; }
};

class RecordingViews final : public app::views::IViewService
{
  public:
    std::vector<std::string> calls; // "show <key>", "hide <key> forced|soft", "hide stacked"

    // The text is the compiler's own name for the type, so tests should build their expectations
    // with this and not spell it out.
    template <class Key> static std::string Name() { return typeid(Key).name(); }
    void HideAllStackedViews(app::views::ViewCallback onComplete) override
    {
        // Written down before the callback runs, so calls made from inside the callback follow it
        // in the list.
        calls.push_back("hide stacked");
        if (onComplete) {
            onComplete();
        }
    }

  protected:
    std::shared_ptr<void> GetViewByKey(std::type_index) override { return nullptr; }
    // The payload and the flag are dropped, so a test cannot see them.
    void ShowViewByKey(std::type_index view, app::views::ViewCallback onShowComplete, app::views::ViewPayload,
                       bool) override
    {
        calls.push_back(std::string("show ") + view.name());
        if (onShowComplete) {
            onShowComplete();
        }
    }
    void HideViewByKey(std::type_index view, app::views::ViewCallback onHideComplete, bool forced) override
    {
        calls.push_back(std::string("hide ") + view.name() + (forced ? " forced" : " soft"));
        if (onHideComplete) {
            onHideComplete();
        }
    }
    bool IsViewShownByKey(std::type_index) const override { return false; }
};

class RecordingStateMachine final : public app::states::IAppStateMachine
{
  public:
    std::vector<std::pair<std::type_index, std::shared_ptr<const app::states::IPayload>>> entered;

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void Quit() override {}

  protected:
    void EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload> payload) override
    {
        // The shared pointer keeps the payload alive for inspection after the caller has let it
        // go.
        entered.emplace_back(key, std::move(payload));
    }
};

} // namespace bh_test

/*
 * Publishes operation results on a real command bus and checks which of them ClientErrorService
 * turns into popups, in what order and with what text. A result that arrives while a popup is open
 * waits in the service's queue, and closing the popup through the fake view service brings up the
 * next. A handler registered for a kind of error takes it in place of a popup. The strings sit in
 * the static LocalizationProvider, so the fixture fills it before each test and resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/localization_provider.hpp"
#include "platform/localization/string_database.hpp"
#include "session/client/client_error_service.hpp"
#include "tests/app/views/fake_view_service.hpp"

namespace session {
namespace {

namespace C = contract;
using app::views::UIPopupCompletionType;
using Error = C::OperationErrorType;

// The bundled errors table, under the keys the service asks for.
class ClientErrorServiceTest : public ::testing::Test
{
  protected:
    // The strings go in before the service starts. The table is copied into a shared one, since
    // database ends with this function, and a missing table fails here, before the test body runs.
    void SetUp() override
    {
        platform::localization::StringDatabase database;
        database.Load(std::filesystem::path(BH_SOURCE_DIR) / "assets" / "strings", {"Errors"});
        const auto* errors = database.FindTable("Errors", "en");
        ASSERT_NE(errors, nullptr);
        app::LocalizationProvider::SetupStringTable(app::StringTableType::Errors,
                                                    std::make_shared<app::LocalizationStringTable>(*errors));
        service_.Initialize();
    }
    void TearDown() override { app::LocalizationProvider::Reset(); }

    // The tests look at the popups right after this call, so they rely on the bus delivering
    // before PublishCommand returns. An empty error stands for a result that names no kind.
    void Publish(std::optional<Error> error, bool isSuccess = false, C::OperationType type = C::OperationType::Unknown)
    {
        C::OperationResultEvent result;
        result.OperationType = type;
        result.IsSuccess = isSuccess;
        result.Error = error;
        bus_.PublishCommand(app::OperationResultCmd(result));
    }

    // Covers the popups shown so far in order, closed ones included, so a test can compare the
    // whole sequence at its end.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> messages;
        for (const auto* popup : views_.Popups()) {
            messages.push_back(popup->Message);
        }
        return messages;
    }

    // Looks the expected text up by key, so checks that use it do not depend on the wording in the
    // bundled table.
    static std::string Text(const std::string& key) { return app::LocalizationProvider::GetErrorsString(key); }

    app::CommandsProvider bus_;
    bh_test::FakeViewService views_;
    // Declared last because it is built from bus_ and views_; it is also destroyed before them.
    ClientErrorService service_{bus_, views_};
};

class RecordingHandler final : public IExternalErrorHandler
{
  public:
    void HandleError(Error error) override { received.push_back(error); }
    std::vector<Error> received;
};

TEST_F(ClientErrorServiceTest, ErrorsWaitForThePopupBeforeThemInArrivalOrder)
{
    Publish(Error::NotFound);
    Publish(Error::LobbyIsFull);
    Publish(Error::LobbyIsFull);
    // One popup is up and two errors wait: a repeated kind is queued again, not merged with the
    // one before it.
    ASSERT_EQ(views_.Popups().size(), 1u);
    const auto& popup = *views_.Popups().front();
    EXPECT_EQ(popup.Message, "Not found.");
    EXPECT_EQ(popup.Title, "Error");
    EXPECT_EQ(popup.CancelButtonLabel, "OK");
    EXPECT_EQ(popup.ConfirmButtonLabel, "");
    EXPECT_EQ(popup.CompletionType, UIPopupCompletionType::Close | UIPopupCompletionType::Cancel);
    EXPECT_EQ(static_cast<int>(popup.CompletionType), 10);
    // No callback goes along with the popup, yet the next error appears after a close, so the
    // service hears of the close in another way.
    EXPECT_FALSE(views_.Showings().front().hadCallback);
    EXPECT_EQ(service_.QueuedCount(), 2u);

    views_.ClosePopup(false);
    // This closes the second popup, so the third is up when IsShowing is checked; the close after
    // that empties the queue.
    views_.ClosePopup(true); // the answer does not matter
    EXPECT_TRUE(service_.IsShowing());
    views_.ClosePopup(false);
    EXPECT_FALSE(service_.IsShowing());
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Not found.", "This game lobby is full.", "This game lobby is full."}));
    EXPECT_EQ(views_.IgnoredShowings(), 0u);

    Publish(Error::GameNotFound);
    EXPECT_EQ(Messages().back(), Text("GameNotFound"));
}

TEST_F(ClientErrorServiceTest, WhatEachResultShows)
{
    struct Case
    {
        const char* what;
        std::optional<Error> error;
        bool isSuccess;
        std::optional<std::string> message;
    };
    // The kind decides first: Conflict shows even with the success flag set. Only without a kind
    // does the flag count, and then a failure gets the general text. 999 lies outside the table
    // and falls back to the same text.
    const Case cases[] = {
        {"a kind of the table", Error::LobbyIsFull, false, "This game lobby is full."},
        {"a kind without a key", static_cast<Error>(999), false, Text("Failure")},
        {"a failure without a kind", std::nullopt, false, Text("Failure")},
        {"a kind, whatever the flag says", Error::Conflict, true, Text("Conflict")},
        {"a success", std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // The list of popups grows from case to case, so each is judged by the difference. Closing
        // the popup below matters: with one still open, the next error would wait and the count
        // would stay.
        const auto before = views_.Popups().size();
        Publish(c.error, c.isSuccess);
        if (c.message) {
            ASSERT_EQ(views_.Popups().size(), before + 1) << c.what;
            EXPECT_EQ(views_.Popups().back()->Message, *c.message) << c.what;
            views_.ClosePopup(false);
        } else {
            EXPECT_EQ(views_.Popups().size(), before) << c.what;
        }
        EXPECT_FALSE(service_.IsShowing()) << c.what;
    }
    // The cases above compare with whatever this key gives, so its wording is checked once on its
    // own.
    EXPECT_NE(Text("Failure").find("went wrong"), std::string::npos);
}

TEST_F(ClientErrorServiceTest, AnExternalHandlerTakesItsKindInsteadOfAPopup)
{
    RecordingHandler first, second;
    service_.AddExternalHandler(Error::LobbyIsFull, first);
    Publish(Error::LobbyIsFull);
    EXPECT_EQ(first.received, std::vector<Error>{Error::LobbyIsFull});
    EXPECT_TRUE(views_.Popups().empty());
    // An error that went to a handler does not count as showing, so it holds up no later popup.
    EXPECT_FALSE(service_.IsShowing());

    service_.AddExternalHandler(Error::LobbyIsFull, second);   // replaces the first
    service_.RemoveExternalHandler(Error::LobbyIsFull, first); // not the registered one: no change
    service_.RemoveExternalHandler(Error::NotFound, second);   // a kind without a handler: no change
    Publish(Error::LobbyIsFull);
    EXPECT_EQ(first.received.size(), 1u);
    EXPECT_EQ(second.received, std::vector<Error>{Error::LobbyIsFull});
    EXPECT_TRUE(views_.Popups().empty());

    Publish(Error::NotFound); // other kinds still show
    EXPECT_EQ(Messages(), std::vector<std::string>{"Not found."});
    views_.ClosePopup(false);

    service_.RemoveExternalHandler(Error::LobbyIsFull, second);
    Publish(Error::LobbyIsFull);
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(Messages().back(), "This game lobby is full.");
}

TEST_F(ClientErrorServiceTest, AKindQueuedBeforeItsHandlerCameIsStillShown)
{
    RecordingHandler handler;
    Publish(Error::NotFound);
    Publish(Error::LobbyIsFull);
    // Handlers are asked when an error arrives, not when it leaves the queue: LobbyIsFull was
    // already waiting, so it still becomes a popup.
    service_.AddExternalHandler(Error::LobbyIsFull, handler);
    views_.ClosePopup(false);
    EXPECT_TRUE(handler.received.empty());
    EXPECT_EQ(Messages().back(), "This game lobby is full.");
}

TEST_F(ClientErrorServiceTest, AfterAForcedCloseTheNextErrorIsShownAndThenTheQueue)
{
    Publish(Error::NotFound);
    Publish(Error::Conflict);            // waits
    views_.HideAllStackedViews(nullptr); // the popup goes without telling anyone
    EXPECT_TRUE(service_.IsShowing());

    // With no close notice the service still counts as showing, and the next arrival gets it going
    // again. That error is shown at once, ahead of Conflict, which has waited longer and follows
    // when the popup closes.
    Publish(Error::LobbyIsFull);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Not found.", "This game lobby is full."}));
    views_.ClosePopup(false);
    EXPECT_EQ(Messages().back(), Text("Conflict"));
    views_.ClosePopup(false);
    EXPECT_FALSE(service_.IsShowing());
    EXPECT_EQ(views_.IgnoredShowings(), 0u);
}

TEST_F(ClientErrorServiceTest, NothingIsReceivedBeforeInitialize)
{
    // A bus of its own keeps the fixture's service, already initialized, from answering the same
    // results in the shared views_.
    app::CommandsProvider bus;
    ClientErrorService idle(bus, views_);
    C::OperationResultEvent result;
    result.Error = Error::NotFound;
    bus.PublishCommand(app::OperationResultCmd(result));
    EXPECT_TRUE(views_.Popups().empty());
    idle.Initialize();
    idle.Initialize(); // once on the bus, however often it is asked
    bus.PublishCommand(app::OperationResultCmd(result));
    EXPECT_EQ(views_.Popups().size(), 1u);
}

// The back end lets a game go as it ends; an action sent meanwhile is refused as a game that no longer exists.
TEST_F(ClientErrorServiceTest, AGameOperationRefusedAfterTheGameEndedShowsNothingUntilTheNextGame)
{
    using T = C::OperationType;
    struct Case
    {
        const char* what;
        Error error;
        T type;
        bool shown;
    };
    // After the end, GameNotFound is dropped only for operations of a running game. The last two
    // rows change one thing each, the kind of error or the kind of operation, and are shown again.
    const Case afterTheEnd[] = {
        {"the turn's end that came too late", Error::GameNotFound, T::PlayerRoundComplete, false},
        {"a build that came too late", Error::GameNotFound, T::PlaceBuilding, false},
        {"another kind of refusal", Error::OperationNotAllowed, T::PlaceRoad, true},
        {"a lobby's missing game", Error::GameNotFound, T::LobbyStartGame, true},
    };
    // No GameInitializeCmd has been sent yet: until a game completes, the refusal is shown.
    Publish(Error::GameNotFound, false, T::PlayerRoundComplete);
    ASSERT_EQ(views_.Popups().size(), 1u) << "while the game runs";
    views_.ClosePopup(false);

    bus_.PublishCommand(app::GameCompleteCmd(C::GameCompleteStatsDto{}));
    for (const auto& c : afterTheEnd) {
        const auto before = views_.Popups().size();
        Publish(c.error, false, c.type);
        EXPECT_EQ(views_.Popups().size(), before + (c.shown ? 1 : 0)) << c.what;
        if (c.shown) {
            views_.ClosePopup(false);
        }
    }

    // Starting the next game lifts the silence that GameCompleteCmd began.
    bus_.PublishCommand(app::GameInitializeCmd{});
    Publish(Error::GameNotFound, false, T::PlaceBuilding);
    ASSERT_FALSE(views_.Popups().empty());
    EXPECT_EQ(views_.Popups().back()->Message, Text("GameNotFound")) << "in the next game";
}

} // namespace
} // namespace session

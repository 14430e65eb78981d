// A view opens only with the payload its key declares; the wrong one, or none where one is due, does not compile.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/views/ui_force_update_popup_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/view_service.hpp"
#include "tests/app/views/fake_view_service.hpp"

namespace {

using namespace app::views;

// Asks whether the call is well formed and turns a refusal into false instead of an error. This
// works only while ShowView rejects a wrong payload in its declaration, because a check inside its
// body would not be seen here.
template <class View, class... Payload>
concept Showable = requires(IViewService& views, Payload... payload)
{
    views.ShowView<View>(nullptr, payload...);
};

// The forced call takes no completion callback, so the payload is its first argument.
template <class View, class... Payload>
concept ShowableForced = requires(IViewService& views, Payload... payload)
{
    views.ShowViewForced<View>(payload...);
};

// Not a view key: a mediator interface that declares no payload.
class IUnkeyedMediator
{
  public:
    virtual ~IUnkeyedMediator() = default;
};

static_assert(Showable<IUIPopupMediator, UIPopupModel>);
static_assert(ShowableForced<IUIPopupMediator, UIPopupModel>);
static_assert(!Showable<IUIPopupMediator>);
static_assert(!ShowableForced<IUIPopupMediator>);
static_assert(!Showable<IUIPopupMediator, std::string>);
// Passing NoPayload by hand does not get round the model that the popup key requires.
static_assert(!Showable<IUIPopupMediator, NoPayload>);
// A class that declares no payload is refused both bare and with a payload, so it cannot pass for
// a view that needs none.
static_assert(!Showable<IUnkeyedMediator>);
static_assert(!Showable<IUnkeyedMediator, UIPopupModel>);

static_assert(Showable<IUILoadingOverlayMediator>);
static_assert(Showable<IUIMainMenuMediator>);
static_assert(Showable<IUIForceUpdatePopupMediator>);
static_assert(ShowableForced<IUIMainMenuMediator>);
static_assert(!Showable<IUILoadingOverlayMediator, UIPopupModel>);
static_assert(!Showable<IUIMainMenuMediator, int>);
static_assert(!ShowableForced<IUIForceUpdatePopupMediator, UIPopupModel>);

TEST(ViewService, ShowingsCarryTheKeysPayload)
{
    bh_test::FakeViewService views;
    int shown = 0;
    // The fake calls back before ShowView returns, so the count is already settled when it is
    // checked below.
    views.ShowView<IUILoadingOverlayMediator>([&] { ++shown; });
    UIPopupModel model;
    model.Message = "Lost connection";
    bool answer = false;
    model.ResultHandler = [&](bool result) { answer = result; };
    views.ShowView<IUIPopupMediator>(nullptr, std::move(model));
    views.ShowViewForced<IUIMainMenuMediator>();

    EXPECT_EQ(shown, 1);
    ASSERT_EQ(views.Showings().size(), 3u);
    EXPECT_EQ(views.Showings()[0].view, typeid(IUILoadingOverlayMediator));
    EXPECT_TRUE(views.Showings()[0].hadCallback);
    // A key without data still carries a NoPayload value, so Get finds it and does not return
    // null.
    EXPECT_NE(views.Showings()[0].payload.Get<NoPayload>(), nullptr);
    ASSERT_EQ(views.Popups().size(), 1u);
    EXPECT_EQ(views.Popups()[0]->Message, "Lost connection");
    EXPECT_TRUE(views.IsViewShown<IUIMainMenuMediator>());
    // The fake takes the popup off its shown views and then calls the handler with true, so the
    // answer and the closed state can both be checked at once.
    views.ClosePopup(true);
    EXPECT_TRUE(answer);
    EXPECT_FALSE(views.IsViewShown<IUIPopupMediator>());
}

} // namespace

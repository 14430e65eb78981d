// Every view, opened through the client's own dependency root as the window builds it (the installers of the
// executable, on a plain canvas, against the local back end): each of the 50 keys is registered once under its own
// name, opens with a payload of its type in the layer its mediator names, which is the layer the table of views
// gives it, and closes again, every control it offers is a finger across, and every popup's panel hides what lies
// beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/assets/asset_service_interface.hpp"
#include "app/environment/client_arguments.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/view_service.hpp"
#include "backend/backend.hpp"
#include "gui/framework/asset_service_component.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/ui_view_manager.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/framework/ui_view_types.hpp"
#include "gui/framework/view_registry.hpp"
#include "main/client_root.hpp"
#include "main/testing/control_report.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/main/client_platform.hpp"

namespace client {
namespace {

using platform::ui::Color;
using platform::ui::Rect;
using platform::ui::Vec2;

// The canvas, the camera and the visible rectangle of the finger test share this one size, so a
// point on the canvas is the same point in the drawn picture.
constexpr Vec2 Screen{1280, 720};
// Enough frames of 1/60 s for a show or hide animation to end.
constexpr int TransitionFrames = 30;

// Each view's layer as the wiring's table of 50 views gives it, written out here rather than read from the
// mediators.
const std::map<std::string_view, gui::UIViewGroup>& TableLayers()
{
    // The keys are views of string literals, which last as long as the program, so the map owns no
    // text. A new view needs a row here and a higher count in the first test, which compares the
    // names both ways.
    static const std::map<std::string_view, gui::UIViewGroup> layers{
        {"UILoadingOverlayView", gui::UIViewGroup::Overlay},
        {"UIMapEditorView", gui::UIViewGroup::Screen},
        {"UIPopupView", gui::UIViewGroup::Popup},
        {"UIMainMenuView", gui::UIViewGroup::Screen},
        {"UIHowToPlayPopupView", gui::UIViewGroup::Popup},
        {"UIRulesPopupView", gui::UIViewGroup::Popup},
        {"UIGameScreenView", gui::UIViewGroup::Screen},
        {"UIGameHudView", gui::UIViewGroup::TopPanel},
        {"UIProductionChartView", gui::UIViewGroup::Popup},
        {"UITradingView", gui::UIViewGroup::Popup},
        {"UIMilitaryPopupView", gui::UIViewGroup::Popup},
        {"UIBuildPopupView", gui::UIViewGroup::Popup},
        {"UICulturePopupView", gui::UIViewGroup::Popup},
        {"UIBurgerMenuPopupView", gui::UIViewGroup::Popup},
        {"UINewGamePopupView", gui::UIViewGroup::Popup},
        {"UIBarbariansRaidPopupView", gui::UIViewGroup::Popup},
        {"UIGameLobbySelectMapPopupView", gui::UIViewGroup::Popup},
        {"UIGameLobbySettingsPopupView", gui::UIViewGroup::Popup},
        {"UIGameLobbyPlayersPopupView", gui::UIViewGroup::Popup},
        {"UIGameCompletedPopupView", gui::UIViewGroup::Popup},
        {"UIGameCompletedDetailsPopupView", gui::UIViewGroup::Popup},
        {"UIAuthenticatorView", gui::UIViewGroup::Screen},
        {"UIEmailAuthenticatorView", gui::UIViewGroup::Popup},
        {"UIJoinGamesPopupView", gui::UIViewGroup::Popup},
        {"UIMyGamesPopupView", gui::UIViewGroup::Popup},
        {"UICardDiscardsPopupView", gui::UIViewGroup::Popup},
        {"UIPlayerRaidSelectionView", gui::UIViewGroup::Popup},
        {"UIIslandExplorerPopupView", gui::UIViewGroup::Popup},
        {"UIMyPlayerProfilePopupView", gui::UIViewGroup::Popup},
        {"UIGuestPlayerProfilePopupView", gui::UIViewGroup::Popup},
        {"UIOtherPlayerProfilePopupView", gui::UIViewGroup::Popup},
        {"UIPlayerProfileHistoryPopupView", gui::UIViewGroup::Popup},
        {"UIPlayerProfileMapsPopupView", gui::UIViewGroup::Popup},
        {"UIAutoTradePopupView", gui::UIViewGroup::Popup},
        {"UIDevCardsPopupView", gui::UIViewGroup::Popup},
        {"UIMainSettingsPopupView", gui::UIViewGroup::Popup},
        {"UIAccountDeletionPopupView", gui::UIViewGroup::Popup},
        {"UIMapSavedPopupView", gui::UIViewGroup::Popup},
        {"UIInGameStatsPopupView", gui::UIViewGroup::Popup},
        {"UIChatPopupView", gui::UIViewGroup::Popup},
        {"UIDevCardInventorPopupView", gui::UIViewGroup::Popup},
        {"UIForceUpdatePopupView", gui::UIViewGroup::Popup},
        {"UIProfileItemAvatarPopupView", gui::UIViewGroup::Popup},
        {"UISelectResourcePopupView", gui::UIViewGroup::Popup},
        {"UISelectPlayerPopupView", gui::UIViewGroup::Popup},
        {"UISelectResourcesPopupView", gui::UIViewGroup::Popup},
        {"UISelectDevCardPopupView", gui::UIViewGroup::Popup},
        {"UIDevCardAlchemistPopupView", gui::UIViewGroup::Popup},
        {"UISelectResourceAndCommodityPopupView", gui::UIViewGroup::Popup},
        {"UIMetropolisBuildPopupView", gui::UIViewGroup::Popup},
    };
    return layers;
}

// Gives a test its own back end, data folder and client, and moves them by hand: the client's loop
// advances only when Frames steps it. The constructor returns once the sign-in screen is up or its
// wait has run out, so tests assert on that state before they go on.
class ViewWiring : public ::testing::Test
{
  protected:
    ViewWiring()
    {
        folder_ = testing::TestDataFolder("bh_view_wiring");
        platform_ = testing::TestClientPlatform(folder_, backend_->Url(), console_);
        // The pictures of the assets, drawn as the window draws them.
        platform_.PictureOf = [this](const std::string& address) {
            // Swaps a trailing ".png" for ".svg": "icons/ore.png" has 13 characters, so the four
            // from index 9 are replaced, giving "icons/ore.svg". The length is tested first
            // because size() - 4 would wrap round on a shorter address. Addresses with another
            // ending pass unchanged.
            std::string file = address;
            if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
                file.replace(file.size() - 4, 4, ".svg");
            }
            // A picture that cannot be registered becomes NoSprite, so a missing file does not
            // stop a view from opening.
            try {
                return camera_.Sprites().Register(file);
            } catch (const std::exception&) {
                return platform::ui::NoSprite;
            }
        };
        // The picture function, the screen size and the camera are set before the root exists, so
        // whatever it builds on the canvas finds them in place.
        canvas_.SetScreenSize(Screen);
        camera_.Attach(canvas_);
        root_ = std::make_unique<ClientRoot>(platform_, canvas_.Root());
        // Frames steps only the loop and the layout, so this subscription is what passes frame
        // time on to the canvas.
        canvasUpdate_ = platform_.Loop->AddUpdate(
            [this](const platform::frame::FrameTime& time) { canvas_.Update(time.deltaTime); });
        root_->Start();
        // A first start stops at the sign-in screen: the view manager runs from then on.
        for (int frame = 0; frame < 2000 && !SignInShown(); ++frame) {
            // The sleep gives the back end's threads real time to answer between frames. With 2000
            // rounds of at least 5 ms the wait lasts ten seconds or more before it gives up, and
            // it gives up without a failure of its own.
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~ViewWiring() override
    {
        // The order matters: the canvas leaves the loop first, then the client goes while the
        // platform, canvas and back end it was built on still exist. The static log state and the
        // folder follow once no client is left to use them.
        canvasUpdate_ = {};
        root_.reset();
        app::LogUtility::Reset();
        std::filesystem::remove_all(folder_);
    }

    platform::di::Container& Root() { return root_->Context().Root(); }
    gui::IUIViewManager& Manager() { return *Root().Resolve<gui::IUIViewManager>(); }
    bool SignInShown()
    {
        // IsInstalled comes first because the view service can be resolved only once the
        // installers have run; until then the answer is simply false.
        return root_->Context().IsInstalled() &&
               Root().Resolve<app::views::IViewService>()->IsViewShown<app::views::IUIAuthenticatorMediator>();
    }
    void Frames(int count)
    {
        // The layout follows the step in the same round, so rectangles read after Frames reflect
        // what that last step changed.
        for (int i = 0; i < count; ++i) {
            platform_.Loop->Step(1.0 / 60.0);
            canvas_.Layout();
        }
    }
    gui::UIView* ViewOf(std::type_index key)
    {
        // The view hangs on the mediator's base class and not on the interface the manager
        // returns, hence the casts. The result is null when the mediator has another base or holds
        // no view yet, so callers check it after Open.
        const auto* base = dynamic_cast<const gui::UIMediatorBase*>(&Manager().GetMediatorByKey(key));
        return base ? dynamic_cast<gui::UIView*>(base->BaseView()) : nullptr;
    }
    // Opens the view with a payload of its kind and lets its show run; the failure, if it could not.
    std::string Open(const gui::RegisteredView& view)
    {
        try {
            // An exception becomes text, so a caller can report one broken view and go on to the
            // next; an empty string means success. The 30 frames afterwards amount to half a
            // second of game time.
            Manager().ShowViewByKey(view.mediatorKey, {}, view.blankPayload, true);
            Frames(TransitionFrames);
        } catch (const std::exception& error) {
            return std::string("opening failed: ") + error.what();
        }
        return {};
    }
    void Close(const gui::RegisteredView& view)
    {
        // Unlike Open, this catches nothing, so an exception from hiding ends the test. The frames
        // let the hide animation finish before the caller looks at the view or opens another.
        Manager().HideViewByKey(view.mediatorKey, {}, true);
        Frames(TransitionFrames);
    }

    // Members are built from the top down and destroyed from the bottom up. The back end comes
    // first because its address goes into the platform, and the camera precedes the canvas it is
    // attached to, so it outlives that canvas.
    std::unique_ptr<backend::Backend> backend_ = testing::TestBackend();
    std::filesystem::path folder_;
    std::ostringstream console_;
    ClientPlatform platform_;
    bh_test::CanvasCamera camera_{Screen};
    platform::ui::Canvas canvas_;
    std::unique_ptr<ClientRoot> root_;
    platform::events::Subscription canvasUpdate_;
};

TEST_F(ViewWiring, EveryKeyIsRegisteredOnceUnderItsOwnNameAndItsViewOpensInItsLayerAndClosesAgain)
{
    ASSERT_TRUE(SignInShown()) << console_.str();
    const auto registry = Root().Resolve<gui::ViewRegistry>();
    std::set<std::string_view> names;
    std::set<std::type_index> keys;
    for (const auto& view : registry->Registered()) {
        // insert reports false for a repeat, so a duplicate is named here. The size check below
        // could miss it: 51 registrations with one repeated name still leave 50 in the set.
        EXPECT_TRUE(names.insert(view.name).second) << view.name << " registered twice";
        EXPECT_TRUE(keys.insert(view.mediatorKey).second) << view.name << "'s key registered twice";
    }
    EXPECT_EQ(names.size(), 50u);
    std::set<std::string_view> tabled;
    for (const auto& [name, layer] : TableLayers()) {
        tabled.insert(name);
    }
    // Comparing whole sets catches what a count cannot: a renamed view keeps the total at 50 but
    // leaves one name missing and one extra.
    EXPECT_EQ(names, tabled);

    for (const auto& view : registry->Registered()) {
        SCOPED_TRACE(std::string(view.name));
        if (const std::string failure = Open(view); !failure.empty()) {
            ADD_FAILURE() << failure;
            continue;
        }
        gui::IUIMediator& mediator = Manager().GetMediatorByKey(view.mediatorKey);
        EXPECT_NE(mediator.Group(), gui::UIViewGroup::None);
        // A name the table lacks has already failed the set comparison, so it is passed over here.
        // The layers are compared as text so that a failure prints their names.
        if (const auto layer = TableLayers().find(view.name); layer != TableLayers().end()) {
            EXPECT_STREQ(gui::ToString(mediator.Group()), gui::ToString(layer->second));
        }
        gui::UIView* shown = ViewOf(view.mediatorKey);
        ASSERT_NE(shown, nullptr) << "no view was created";
        // Compares addresses: the view must hang directly under its layer's own node, which shows
        // that the group the mediator names is also where the manager put it.
        EXPECT_EQ(shown->Transform().Parent(), &Manager().GetLayout(mediator.Group()));
        EXPECT_TRUE(shown->Transform().ActiveInHierarchy());
        EXPECT_TRUE(Manager().IsViewShownByKey(view.mediatorKey));
        Close(view);
        EXPECT_FALSE(Manager().IsViewShownByKey(view.mediatorKey)) << "it did not close";
        // ActiveSelf reads the view's own flag, so an inactive parent cannot make this pass. The
        // pointer is used after Close, which relies on hiding to switch the view off and keep it,
        // not destroy it.
        EXPECT_FALSE(shown->Transform().ActiveSelf()) << "it is still on the screen";
    }
}

// Every control a player can tap on each view, by the hit area the control report gives it, is a finger across at
// the smallest desktop window: at least 44 x 44 pixels at 1280 x 720.
TEST_F(ViewWiring, EveryControlOfEveryViewIsAFingerAcross)
{
    ASSERT_TRUE(SignInShown()) << console_.str();
    constexpr float Finger = 44;
    const auto registry = Root().Resolve<gui::ViewRegistry>();
    int checked = 0;
    int editorTiles = 0;
    for (const auto& view : registry->Registered()) {
        SCOPED_TRACE(std::string(view.name));
        if (const std::string failure = Open(view); !failure.empty()) {
            ADD_FAILURE() << failure;
            continue;
        }
        gui::UIView* shown = ViewOf(view.mediatorKey);
        ASSERT_NE(shown, nullptr);
        const Rect screen{0, 0, Screen.x, Screen.y};
        for (const auto& control : ListControls(canvas_)) {
            // Only controls with at least a pixel on the screen count, which leaves out rows
            // scrolled out of sight. ListControls reports the whole canvas, so controls of the
            // screen beneath are left out by the descendant check.
            const Rect seen = control.rect.Intersect(screen);
            if (!control.node->IsDescendantOf(shown->Transform()) || seen.w < 1 || seen.h < 1) {
                continue;
            }
            // The full rectangle is measured, not the visible part: a control 60 pixels wide
            // starting at x = 1250 shows only 30 but passes. The half pixel allows for rounding in
            // the layout, so 43.5 passes and 43.4 fails.
            EXPECT_TRUE(control.rect.w >= Finger - 0.5f && control.rect.h >= Finger - 0.5f)
                << control.path << " is hit across " << control.rect.w << " x " << control.rect.h << " pixels";
            ++checked;
            editorTiles += control.node->Name() == "editorHex" ? 1 : 0;
        }
        Close(view);
    }
    // Without a minimum the test would pass on an empty list of controls. The second count does
    // the same for the map editor's tiles, which might otherwise drop out unnoticed.
    EXPECT_GT(checked, 150);
    EXPECT_GT(editorTiles, 20) << "the editor's tiles and ports, tapped across the whole tile";
}

TEST_F(ViewWiring, EveryUserGetsThePictureDownloadServiceOfTheGuiObjectAndItsDownloadsEnd)
{
    ASSERT_TRUE(root_->Context().IsInstalled());
    const auto first = Root().Resolve<app::assets::IAssetService>();
    const auto second = Root().Resolve<app::assets::IAssetService>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first.get(), second.get());
    // Owner belongs to the concrete manager and not to its interface, so the cast is needed to
    // reach the component beside it. The container must hand out that component's service, not a
    // second one.
    auto* manager = dynamic_cast<gui::UIViewManager*>(&Manager());
    ASSERT_NE(manager, nullptr);
    auto* host = manager->Owner().GetComponent<gui::AssetServiceComponent>();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(&host->Service(), first.get());

    // A picture the server does not have: the answer comes back through the frames, with no sprite.
    bool answered = false;
    // Starts as a real sprite, so that finding null at the end proves the callback delivered null
    // and not that the variable was left untouched.
    app::assets::SpritePtr sprite = std::make_shared<app::assets::Sprite>();
    first->LoadSpriteFromUrl(
        backend_->Url() + "/no-such-picture.png",
        [&](app::assets::SpritePtr result) {
            answered = true;
            sprite = std::move(result);
        },
        false);
    for (int frame = 0; frame < 2000 && !answered; ++frame) {
        // The answer arrives through the loop, so frames must go on while the server works; the
        // sleep gives it real time.
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(sprite, nullptr);
}

// The colours inside a panel, its rounded corners left out, every few pixels.
std::vector<Color> PanelPixels(const bh_test::CanvasCamera& camera, const Rect& panel, float inset)
{
    // Samples run row by row in a fixed order, so two calls with the same panel and inset pair up
    // by index. A panel 100 wide with an inset of 10 gives 27 samples a row, from offset 10 to 88.
    // One narrower than twice the inset gives none, which the caller must check.
    std::vector<Color> pixels;
    for (float y = panel.y + inset; y < panel.Bottom() - inset; y += 3) {
        for (float x = panel.x + inset; x < panel.Right() - inset; x += 3) {
            pixels.push_back(camera.AtScreen({x, y}));
        }
    }
    return pixels;
}

TEST_F(ViewWiring, APopupsPanelLooksTheSameOverEveryScreen)
{
    ASSERT_TRUE(SignInShown()) << console_.str();
    const auto registry = Root().Resolve<gui::ViewRegistry>();
    const gui::RegisteredView* signIn = nullptr;
    const gui::RegisteredView* mainMenu = nullptr;
    for (const auto& view : registry->Registered()) {
        // These pointers are used long after the loop, so they rely on Registered() handing out
        // stored entries that stay put while registry is held.
        if (view.mediatorKey == typeid(app::views::IUIAuthenticatorMediator)) {
            signIn = &view;
        } else if (view.mediatorKey == typeid(app::views::IUIMainMenuMediator)) {
            mainMenu = &view;
        }
    }
    ASSERT_TRUE(signIn && mainMenu);

    // Both screens are made once; then, with each popup open, the frame is drawn once over the one and once over
    // the other, no time passing between, so only what lies beneath differs.
    ASSERT_EQ(Open(*mainMenu), "");
    ASSERT_EQ(Open(*signIn), "");
    platform::ui::Node& signInScreen = ViewOf(signIn->mediatorKey)->Transform();
    platform::ui::Node& menuScreen = ViewOf(mainMenu->mediatorKey)->Transform();
    int checked = 0;
    for (const auto& view : registry->Registered()) {
        if (Manager().GetMediatorByKey(view.mediatorKey).Group() != gui::UIViewGroup::Popup) {
            continue;
        }
        SCOPED_TRACE(std::string(view.name));
        if (const std::string failure = Open(view); !failure.empty()) {
            ADD_FAILURE() << failure;
            continue;
        }
        gui::UIView* popup = ViewOf(view.mediatorKey);
        const platform::ui::Node* panel = popup ? popup->AnimationRoot() : nullptr;
        if (panel == nullptr) {
            ADD_FAILURE() << "the popup names no panel";
            // This popup did open, so it has to be closed before moving on, or it would lie
            // beneath the next one.
            Close(view);
            continue;
        }
        const auto* image = panel->GetComponent<platform::ui::Image>();
        // The corner radius is in canvas units and the samples are in screen pixels, hence the
        // scale; two more pixels clear the softened edge. A radius of 12 at scale 1.5 gives 20,
        // and a panel without an image gives 2.
        const float inset = (image ? image->CornerRadius() : 0) * canvas_.Scale() + 2;
        std::vector<Color> over[2];
        for (int beneath = 0; beneath < 2; ++beneath) {
            // Exactly one of the two screens is active for each picture. The nodes are switched
            // directly, without the manager, so no show or hide animation starts and the popup
            // stays as it is.
            signInScreen.SetActive(beneath == 0);
            menuScreen.SetActive(beneath == 1);
            camera_.Draw(canvas_);
            // Appended: g++ 12 at -O3 reports "_" + std::string&& as an overlapping copy, a false alarm.
            camera_.Save(std::string("_").append(view.name).append(beneath == 0 ? "_OverSignIn" : "_OverMenu"));
            over[beneath] = PanelPixels(camera_, panel->ScreenRect(), inset);
        }
        // Leaves the sign-in screen up and the menu off, so the next popup opens over a known
        // state.
        signInScreen.SetActive(true);
        menuScreen.SetActive(false);
        // Equal sizes make the shared index below valid, and an empty list would count no
        // differences and pass without having looked at anything.
        ASSERT_EQ(over[0].size(), over[1].size());
        ASSERT_FALSE(over[0].empty());
        int differing = 0;
        for (std::size_t i = 0; i < over[0].size(); ++i) {
            // The tolerance of one and a half colour steps lets rounding through: colours one step
            // of 255 apart count as equal, two steps apart do not. A panel 98% opaque would differ
            // by about five steps between black and white beneath, and fail.
            differing += bh_test::Near(over[0][i], over[1][i], 1.5f / 255) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << "of " << over[0].size() << " points inside the panel, " << differing
                                << " show what lies beneath";
        ++checked;
        Close(view);
    }
    EXPECT_GT(checked, 30);
}

} // namespace
} // namespace client

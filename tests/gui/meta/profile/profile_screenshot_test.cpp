// The profile screens drawn at the three screen sizes, checked by layout facts and colours at points.
#include <gtest/gtest.h>

#include "gui/framework/look.hpp"
#include "platform/ui/input_field.hpp"
#include "tests/gui/meta/profile/profile_rig.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

// The values serve as indexes: ScreenNames is read by them, and the deletion checks subtract 3,
// the value of DeletionWarning. A value added before DeletionWarning shifts both.
enum class Screen {
    History,
    OwnColorList,
    GuestDeletionScheduled,
    DeletionWarning,
    DeletionConfirm,
    DeletionScheduled,
    Maps,
    AvatarPicker,
    OtherPlayer,
    LongNameAndCity,
};

// One name per Screen value, in the same order. They end up in test names, where GoogleTest
// accepts only letters, digits and underscores.
const char* const ScreenNames[] = {
    "History",           "OwnColorList", "GuestDeletionScheduled", "DeletionWarning", "DeletionConfirm",
    "DeletionScheduled", "Maps",         "AvatarPicker",           "OtherPlayer",     "LongNameAndCity"};

class ProfileScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Screen>>
{
};

platform::ui::Vec2 Centre(const platform::ui::Node& node)
{
    const auto rect = node.ScreenRect();
    return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
}

// Each case brings its popup into the wanted state, sets `root` and may queue facts. Facts wait
// until after the drawing because many of them read pixels, and there are none to read while the
// case runs.
TEST_P(ProfileScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, screen] = GetParam();
    ProfileWorld<ScreenshotHarness> world(size);
    auto& player = *world.fakes.users->user;
    player.Name = "Ada Lovelace";
    platform::ui::Node* root = nullptr;
    // Checks of the drawn frame, run after drawing.
    std::vector<std::function<void()>> facts;
    using W = gui::AccountDeletionWidget;
    switch (screen) {
    case Screen::History: {
        world.Show<gui::IUIPlayerProfileHistoryPopupMediator>();
        // The history request is only recorded by the rig, so the test publishes the answer itself
        // once the popup is open.
        world.Publish(app::OnGetPlayerGamesHistorySuccessCmd({Game("Harbour of the North", 42, {1, 2, 3, 4}),
                                                              Game("Ridge", 17, {2, 1}),
                                                              Game("Crowded island", 61, {3, 1, 2, 6, 5, 4})}));
        root = world.ViewObject<gui::IUIPlayerProfileHistoryPopupMediator>();
        facts.push_back([&world] {
            const auto& row = *world.History().Rows()[0];
            // Row 0 is the first game, with placements 1, 2, 3, 4. The first three players light
            // crowns 1, 2 and 3, and the fourth lights none.
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(row.Player(i).LitCrown(), std::optional<std::size_t>(i + 1));
            }
            EXPECT_EQ(row.Player(3).LitCrown(), std::nullopt);
        });
        break;
    }
    case Screen::OwnColorList:
        world.Show<gui::IUIMyPlayerProfilePopupMediator>();
        world.Own().ColorInput().OnShowSelection();
        // Selects the fifth colour, so the meta data needs at least five. The fact then samples
        // each swatch at its centre, which must show the item's own colour even on the selected
        // one.
        world.Own().ColorInput().View().Items()[4]->SetSelected();
        root = world.ViewObject<gui::IUIMyPlayerProfilePopupMediator>();
        facts.push_back([&world] {
            for (const auto* item : world.Own().ColorInput().View().Items()) {
                EXPECT_TRUE(Near(world.AtScreen(Centre(*item->image.Get())), item->Model().Color, 0.08f))
                    << item->Model().Id.ToString();
            }
        });
        break;
    case Screen::GuestDeletionScheduled:
        // The stored user is changed before Show, so the popup opens on a guest whose deletion is
        // already scheduled. That date is what should put the cancel button in place of the delete
        // button.
        player.LoginType = app::AccountType::Guest;
        player.Name = "Guest 4711";
        player.WillBeDeletedAt = *contract::DateTime::TryParse("2026-04-01T00:00:00Z");
        world.Show<gui::IUIGuestPlayerProfilePopupMediator>();
        root = world.ViewObject<gui::IUIGuestPlayerProfilePopupMediator>();
        facts.push_back([&world] {
            const auto& parts = world.Guest().Parts();
            EXPECT_TRUE(parts.Node(gui::GuestPlayerProfileWidget::CancelDeleteAccount).ActiveInHierarchy());
            EXPECT_FALSE(parts.Node(gui::GuestPlayerProfileWidget::DeleteAccount).ActiveInHierarchy());
        });
        break;
    case Screen::DeletionWarning:
    case Screen::DeletionConfirm:
    case Screen::DeletionScheduled:
        world.Show<gui::IUIAccountDeletionPopupMediator>();
        // The three deletion screens share one path and stop at different steps: the warning as
        // opened, the confirm panel after pressing delete, and the scheduled panel after the
        // reply.
        if (screen != Screen::DeletionWarning) {
            world.Press(world.Deletion(), W::WarningDelete);
            // Only part of the phrase, so the confirm button stays dimmed.
            world.Deletion().Parts().Get<platform::ui::InputField>(W::DeleteConfirmInput).SetText("DELETE MY");
        }
        if (screen == Screen::DeletionScheduled) {
            // The last panel is reached through the published command; the confirm button is not
            // pressed.
            world.Publish(app::DeletePlayerScheduledCmd(*contract::DateTime::TryParse("2026-04-01T00:00:00Z")));
        }
        root = world.ViewObject<gui::IUIAccountDeletionPopupMediator>();
        facts.push_back([&world, screen] {
            const W shown[] = {W::WarningView, W::DeleteConfirmView, W::DeletionScheduledView};
            // Taking 3 off turns the screen into an index from 0 to 2: DeletionScheduled is 5,
            // which gives 2 and so DeletionScheduledView here and GoHome below.
            EXPECT_EQ(world.Deletion().ShownPanel(), shown[static_cast<int>(screen) - 3]);
            const W button[] = {W::WarningDelete, W::DeleteConfirmButton, W::GoHome};
            const auto& node = world.Deletion().Parts().Node(button[static_cast<int>(screen) - 3]);
            const auto face = screen == Screen::DeletionScheduled ? gui::look::Accent : gui::look::Refuse;
            // The confirm button is dimmed until the phrase is typed.
            const auto colour = world.AtScreen({node.ScreenRect().x + 12, Centre(node).y});
            // Checks both directions: the warning and scheduled buttons must show their full
            // colour, and the confirm button must not.
            EXPECT_EQ(Near(colour, face, 0.08f), screen != Screen::DeletionConfirm);
        });
        break;
    case Screen::Maps:
        world.Show<gui::IUIPlayerProfileMapsPopupMediator>();
        // One map has been played and one has no games, so the layout check covers both kinds of
        // entry.
        world.Publish(app::OnGetPlayerMapsSuccessCmd(
            {MapItem(11, "Archipelago of the Seven Winds", 4, 9), MapItem(12, "Twin Peaks", 3, 0)}));
        root = world.ViewObject<gui::IUIPlayerProfileMapsPopupMediator>();
        break;
    case Screen::AvatarPicker:
        world.Show<gui::IUIProfileItemAvatarPopupMediator>();
        world.Picker().Cell(2).OnClick();
        root = world.ViewObject<gui::IUIProfileItemAvatarPopupMediator>();
        facts.push_back([&world] {
            const auto& marker = *world.Picker().Cell(2).selection.Get();
            EXPECT_TRUE(Near(world.AtScreen({marker.ScreenRect().x + 3, Centre(marker).y}), gui::look::Accent, 0.08f));
        });
        break;
    case Screen::LongNameAndCity: {
        // The longest values the fields take, as the profile opens: the name at its cap of whole words, the city
        // longer than its field. At rest both show their start, with no caret; both stay on one line inside the
        // field's padding. Being typed, the city shows its end.
        world.Show<gui::IUIMyPlayerProfilePopupMediator>();
        using P = gui::MyPlayerProfileWidget;
        // These references name fields owned by the view. The fact captures them by reference and
        // runs after this block has ended, which works because the fields themselves live on.
        auto& name = world.Own().Parts().Get<platform::ui::InputField>(P::NameInput);
        auto& city = world.Own().Parts().Get<platform::ui::InputField>(P::CityInput);
        name.SetText("Wilhelmina Wolfgang Wexley-Smith");
        city.SetText("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch by the Menai Strait");
        root = world.ViewObject<gui::IUIMyPlayerProfilePopupMediator>();
        facts.push_back([&world, &name, &city] {
            for (const auto* field : {&name, &city}) {
                const auto& box = *field->textComponent.Get();
                const auto& text = *box.GetComponent<platform::ui::Text>();
                EXPECT_EQ(text.LineCount(), 1u) << text.GetText();
                EXPECT_NEAR(text.TextScreenRect().x, box.ScreenRect().x, 1) << "the start is not in view at rest";
                const auto face = field->Owner().ScreenRect();
                const auto inner = box.ScreenRect();
                // The gap right of the text box must equal the gap left of it, to within half a
                // pixel.
                EXPECT_NEAR(face.Right() - inner.Right(), inner.x - face.x, 0.5f) << "the padding is not even";
                // Past the caret's stroke, the right padding shows the field's face alone: no glyph runs into it.
                const float caret = 4 * world.canvas.Scale();
                // Scans every pixel column and every second row of the right padding. It keeps to
                // the middle of the height and stops short of the right edge: in a field 40 high,
                // rows 12 to 28, ending 10 before the edge.
                for (float x = inner.Right() + caret; x < face.Right() - face.h * 0.25f; x += 1) {
                    for (float y = face.y + face.h * 0.3f; y < face.y + face.h * 0.7f; y += 2) {
                        // ASSERT returns from this lambda at the first wrong pixel, so one stray
                        // glyph gives one failure and not hundreds. The focus check below is then
                        // skipped.
                        ASSERT_TRUE(Near(world.AtScreen({x, y}), gui::look::Control, 0.02f))
                            << "a glyph in the right padding at " << x << "," << y << " of " << text.GetText();
                    }
                }
            }
            // Has to come last, since focus moves the text and the checks above describe the field
            // at rest. The extra frame lets the view update before the text is measured.
            city.OnFocus();
            world.Frame();
            const auto& cityBox = *city.textComponent.Get();
            const auto shown = cityBox.GetComponent<platform::ui::Text>()->TextScreenRect();
            EXPECT_NEAR(shown.Right(), cityBox.ScreenRect().Right(), 1) << "the city's end is not in view";
        });
        break;
    }
    case Screen::OtherPlayer: {
        // This popup takes its player from the argument of Show, not from the stored user.
        // Color(1) differs from the stored user's Color(0) and needs a second player colour in the
        // meta data.
        auto other = std::make_shared<app::UserProfileModel>();
        other->Name = "Lin Wu";
        other->Settings = app::UserSettingsModel{world.Color(1), contract::Guid{}, "Oslo"};
        world.Show<gui::IUIOtherPlayerProfilePopupMediator>(other);
        root = world.ViewObject<gui::IUIOtherPlayerProfilePopupMediator>();
        break;
    }
    }
    // Stops here when a case sets no root, before the pointer is dereferenced.
    ASSERT_NE(root, nullptr);
    world.ShootAndCheckLayout(*root);
    for (const auto& fact : facts) {
        fact();
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<platform::ui::Vec2, Screen>>& param)
{
    return SizeName(std::get<0>(param.param)) + "_" + ScreenNames[static_cast<int>(std::get<1>(param.param))];
}

// Each size is combined with each of the ten screens. A new Screen value does not run until it is
// listed here, and it needs a ScreenNames entry because CaseName reads that array unchecked.
INSTANTIATE_TEST_SUITE_P(AllSizes, ProfileScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Screen::History, Screen::OwnColorList,
                                                              Screen::GuestDeletionScheduled, Screen::DeletionWarning,
                                                              Screen::DeletionConfirm, Screen::DeletionScheduled,
                                                              Screen::Maps, Screen::AvatarPicker, Screen::OtherPlayer,
                                                              Screen::LongNameAndCity)),
                         CaseName);

} // namespace
} // namespace bh_test

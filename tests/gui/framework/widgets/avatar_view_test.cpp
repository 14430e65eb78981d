// The avatar chip: default pictures for a model without them, a chip without a frame, the name and its colour,
// and the online indicator.
#include <gtest/gtest.h>

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/node.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace bh_test {
namespace {

using platform::ui::Color;
using platform::ui::Node;

// Builds an avatar chip by hand from plain nodes, gives it player models and reads the result back
// from its child elements. The chip's root node owns the view and its children, and the tests find
// each element by the name it was made with. The frame element is optional, and default sprites
// 100 and 200 differ from the sprites in the test table, so a default cannot be mistaken for a
// model's picture. A second helper makes models over a user profile, and the last test reads such
// a model without a chip.
struct Chip
{
    explicit Chip(bool withFrame, bool coloredName)
    {
        view = &root.AddComponent<gui::UIAvatarView>();
        view->iconImage = Make<platform::ui::Image>("Icon").Ref();
        view->colorImage = Make<platform::ui::Image>("Colour").Ref();
        view->playerNameText = Make<platform::ui::Text>("Name").Ref();
        view->onlineToggle = Make<platform::ui::Toggle>("Online").Ref();
        if (withFrame) {
            view->frameImage = Make<platform::ui::Image>("Frame").Ref();
        }
        view->defaultIconSprite = 100;
        view->defaultFrameSprite = 200;
        view->isNameColored = coloredName;
    }
    // Adds a named child carrying one component. The root keeps the node, so the returned
    // reference is valid as long as the chip lives.
    template <class T> Node& Make(const char* name)
    {
        Node& node = root.CreateChild(name);
        node.AddComponent<T>();
        return node;
    }
    // Finds the first child of that name and throws if there is none, which names the missing
    // element in the failure. `T` must be the component the child was made with, because the
    // pointer is dereferenced directly.
    template <class T> T& Get(const char* name)
    {
        for (const auto& child : root.Children()) {
            if (child->Name() == name) {
                return *child->GetComponent<T>();
            }
        }
        throw std::logic_error(name);
    }
    Node root{"Chip"};
    gui::UIAvatarView* view = nullptr;
};

// Owns one user record that all its models share, so a second call of Model also renames the
// player of the first. Icon, frame and colour belong to the individual model.
struct Profile
{
    std::shared_ptr<app::UserProfileModel> user = std::make_shared<app::UserProfileModel>();
    std::shared_ptr<gui::UIPlayerAvatarModel> Model(std::string name, platform::ui::SpriteId icon,
                                                    platform::ui::SpriteId frame)
    {
        user->Name = std::move(name);
        auto model = std::make_shared<gui::UIPlayerAvatarModel>(user);
        model->AvatarIcon = icon;
        model->AvatarFrame = frame;
        // Each channel has its own value, so the checks for blue 0.6 and green 0.4 cannot pass by
        // a mix-up of channels.
        model->Color = Color{0.2f, 0.4f, 0.6f, 1};
        return model;
    }
};

TEST(UIAvatarView, ShowsTheModelOrItsDefaults)
{
    // Sprite 0 in `icon` or `frame` means that the model has no picture. `shownFrame` is only
    // compared when the chip has a frame, so its 0 in the last row is never checked.
    const struct
    {
        bool withFrame, coloredName;
        const char* name;
        platform::ui::SpriteId icon, frame;
        platform::ui::SpriteId shownIcon, shownFrame;
    } cases[] = {
        {true, false, "Ada", 5, 6, 5, 6},
        {true, true, "Ada", 0, 0, 100, 200}, // no pictures: the chip's defaults
        {false, true, "", 5, 6, 5, 0},       // no frame element: frames are ignored; an empty name stays empty
    };
    for (const auto& c : cases) {
        Chip chip(c.withFrame, c.coloredName);
        Profile profile;
        // Read before Setup, so that an uncoloured name can be shown to keep the colour it had.
        const Color before = chip.Get<platform::ui::Text>("Name").GetColor();
        chip.view->Setup(profile.Model(c.name, c.icon, c.frame));
        EXPECT_EQ(chip.Get<platform::ui::Image>("Icon").Sprite(), c.shownIcon);
        if (c.withFrame) {
            EXPECT_EQ(chip.Get<platform::ui::Image>("Frame").Sprite(), c.shownFrame);
        }
        const auto& name = chip.Get<platform::ui::Text>("Name");
        EXPECT_EQ(name.GetText(), c.name);
        // Exact comparison of floats works because the same constant is stored and read back
        // unchanged. It must be true just for the rows with a coloured name.
        EXPECT_EQ(name.GetColor().b == 0.6f, c.coloredName) << "the name takes the colour only when asked";
        if (!c.coloredName) {
            EXPECT_EQ(name.GetColor().r, before.r);
        }
        // The colour image takes the model's colour in every row, whether or not the name does.
        EXPECT_FLOAT_EQ(chip.Get<platform::ui::Image>("Colour").GetColor().g, 0.4f);
    }
}

TEST(UIAvatarView, TheOnlineIndicatorStartsOffAndFollowsSetActive)
{
    Chip chip(true, false);
    auto& online = chip.Get<platform::ui::Toggle>("Online");
    // Switched on first, so that the off state checked below must come from Initialize and not
    // from the toggle's starting value.
    chip.view->SetActive(true);
    chip.view->Initialize();
    EXPECT_FALSE(online.IsOn());
    chip.view->SetActive(true);
    EXPECT_TRUE(online.IsOn());
    // A chip without an indicator ignores it.
    Chip bare(false, false);
    // Clears the reference only; the toggle node stays under the root, and SetActive has to cope
    // with the empty reference.
    bare.view->onlineToggle = {};
    bare.view->SetActive(true);
}

TEST(UIPlayerAvatarModel, ReadsTheServerSideSettingsOfTheProfile)
{
    auto user = std::make_shared<app::UserProfileModel>();
    // This colour is on the profile itself, yet the model still reports an empty one: it reads the
    // colour from the settings record, which does not exist yet.
    user->ColorId = contract::Guid::Parse("11111111-1111-1111-1111-111111111111");
    gui::UIPlayerAvatarModel model(user);
    EXPECT_TRUE(model.ColorId().IsEmpty()) << "no settings record yet";
    // Set after the model was made, so the model has to look the settings up in the shared profile
    // at each call.
    user->Settings = app::UserSettingsModel{contract::Guid::Parse("22222222-2222-2222-2222-222222222222"), {}, "Oslo"};
    user->GlobalUserId = contract::Guid::Parse("33333333-3333-3333-3333-333333333333");
    EXPECT_EQ(model.ColorId(), user->Settings->ColorId);
    EXPECT_EQ(model.City(), "Oslo");
    EXPECT_EQ(model.PlayerId(), *user->GlobalUserId);
}

} // namespace
} // namespace bh_test

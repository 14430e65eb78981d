// The cancellable view's one handler and the picture provider by key, with its address check.
#include <gtest/gtest.h>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_canceled.hpp"
#include "gui/framework/widgets/sprite_assets_provider.hpp"

namespace bh_test {
namespace {

// Adds only the Clone that a concrete component needs, so the test exercises the base's own
// handling of the handler.
struct Prompt final : gui::UIViewCanceled
{
    using UIViewCanceled::UIViewCanceled;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<Prompt>(*this); }
};

TEST(UIViewCanceled, RunsOnlyTheLastHandlerSet)
{
    gui::UIAnimationProvider animations;
    Prompt view(animations);
    // Cancelling before a handler is set must pass without effect.
    view.OnCancel(); // nothing set yet
    int first = 0;
    int second = 0;
    view.SetupOnCancel([&] { ++first; });
    view.SetupOnCancel([&] { ++second; });
    view.OnCancel();
    EXPECT_EQ(first, 0) << "replaced, not added to";
    EXPECT_EQ(second, 1);
}

TEST(SpriteAssetsProvider, GivesThePictureOfAKeyOnlyForAddressesBelowTheAssets)
{
    std::vector<std::string> asked;
    // Besides a good address these cover an absolute path, one that begins in the right folder but
    // climbs out through "..", and an empty one.
    const struct
    {
        const char* key;
        const char* address;
        bool shown;
    } cases[] = {
        {"resource", "sprites/resources/wool_icon.png", true},
        {"absolute", "/etc/passwd", false},
        {"climbing", "sprites/../../secret.png", false},
        {"empty", "", false},
    };
    std::vector<gui::SpriteAsset> assets;
    for (const auto& c : cases) {
        gui::SpriteAsset asset;
        asset.Key = c.key;
        asset.Address = c.address;
        assets.push_back(asset);
    }
    // Records each load and numbers the sprites from 1. A second load of the same picture would
    // return 2, so the later check for 1 shows that the first result is kept.
    gui::SpriteAssetsProvider provider(gui::SpriteAssetCollection(assets), [&](const std::string& address) {
        asked.push_back(address);
        return static_cast<platform::ui::SpriteId>(asked.size());
    });
    // Refused addresses give NoSprite, the same answer as a key that does not exist.
    for (const auto& c : cases) {
        EXPECT_EQ(provider.GetSprite(c.key) != platform::ui::NoSprite, c.shown) << c.key;
    }
    EXPECT_EQ(provider.GetSprite("unknown"), platform::ui::NoSprite);
    EXPECT_EQ(provider.GetSprite("resource"), 1u) << "the same sprite again";
    // Compares the whole list, so both a repeated load and a load of a refused address would fail
    // here.
    EXPECT_EQ(asked, std::vector<std::string>{"sprites/resources/wool_icon.png"}) << "refused files are never read";
}

} // namespace
} // namespace bh_test

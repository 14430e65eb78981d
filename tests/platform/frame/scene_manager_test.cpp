/*
 * Loads scenes beside and in place of one another and checks which objects live on and which
 * notices are sent. Registered builder functions fill a scene's root node when it is loaded, and
 * node references taken there later tell whether the scene still exists. The recorded notices fix
 * the order across the whole run.
 */
#include "platform/frame/scene_manager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::frame {
namespace {

// The start-up's road: the logo stays on screen while the application scene loads beside it, and goes when it is
// unloaded by name.
TEST(Scenes, AnAdditiveSceneLoadsBesideTheCurrentOneAndEachUnloadsByName)
{
    ui::Node host("canvas");
    SceneManager scenes(host);
    std::vector<std::string> events;
    scenes.OnLoaded([&](const std::string& s) { events.push_back("loaded " + s); });
    scenes.OnUnloaded([&](const std::string& s) { events.push_back("unloaded " + s); });
    ui::NodeRef logo, app;
    scenes.Register("LogoScene", [&](ui::Node& root) { logo = root.CreateChild("logo").Ref(); });
    scenes.Register("ApplicationScene", [&](ui::Node& root) { app = root.CreateChild("app").Ref(); });
    scenes.Register("Other", [](ui::Node&) {});

    scenes.Load("LogoScene");
    scenes.LoadAdditive("ApplicationScene");
    EXPECT_TRUE(logo) << "the current scene stays";
    EXPECT_TRUE(app);
    EXPECT_TRUE(scenes.IsLoaded("LogoScene"));
    EXPECT_TRUE(scenes.IsLoaded("ApplicationScene"));
    // Each parent here is the root of its own scene, and both roots sit under the same host. The
    // later scene has the higher sibling index.
    EXPECT_LT(logo.Get()->Parent()->SiblingIndex(), app.Get()->Parent()->SiblingIndex()) << "drawn above the logo";
    // Loading a scene twice is a logic_error, while a name that was never registered is an
    // out_of_range. Neither adds a notice to the list checked at the end.
    EXPECT_THROW(scenes.LoadAdditive("ApplicationScene"), std::logic_error);
    EXPECT_THROW(scenes.LoadAdditive("Missing"), std::out_of_range);

    scenes.Unload("LogoScene");
    EXPECT_FALSE(logo);
    EXPECT_TRUE(app);
    EXPECT_FALSE(scenes.IsLoaded("LogoScene"));
    scenes.Unload("LogoScene"); // not loaded: nothing

    // Only the application scene is left at this point, so one unloaded notice comes before the
    // new scene's loaded notice.
    scenes.Load("Other");
    EXPECT_FALSE(app) << "a single load unloads the additive scenes too";
    EXPECT_EQ(events, (std::vector<std::string>{"loaded LogoScene", "loaded ApplicationScene", "unloaded LogoScene",
                                                "unloaded ApplicationScene", "loaded Other"}));
}

} // namespace
} // namespace platform::frame

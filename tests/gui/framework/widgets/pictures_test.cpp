// Every picture the configuration and the framework name is a file of the assets that the renderer loads: the
// avatars, the default avatar icon and frame, the resource cards, holders and icons, and the menu's glyphs. The
// contact sheet is saved for a person to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "gui/framework/look.hpp"
#include "gui/framework/pictures.hpp"
#include "platform/ui/image.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"

namespace bh_test {
namespace {

// A set, so an address that several entries share is counted, loaded and drawn once.
std::set<std::string> ConfiguredPictures()
{
    std::set<std::string> addresses{gui::pictures::DefaultAvatarIcon, gui::pictures::DefaultAvatarFrame};
    for (const char* glyph : gui::pictures::MenuGlyphs) {
        addresses.insert(glyph);
    }
    const auto read = [](const char* address) {
        // The path starts from the source directory, so the result does not depend on where the
        // test is run. A file that cannot be opened reads as empty input, on which parse throws,
        // so the test fails instead of going on with no pictures.
        std::ifstream file(std::filesystem::path(BH_SOURCE_DIR) / "assets" / address);
        return nlohmann::json::parse(file);
    };
    const auto avatars = read("config/avatars.json");
    const auto resources = read("config/resources.json");
    for (const auto& avatar : avatars["Avatars"]) {
        addresses.insert(avatar["Image"].get<std::string>());
    }
    for (const auto& resource : resources["Resources"]) {
        // The parsed configuration is const and a lookup cannot add a missing field, so each
        // resource has to carry all four of these as strings.
        for (const char* field : {"UICardSprite", "UICardCoverSprite", "UIHolderCardSprite", "UIIconSprite"}) {
            addresses.insert(resource[field].get<std::string>());
        }
    }
    return addresses;
}

TEST(Pictures, EveryNamedPictureIsAnAssetTheRendererLoads)
{
    ScreenshotHarness screen({1920, 1080});
    const auto pictureOf = AssetPictures(screen);
    const auto addresses = ConfiguredPictures();
    // A lower bound of 52, so that a configuration read as nearly empty cannot pass by leaving the
    // loops with little to check. More pictures may be added without touching it.
    EXPECT_GE(addresses.size(), 12u + 2 + 28 + 10);
    platform::ui::Node& sheet = screen.GuiRoot().CreateChild("Sheet");
    sheet.Stretch();
    sheet.AddComponent<platform::ui::Image>(gui::look::Panel);
    std::vector<std::pair<std::string, platform::ui::SpriteId>> sprites;
    int i = 0;
    for (const auto& address : addresses) {
        const platform::ui::SpriteId sprite = pictureOf(address);
        sprites.emplace_back(address, sprite);
        platform::ui::Node& cell = sheet.CreateChild(address);
        // Anchor and pivot are both the top left corner, so x runs right and y is negative going
        // down. Fourteen cells make a row: picture 15 lands in column 1 of row 1, at 154, -220.
        // The last column ends at 20 + 13 * 134 + 120 = 1882, within the width of 1920.
        cell.EditTransform().anchorMin = cell.EditTransform().anchorMax = {0, 1};
        cell.EditTransform().pivot = {0, 1};
        cell.EditTransform().anchoredPosition = {static_cast<float>(20 + (i % 14) * 134),
                                                 static_cast<float>(-20 - (i / 14) * 200)};
        cell.EditTransform().sizeDelta = {120, 180};
        cell.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1}).SetSprite(sprite);
        ++i;
    }
    screen.Draw();
    screen.Save();
    // The results are read after Draw, once the renderer has been given each picture in a cell.
    // These are EXPECTs, so one run names all the pictures that fail.
    for (const auto& [address, sprite] : sprites) {
        const auto& info = screen.Sprites().Info(sprite);
        EXPECT_TRUE(info.loaded && !info.failed) << address << " does not load";
        EXPECT_GT(info.size.x, 0) << address;
    }
}

} // namespace
} // namespace bh_test

// A sprite named as PNG is drawn from the SVG beside it when only the drawing exists.
#include "platform/assets/sprite_catalog.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::assets::SpriteFile;

TEST(SpriteFile, FindsTheDrawingOfAMissingPicture)
{
    const auto root = std::filesystem::path(BH_BINARY_DIR) / "sprite_file_test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sprites");
    for (const char* name : {"sprites/drawn.svg", "sprites/both.svg", "sprites/both.png", "sprites/photo.jpg"}) {
        std::ofstream(root / name) << "x";
    }
    struct Case
    {
        const char* address;
        const char* file; // nullptr: no file at all
    };
    const Case cases[] = {
        {"sprites/drawn.png", "sprites/drawn.svg"},     // only the drawing exists
        {"sprites/both.png", "sprites/both.png"},       // the picture itself wins
        {"sprites/missing.png", "sprites/missing.png"}, // neither: the named file, which fails to load later
        {"sprites/photo.jpg", "sprites/photo.jpg"},     // other kinds are taken as named
        {"sprites/drawn.svg", "sprites/drawn.svg"},     {"../sprites/drawn.png", nullptr}, // outside the folder
    };
    for (const auto& c : cases) {
        const auto file = SpriteFile(root, c.address);
        if (c.file == nullptr) {
            EXPECT_FALSE(file) << c.address;
        } else {
            ASSERT_TRUE(file) << c.address;
            EXPECT_EQ(*file, root / c.file) << c.address;
        }
    }
    platform::assets::SpriteCatalog catalog(root);
    EXPECT_EQ(catalog.PathOf(catalog.Register("sprites/drawn.png")), root / "sprites/drawn.svg");
}

} // namespace

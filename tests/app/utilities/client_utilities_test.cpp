// The GUI camera's blurred snapshot at a fifth of its size, and the link opener that hands on only web addresses.
#include <gtest/gtest.h>

#include "app/utilities/blur_utility.hpp"
#include "app/utilities/open_link_utility.hpp"

namespace app {
namespace {

// A camera that sees a white square in the middle of a black picture.
class SquareCamera final : public platform::render::ICamera
{
  public:
    SquareCamera(int w, int h) : w_(w), h_(h) {}
    int PixelWidth() const override { return w_; }
    int PixelHeight() const override { return h_; }
    // Draws at the size the caller asks for, not at w_ by h_. The white square runs from a quarter
    // to three quarters of each side: at 216 by 384 it fills columns 54 to 161 and rows 96 to 287.
    platform::render::RgbImage Render(int width, int height) override
    {
        platform::render::RgbImage image{width, height, std::vector<std::uint8_t>(width * height * 3, 0)};
        for (int y = height / 4; y < height * 3 / 4; ++y) {
            for (int x = width / 4; x < width * 3 / 4; ++x) {
                for (int c = 0; c < 3; ++c) {
                    image.pixels[(y * width + x) * 3 + c] = 255;
                }
            }
        }
        return image;
    }

  private:
    int w_, h_;
};

TEST(BlurUtility, APortraitCameraGivesAFifthSizedBlurredSnapshot)
{
    auto cameras = std::make_shared<CameraUtility>();
    BlurUtility blur(cameras);
    // No camera is set yet, so a snapshot must throw. The utility shares `cameras`, so the camera
    // set on the next line reaches it without building a new BlurUtility.
    EXPECT_THROW(blur.GetSnapshot(), std::logic_error);
    cameras->SetupUICamera(std::make_shared<SquareCamera>(1080, 1920));
    const auto snapshot = blur.GetSnapshot();
    EXPECT_EQ(snapshot.width, 216);
    EXPECT_EQ(snapshot.height, 384);
    ASSERT_EQ(snapshot.pixels.size(), 216u * 384u * 3u);
    // Reads the first of the three channels only, which is enough because the camera writes all
    // three alike.
    auto at = [&](int x, int y) { return snapshot.pixels[(y * 216 + x) * 3]; };
    EXPECT_EQ(at(108, 192), 255) << "inside the square";
    EXPECT_EQ(at(5, 5), 0) << "far outside";
    // Column 54 is the first white one and column 53 is still black, so a blur has to mix them
    // into a value strictly between 0 and 255.
    const int edge = at(216 / 4, 192);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255) << "the square's edge is soft";
}

TEST(BlurUtility, TheMaterialSetsTheBlurRadius)
{
    auto cameras = std::make_shared<CameraUtility>();
    cameras->SetupUICamera(std::make_shared<SquareCamera>(400, 400));
    BlurUtility blur(cameras);
    auto sharp = std::make_shared<platform::graphics::Material>("blur");
    sharp->Properties().SetFloat("Radius", 0);
    blur.SetMaterial(sharp);
    const auto snapshot = blur.GetSnapshot();
    // In the 80 by 80 snapshot the square starts at column 20, so this pixel has black on its left
    // and even a slight blur would pull it below 255.
    EXPECT_EQ(snapshot.pixels[(40 * 80 + 20) * 3], 255) << "radius 0 leaves the picture as it is";
}

struct LinkCase
{
    const char* url;
    bool opened;
};

class OpenLink : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(OpenLink, HandsOnOnlyAbsoluteWebAddressesAsOneArgument)
{
    std::vector<std::string> launched;
    // The launcher only records the address and reports success, so a false from OpenURL below
    // cannot come from a failed launch.
    OpenLinkUtility links(std::make_shared<platform::links::LinkOpener>([&](const std::string& url) {
        launched.push_back(url);
        return true;
    }));
    EXPECT_EQ(links.OpenURL(GetParam().url), GetParam().opened);
    EXPECT_EQ(launched.size(), GetParam().opened ? 1u : 0u);
    if (GetParam().opened) {
        EXPECT_EQ(launched[0], GetParam().url);
    }
}

// The refused rows cover other schemes, a path without a scheme, a scheme without a host, and
// empty text.
INSTANTIATE_TEST_SUITE_P(Addresses, OpenLink,
                         ::testing::Values(LinkCase{"https://example.org/privacy", true},
                                           LinkCase{"http://example.org/rules?lang=en", true},
                                           LinkCase{"file:///etc/passwd", false},
                                           LinkCase{"javascript:alert(1)", false}, LinkCase{"/relative", false},
                                           LinkCase{"https://", false}, LinkCase{"", false}));

} // namespace
} // namespace app

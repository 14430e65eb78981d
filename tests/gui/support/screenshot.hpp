#pragma once
// Screenshot tests of screens: the headless GUI drawn by SDL's software renderer into a frame of the chosen size,
// saved as PNG under the build folder (screenshots/<suite>/<test>.png) for a person to look at, and checked by
// layout facts rather than against a stored image.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/render/presented_frame.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {

// The three screens every screen is checked on: the reference, the smallest desktop, and a 19.5:9 phone.
inline const std::vector<platform::ui::Vec2>& ScreenSizes()
{
    static const std::vector<platform::ui::Vec2> sizes = {{1920, 1080}, {1280, 720}, {2340, 1080}};
    return sizes;
}
std::string SizeName(platform::ui::Vec2 size);

// What a player would call a broken layout, found under root: an active element outside the canvas, a text wider
// or taller than its box, an interactable control smaller than 88 x 88 logical pixels, a label that shows a
// missing string key ("#Table.key#"). One line per problem; none when the layout is sound.
std::vector<std::string> LayoutProblems(const platform::ui::Canvas& canvas, const platform::ui::Node& root);

// How well a text under a screen's root reads on the frame as drawn: its colour, at its alpha over what lies under
// it (and under any veil drawn over both), against that ground, for the faintest of its runs; and the contrast it
// needs, 4.5:1, or 3:1 for the label of a disabled control. A text that something opaque drawn later covers (a popup
// over it) is not shown and not measured.
struct TextContrast
{
    const platform::ui::Node* node = nullptr;
    std::string path;
    std::string text;
    float contrast = 0;
    float needed = 0;
};

// The players' names under root (the texts of the objects called "Name"): each on one line, all at one size.
void ExpectNamesOnOneLineAtOneSize(const platform::ui::Node& root);

// Draws any canvas as the window would, with SDL's software renderer into a frame of the canvas's size: the tests
// of the whole client use it on the canvas the client runs on.
class CanvasCamera
{
  public:
    explicit CanvasCamera(platform::ui::Vec2 screen);
    CanvasCamera(const CanvasCamera&) = delete;
    CanvasCamera& operator=(const CanvasCamera&) = delete;

    // The canvas measures its texts with the renderer's fonts from then on.
    void Attach(platform::ui::Canvas& canvas);
    // Lays out and draws the canvas's current frame, all of it.
    void Draw(platform::ui::Canvas& canvas);
    // Lays out and presents the frame as the window does: nothing when nothing changed, otherwise only the changes
    // over the last presented picture. Returns whether it drew.
    bool Present(platform::ui::Canvas& canvas);
    // Lays out and draws the canvas and measures every shown text under root; the frame stays drawn.
    std::vector<TextContrast> MeasureContrasts(platform::ui::Canvas& canvas, const platform::ui::Node& root);
    // What the last drawn frame drew again.
    const platform::render::SdlRenderer::Redrawn& LastRedrawn() const { return renderer_.LastRedrawn(); }
    // Saves the last frame as screenshots/<suite>/<test><suffix>.png of the running test; returns the path.
    std::filesystem::path Save(const std::string& suffix = {});
    platform::ui::Color AtScreen(platform::ui::Vec2 pixel) const;
    platform::assets::SpriteCatalog& Sprites() { return sprites_; }

  private:
    platform::render::SdlSystem sdl_{false};
    platform::render::HeadlessTarget target_;
    platform::render::FontLibrary fonts_;
    platform::render::TtfMeasurer measurer_{fonts_};
    platform::assets::SpriteCatalog sprites_;
    platform::assets::TextureCache textures_;
    platform::render::SdlRenderer renderer_;
    platform::render::DrawList list_;
    platform::render::PresentedFrame presented_;
};

class ScreenshotHarness : public GuiHarness
{
  public:
    explicit ScreenshotHarness(platform::ui::Vec2 screen);

    // Lays out and draws the current frame.
    void Draw() { camera_.Draw(canvas); }
    // Lays out and presents the current frame as the window does; returns whether it drew anything.
    bool Present() { return camera_.Present(canvas); }
    CanvasCamera& Camera() { return camera_; }
    // Saves the last frame as screenshots/<suite>/<test>.png of the running test; returns the path.
    std::filesystem::path Save() { return camera_.Save(); }
    // Steps a frame, draws and saves it, and adds a failure for each layout and contrast problem under root; returns
    // the path.
    std::filesystem::path ShootAndCheckLayout(const platform::ui::Node& root);
    // The colour under a point given in logical canvas units.
    platform::ui::Color AtLogical(platform::ui::Vec2 logical) const;
    platform::ui::Color AtScreen(platform::ui::Vec2 pixel) const { return camera_.AtScreen(pixel); }
    // Sprites of assets drawn on this frame, by address.
    platform::assets::SpriteCatalog& Sprites() { return camera_.Sprites(); }

  private:
    CanvasCamera camera_;
};

// Adds a test failure for each text too faint to read under root, on the canvas the camera draws.
void ExpectReadableTexts(CanvasCamera& camera, platform::ui::Canvas& canvas, const platform::ui::Node& root);
// The same, and a failure for each layout problem under root.
void ExpectReadableLayout(CanvasCamera& camera, platform::ui::Canvas& canvas, const platform::ui::Node& root);

// Whether two colours are within tolerance in every channel (alpha ignored).
bool Near(platform::ui::Color a, platform::ui::Color b, float tolerance);

} // namespace bh_test

// The dice camera's picture: over many seeds the picture of the wanted face lies on top of each die, faces are
// painted farthest die first over the shadows, a dissolve eats the faces away, and a headless screenshot of a
// throw at rest shows each die's face colour on top.
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/ui/canvas.hpp"
#include "tests/gui/board/dice/dice_rig.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace gui::dice;
using bh_test::DiceRig;
using bh_test::Throw;
using contract::DiceEventType;
using platform::ui::Color;

// The order is that of the dice's indices, so with SheetId die 0 is painted with sprite 1, die 1
// with 2 and die 2 with 3. The tests below rely on this.
const char* const Sheets[] = {"sprites/dice/white.svg", "sprites/dice/red.svg", "sprites/dice/event.svg"};

// Sprites numbered by the address's place in Sheets (1, 2, 3).
platform::ui::SpriteId SheetId(std::string_view address)
{
    for (platform::ui::SpriteId i = 0; i < 3; ++i) {
        if (address == Sheets[i]) {
            return i + 1;
        }
    }
    return platform::ui::NoSprite;
}

struct Frame
{
    platform::ui::Canvas canvas{{1920, 1080}};
    platform::render::DrawList list;
    // Moves the rig's node tree into the canvas. Pointers to the roller, renderers and shadow
    // taken beforehand go on being used, since the nodes change owner, not address. The tests
    // declare the rig first, so the canvas and its nodes are destroyed before it.
    explicit Frame(DiceRig& rig, platform::ui::Vec2 screen = {1920, 1080})
    {
        canvas.SetScreenSize(screen);
        canvas.Root().AddChild(std::move(rig.root));
    }
    // Layout has to come first, as the drawing depends on the rectangles it sets. Clearing the
    // list keeps repeated draws from adding up, which the vertex counts below depend on.
    void Draw()
    {
        canvas.Layout();
        list.Clear();
        canvas.Draw(list);
    }
    DiceOverlay& Overlay()
    {
        return *canvas.Root()
                    .Find("DiceRollView/" + std::string(DiceViewTemplate::Camera))
                    ->GetComponent<DiceOverlay>();
    }
};

// The top face is the one whose normal points most nearly straight up. A die with no painted face
// gives null, so callers check before reading it.
const DrawnFace* TopFace(const std::vector<DrawnFace>& faces, std::size_t die)
{
    const DrawnFace* top = nullptr;
    for (const auto& face : faces) {
        if (face.die == die && (!top || face.normal.y > top->normal.y)) {
            top = &face;
        }
    }
    return top;
}

TEST(DiceOverlay, OverTwoHundredSeedsTheWantedPictureIsPaintedOnTopOfEachDie)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        DiceRig rig(bh_test::MakeDiceSet(), seed, SheetId);
        auto* roller = rig.roller;
        Frame frame(rig);
        // Seed 13 gives 13 % 6 + 1 = 2 and 13 / 6 % 6 + 1 = 3, with event 13 % 4 = 1. The pairs
        // repeat every 36 seeds, so 200 seeds cover all of them several times with different
        // tumbling.
        const int v1 = static_cast<int>(seed % 6) + 1, v2 = static_cast<int>(seed / 6 % 6) + 1;
        const auto event = static_cast<DiceEventType>(seed % 4);
        rig.Roll(Throw(1, v1, v2, event));
        // Copied as soon as the throw starts, so the expected numbers cannot change while the dice
        // roll.
        const std::vector<int> wanted = roller->WantedFaces();
        // Ends once all three dice rest and the roller has no roll left, or after 600 frames. At
        // that limit the checks below still run and report the seed.
        for (int f = 0; f < 600 && !(roller->DieAt(0)->IsAtRest() && roller->DieAt(1)->IsAtRest() &&
                                     roller->DieAt(2)->IsAtRest() && !roller->Roll());
             ++f) {
            rig.Frame();
        }
        frame.Draw();
        // These are the faces of the latest draw, so the frame has to be drawn before they are
        // read.
        const auto& faces = frame.Overlay().LastFaces();
        for (std::size_t die = 0; die < 3; ++die) {
            const DrawnFace* top = TopFace(faces, die);
            ASSERT_NE(top, nullptr) << "seed " << seed;
            EXPECT_EQ(top->number, wanted[die]) << "seed " << seed << " die " << die;
            EXPECT_EQ(top->sprite, die + 1) << "seed " << seed;
            EXPECT_EQ(top->uv, DiceOverlay::FaceCell(wanted[die])) << "seed " << seed;
            // For a unit normal this allows a tilt of about 11 degrees from straight up.
            EXPECT_GT(top->normal.y, 0.98f) << "seed " << seed;
            // A cube shows at most three faces to one viewpoint; a fourth would mean that a face
            // turned away was painted.
            EXPECT_LE(std::count_if(faces.begin(), faces.end(), [&](const auto& f) { return f.die == die; }), 3);
        }
    }
}

TEST(DiceOverlay, ShadowsInTheShadowColourComeFirstThenTheDiceFarthestFirst)
{
    DiceRig rig(bh_test::MakeDiceSet(), 11, SheetId);
    auto* roller = rig.roller;
    auto& shadow = rig.Shadow();
    Frame frame(rig);
    rig.Roll(Throw(1, 2, 3, DiceEventType::Science));
    rig.PlayToRest(); // the shadow fades from a second after rest
    frame.Draw();
    const auto& commands = frame.list.Commands();
    // Three shadows and at least one command for each die, which also makes the indexing below
    // valid.
    ASSERT_GE(commands.size(), 3u + 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(commands[i].kind, platform::render::DrawKind::Geometry);
        EXPECT_EQ(commands[i].sprite, platform::ui::NoSprite);
        const auto& vertex = frame.list.Vertices()[commands[i].firstVertex];
        EXPECT_EQ(vertex.color, DiceRig::ShadowColor);
    }
    // Each die's faces in one run, the runs in falling distance from the camera.
    const DiceProjection projection(DiceCameraSettings{}, frame.Overlay().Owner().ScreenRect());
    std::vector<std::size_t> order;
    for (const auto& face : frame.Overlay().LastFaces()) {
        // A die is added only when it differs from the one before: 2, 2, 0, 0, 1 becomes 2, 0, 1.
        // Interleaved faces such as 2, 0, 2 would give extra entries and fail the size check.
        if (order.empty() || order.back() != face.die) {
            order.push_back(face.die);
        }
    }
    ASSERT_EQ(order.size(), 3u);
    for (std::size_t k = 1; k < order.size(); ++k) {
        // A nearer die is painted later and so covers a farther one where they overlap.
        EXPECT_GE(projection.Project(roller->DieAt(order[k - 1])->CurrentPose().position).depth,
                  projection.Project(roller->DieAt(order[k])->CurrentPose().position).depth);
    }

    platform::graphics::MaterialPropertyBlock faded;
    // Only the alpha is changed, so the shadow must be left out because it is transparent. The
    // first command then belongs to a die and carries a sprite.
    faded.SetColor("_ShadowColor", DiceRig::ShadowColor.WithAlpha(0));
    shadow.SetPropertyBlock(faded);
    frame.Draw();
    EXPECT_NE(frame.list.Commands().front().sprite, platform::ui::NoSprite) << "a faded shadow is not painted";
}

TEST(DiceOverlay, ADissolvingDieLosesCellsAndVanishesAtOne)
{
    DiceRig rig(bh_test::MakeDiceSet(), 5, SheetId);
    auto& renderer = rig.Renderer(0);
    Frame frame(rig);
    rig.Roll(Throw(1, 2, 3, DiceEventType::Science));
    for (int f = 0; f < 300; ++f) {
        rig.Frame();
    }
    // The dissolve material is put on by hand, so the amount can be set directly without waiting
    // for the effect.
    auto dissolve = std::make_shared<platform::graphics::Material>("Dissolve/DissolveSurf");
    dissolve->Properties().SetTexture("_MainTex", {Sheets[0]});
    dissolve->Properties().SetColor("_EdgeColor", Color::FromRgb(0xf2b705));
    renderer.SetMaterial(dissolve);
    auto verticesOfWhite = [&](float amount) {
        platform::graphics::MaterialPropertyBlock block;
        block.SetFloat("_DissolveAmount", amount);
        renderer.SetPropertyBlock(block);
        frame.Draw();
        std::size_t vertices = 0, edge = 0;
        for (const auto& c : frame.list.Commands()) {
            // Sprite 1 is the white die's sheet in SheetId, so the other dice and the shadows are
            // not counted.
            if (c.sprite == 1) {
                vertices += c.vertexCount;
                for (std::uint32_t v = 0; v < c.vertexCount; ++v) {
                    edge += frame.list.Vertices()[c.firstVertex + v].color == Color::FromRgb(0xf2b705) ? 1 : 0;
                }
            }
        }
        return std::pair{vertices, edge};
    };
    const auto whole = verticesOfWhite(0);
    const auto half = verticesOfWhite(0.5f);
    const auto gone = verticesOfWhite(1.0f);
    // The whole die must paint something, or the zero expected at full dissolve would prove
    // nothing.
    EXPECT_GT(whole.first, 0u);
    EXPECT_EQ(whole.second, 0u);
    EXPECT_GT(half.first, 0u);
    EXPECT_GT(half.second, 0u) << "a glowing rim where it is eaten";
    EXPECT_EQ(gone.first, 0u);
}

TEST(DiceOverlayScreenshot, AThrowAtRestShowsEachDiesFaceColourOnTop)
{
    // The order of these locals matters: they are destroyed in reverse, so the textures go before
    // the target whose renderer made them, and the SDL system goes last.
    platform::render::SdlSystem sdl(false);
    const platform::ui::Vec2 screen{1280, 720};
    platform::render::HeadlessTarget target(static_cast<int>(screen.x), static_cast<int>(screen.y));
    platform::render::FontLibrary fonts(platform::render::DefaultFontPath(false),
                                        platform::render::DefaultFontPath(true));
    platform::assets::SpriteCatalog sprites(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    platform::assets::TextureCache textures(target.Renderer(), sprites);
    platform::render::SdlRenderer renderer(target.Renderer(), fonts, &textures);

    // The addresses are registered with the real catalog here, so the ids drawn are ones the
    // texture cache can look up, unlike the plain numbers of SheetId.
    DiceRig rig(bh_test::MakeDiceSet(), 3, [&](std::string_view address) { return sprites.Register(address); });
    auto* roller = rig.roller;
    Frame frame(rig, screen);
    rig.Roll(Throw(1, 5, 2, DiceEventType::Barbarian));
    rig.PlayToRest();
    ASSERT_TRUE(roller->DieAt(0)->IsAtRest() && roller->DieAt(1)->IsAtRest() && roller->DieAt(2)->IsAtRest());
    frame.Draw();
    renderer.Clear(Color::FromRgb(0x1f4e79));
    renderer.Render(frame.list);
    const auto dir = std::filesystem::path(BH_BINARY_DIR) / "screenshots" / "DiceOverlayScreenshot";
    std::filesystem::create_directories(dir);
    // Saved before the pixels are checked, so the picture is there to look at when a check fails.
    target.SavePng(dir / "AThrowAtRest.png");

    // A point of each top face clear of pips and glyphs, in the face's background colour (lit from above).
    const Color backgrounds[] = {Color::FromRgb(0xf2f2f2), Color::FromRgb(0xc0392b), Color::FromRgb(0x263238)};
    const DiceProjection projection(DiceCameraSettings{}, frame.Overlay().Owner().ScreenRect());
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* die = roller->DieAt(i);
        const int top = die->TopNumber();
        const auto& pose = die->CurrentPose();
        const auto up = die->WorldPictureUpOf(top);
        // Half a unit along the normal reaches the surface of a unit cube, and 0.35 along the
        // picture's up stays inside its edge at 0.5. A die at (2, 0.5, 1) with up (0, 0, -1) gives
        // (2, 1, 0.65).
        const auto point = pose.position + die->WorldNormalOf(top) * 0.5f + up * 0.35f;
        const auto pixel = projection.Project(point).screen;
        const Color seen = target.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // Light falling straight down gives 0.62 + 0.38 = 1, and light 60 degrees off the vertical
        // gives 0.81. The light is negated because it points from the source towards the dice.
        const float light = 0.62f + 0.38f * platform::dice::Dot({0, 1, 0}, -DiceCameraSettings{}.light.Normalized());
        const Color expected{backgrounds[i].r * light, backgrounds[i].g * light, backgrounds[i].b * light, 1};
        // The tolerance is about 20 of 255 colour levels.
        EXPECT_NEAR(seen.r, expected.r, 0.08f) << "die " << i;
        EXPECT_NEAR(seen.g, expected.g, 0.08f) << "die " << i;
        EXPECT_NEAR(seen.b, expected.b, 0.08f) << "die " << i;
    }
    const Color corner = target.PixelAt(5, 5);
    EXPECT_NEAR(corner.b, Color::FromRgb(0x1f4e79).b, 0.02f) << "the board shows round the dice";
}

} // namespace

/*
 * Sets up land and port hex views from hand-made hex models and checks what their nodes then show:
 * which are active, which sprite each image holds and what the number reads. The views find their
 * configuration and pictures through two statics of UIHexModelExtension, so a fixture fills these
 * before a view is set up and clears them afterwards. Each test passes a HexModel to SetupViewData
 * and reads the result back from the node tree. The reveal test also steps time by hand through
 * Update.
 */
#include "app/config/meta_data_scriptable.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/board/ui_resource_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"
#include "session/client/game_meta_data_service.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gui::board {
namespace {

using contract::Guid;
using platform::ui::Node;

const Guid Forest = Guid::Parse("11111111-0000-0000-0000-000000000001");
const Guid Unpictured = Guid::Parse("11111111-0000-0000-0000-000000000002");
const Guid WoodPort = Guid::Parse("22222222-0000-0000-0000-000000000001");
// The four ids differ from each other, so a failed sprite check tells which picture was chosen
// instead.
constexpr platform::ui::SpriteId ForestSprite = 7, FogSprite = 8, DefaultSprite = 9, PortSprite = 10;

// Tile and port configurations the views resolve, with their pictures.
struct Configured
{
    // Owns the service while the static keeps only a raw pointer to it, so this object must
    // outlive each SetupViewData call.
    std::shared_ptr<session::GameMetaDataService> service;
    Configured()
    {
        auto meta = std::make_shared<app::config::MetaDataScriptable>();
        meta->TilesConfig.Tiles.push_back({});
        meta->TilesConfig.Tiles.back().Id = Forest;
        meta->TilesConfig.Tiles.back().Sprite = "Sprites/Terrain/forest";
        meta->TilesConfig.Tiles.push_back({});
        // Gets no Sprite, which leaves a known configuration without a picture; the land view is
        // expected to fall back to its default image for it.
        meta->TilesConfig.Tiles.back().Id = Unpictured;
        meta->PortConfigsScriptable.Ports.push_back({});
        meta->PortConfigsScriptable.Ports.back().Id = WoodPort;
        meta->PortConfigsScriptable.Ports.back().Image = "Sprites/Ports/wood";
        service = std::make_shared<session::GameMetaDataService>(nullptr, meta);
        UIHexModelExtension::GameMetaDataService = service.get();
        UIHexModelExtension::SpriteLookup = [](std::string_view address) {
            return address == "Sprites/Terrain/forest" ? ForestSprite
                   : address == "Sprites/Ports/wood"   ? PortSprite
                                                       : platform::ui::NoSprite;
        };
    }
    // The statics outlive the fixture, so they are reset here. The body runs before the service
    // member is released, and the pointer never dangles into the next case or test.
    ~Configured()
    {
        UIHexModelExtension::GameMetaDataService = nullptr;
        UIHexModelExtension::SpriteLookup = {};
    }
};

// A land template with every part the view drives.
struct LandView
{
    // Declared first, so the statics are set before the nodes are built and cleared only after the
    // nodes are gone. The references below point into root's tree, which is why root must precede
    // them.
    Configured configured;
    Node root{"hex"};
    UIResourceHexView& view = root.AddComponent<UIResourceHexView>();
    Node& fog = root.CreateChild("fog");
    Node& picture = root.CreateChild("image");
    Node& badge = root.CreateChild("badge");
    Node& disabled = root.CreateChild("disabled");
    platform::ui::Text& number = root.CreateChild("number").AddComponent<platform::ui::Text>("");
    LandView()
    {
        fog.AddComponent<platform::ui::Image>(platform::ui::Color{0.05f, 0.1f, 0.16f, 0.85f});
        view.parts.fogOfWar = &fog;
        view.land.image = &picture.AddComponent<platform::ui::Image>();
        view.land.numberImage = &badge;
        view.land.disableObject = &disabled;
        view.land.numberText = &number;
        view.land.fogOfWarImage = FogSprite;
        view.land.defaultImage = DefaultSprite;
    }
};

TEST(UIResourceHexView, ShowsWhatEachTileAsks)
{
    // The fields up to disabled go into the hex model; those from pictureShown on are what the
    // nodes must show afterwards.
    struct Case
    {
        const char* name;
        Guid tile;
        int dice;
        bool fog, revealed, disabled;
        bool pictureShown;
        platform::ui::SpriteId sprite;
        bool badge, fogShown, disabledShown;
    };
    const Case cases[] = {
        {"plain land with a number", Forest, 6, false, false, false, true, ForestSprite, true, false, false},
        {"number 0: no badge", Forest, 0, false, false, false, true, ForestSprite, false, false, false},
        {"fogged", Forest, 8, true, false, false, true, FogSprite, false, true, false},
        {"fog lifted: a normal tile", Forest, 8, true, true, false, true, ForestSprite, true, false, false},
        {"disabled at set-up", Forest, 5, false, false, true, true, ForestSprite, true, false, true},
        {"configuration without a picture", Unpictured, 3, false, false, false, true, DefaultSprite, true, false,
         false},
        {"unknown configuration: no picture", Guid::Parse("99999999-0000-0000-0000-000000000000"), 3, false, false,
         false, false, platform::ui::NoSprite, false, false, false},
    };
    for (const auto& c : cases) {
        // A new view for each case keeps one case's state out of the next; the old fixture clears
        // the statics before the next one fills them.
        LandView v;
        // Both start hidden, so a case that expects them shown passes only if SetupViewData turns
        // them on.
        v.badge.SetActive(false);
        v.disabled.SetActive(false);
        HexModel hex(1, 1);
        hex.TileConfigId = c.tile;
        hex.AssignedDiceNumber = c.dice;
        hex.FogOfWar = c.fog;
        hex.RevealFogOfWar = c.revealed;
        hex.IsDisabledOnInitial = c.disabled;
        v.view.SetupViewData(hex, {});
        EXPECT_EQ(v.picture.ActiveSelf(), c.pictureShown) << c.name;
        EXPECT_EQ(v.view.land.image->Sprite(), c.sprite) << c.name;
        EXPECT_EQ(v.badge.ActiveSelf(), c.badge) << c.name;
        EXPECT_EQ(v.fog.ActiveSelf(), c.fogShown) << c.name;
        EXPECT_EQ(v.disabled.ActiveSelf(), c.disabledShown) << c.name;
        // The text is written even where the badge stays hidden: the fogged tile still reads "8"
        // and the tile numbered 0 reads "0".
        EXPECT_EQ(v.number.GetText(), std::to_string(c.dice)) << c.name;
    }
}

TEST(UIResourceHexView, AReusedViewDropsTheLastTilesFogAndScaleButAFadingRevealFinishes)
{
    LandView v;
    HexModel fogged(0, 0), clear(1, 0);
    fogged.TileConfigId = clear.TileConfigId = Forest;
    fogged.FogOfWar = true;
    v.view.SetupViewData(fogged, {});
    // Stands for a scale left over from earlier use; the next set-up must bring it back to 1.
    v.root.SetScale({1.3f, 1.3f});
    ASSERT_TRUE(v.fog.ActiveSelf());

    v.view.SetupViewData(clear, {});
    // No reveal is running here, so the fog goes at once, without a fade.
    EXPECT_FALSE(v.fog.ActiveSelf());
    EXPECT_EQ(v.root.Transform().scale, (platform::ui::Vec2{1, 1}));

    // The fog of a tile lifted in play fades out over half a second, even when the view is set up again.
    v.view.SetupViewData(fogged, {});
    fogged.RevealFogOfWar = true;
    v.view.SetupViewData(fogged, {});
    v.view.RevealHex();
    v.root.Update(0.25);
    EXPECT_TRUE(v.fog.ActiveSelf());
    // Halfway through the half second the alpha is 1 - 0.25 / 0.5 = 0.5. The fade thus counts from
    // full opacity, not from the image's own 0.85, which would give 0.425.
    EXPECT_NEAR(v.fog.GetComponent<platform::ui::Image>()->GetColor().a, 0.5f, 1e-3f);
    v.view.SetupViewData(clear, {});
    EXPECT_TRUE(v.fog.ActiveSelf());
    // The total is now 0.55 s, past the end of the fade. Had the set-up restarted it, only 0.3 s
    // would have run and the fog would still show.
    v.root.Update(0.3);
    EXPECT_FALSE(v.fog.ActiveSelf());
}

TEST(UISeaPortHexView, ShowsOneLinkTowardItsTileAndGoesBeneathTheOthers)
{
    Configured configured;
    const Guid served = Guid::Parse("33333333-0000-0000-0000-000000000001");
    const Guid other = Guid::Parse("33333333-0000-0000-0000-000000000002");
    struct Case
    {
        const char* name;
        Guid assigned;
        int shown; // the direction whose link shows, -1 for none
    };
    const Case cases[] = {
        {"toward the served tile", served, 4},
        {"no assigned neighbour", Guid{}, -1},
        {"assigned tile is not a neighbour", Guid::Parse("44444444-0000-0000-0000-000000000000"), -1},
    };
    for (const auto& c : cases) {
        Node container{"hexes"};
        // Takes index 0 first, so the port starts at index 1 and can reach 0 only if SetupViewData
        // moves it.
        container.CreateChild("land");
        Node& portNode = container.CreateChild("port");
        auto& port = portNode.AddComponent<UISeaPortHexView>();
        port.portIcon = &portNode.CreateChild("icon").AddComponent<platform::ui::Image>();
        std::vector<Node*> links;
        for (int d = 0; d < 6; ++d) {
            // The links share one name, so they are told apart by these pointers; portNode owns
            // the nodes.
            links.push_back(&portNode.CreateChild("link"));
            port.links.push_back({static_cast<contract::HexDirection>(d), links.back()});
        }
        HexModel hex(2, 2);
        hex.PortConfigId = WoodPort;
        // A real neighbour that is never the assigned one: its link must stay hidden, as having a
        // neighbour is not enough.
        hex.Neighbors[1] = other;
        hex.Neighbors[4] = served;
        hex.AssignedNeighbor = c.assigned;
        port.SetupViewData(hex, {});
        for (int d = 0; d < 6; ++d) {
            // With shown at -1 no direction matches, so all six links must be hidden; with 4, only
            // the fifth shows.
            EXPECT_EQ(links[d]->ActiveSelf(), d == c.shown) << c.name << " direction " << d;
        }
        EXPECT_EQ(portNode.SiblingIndex(), 0) << c.name;
        EXPECT_EQ(port.portIcon->Sprite(), PortSprite) << c.name;
    }
}

} // namespace
} // namespace gui::board

// The avatar pictures by id, the view manager's cache of the running game's chip models, the in-game model and the
// statistics row's chip; and the view service filling the pictures from the game meta data when it starts.
#include <gtest/gtest.h>

#include <set>

#include "app/config/config_asset_loader.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/sprite_assets_provider.hpp"
#include "gui/framework/widgets/ui_current_stats_avatar_view.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/image.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {
namespace {

using BrimholtGameplay::Models::GamePlayerModel;
using contract::Guid;

// Checks how avatar pictures and player models are stored by id and how they reach the statistics
// row. A picture table turns image addresses into sprite ids through a function given by the test,
// and the view manager keeps the models of the running game's players. The last test starts the
// view service and compares its picture table with the game's meta data. Ids are built from one
// digit: the last guid group has twelve places, filled by eleven zeros and that digit, so `n` must
// lie between 0 and 9.
Guid Id(int n)
{
    return Guid::Parse("00000000-0000-0000-0000-" + std::string(11, '0') + std::to_string(n));
}

// An empty `image` stands for an avatar without a picture.
app::config::AvatarConfig Avatar(int id, std::string image)
{
    app::config::AvatarConfig config;
    config.Id = Id(id);
    config.Image = std::move(image);
    return config;
}

// The model keeps the shared record it is given. Each call makes a new record, so two players with
// the same id are still different objects and can be told apart by pointer.
std::shared_ptr<gui::UIGamePlayerAvatarModel> Player(int id, std::string name)
{
    auto player = std::make_shared<GamePlayerModel>();
    player->PlayerId = Id(id);
    player->PlayerName = std::move(name);
    return std::make_shared<gui::UIGamePlayerAvatarModel>(player);
}

TEST(UIViewManagerProvider, KeepsTheLaterPictureOfAnIdAndNothingForUnknownIds)
{
    // The resolver answers 1 for every address but "b.svg", the empty one included. NoSprite for
    // avatar 3 therefore shows that its empty address does not get the resolver's answer.
    gui::UIViewManagerProvider table([](const std::string& address) { return address == "b.svg" ? 2u : 1u; });
    EXPECT_EQ(table.GetRandomAvatar(), platform::ui::NoSprite) << "an empty table gives the chip's default icon";
    // Four entries give three ids. Avatar 1 first gets sprite 1 from "a.svg" and then sprite 2
    // from "b.svg", and avatar 3 is counted although it has no picture.
    table.SetupAvatars({Avatar(1, "a.svg"), Avatar(2, "a.svg"), Avatar(1, "b.svg"), Avatar(3, "")});
    EXPECT_EQ(table.Count(), 3u);
    EXPECT_EQ(table.GetAvatarById(Id(1)), 2u);
    EXPECT_EQ(table.GetAvatarById(Id(2)), 1u);
    EXPECT_EQ(table.GetAvatarById(Id(3)), platform::ui::NoSprite) << "an avatar without a picture";
    EXPECT_EQ(table.GetAvatarById(Id(9)), platform::ui::NoSprite);
}

TEST(UIViewManagerProvider, TheRandomAvatarIsAlwaysOneOfTheStoredPictures)
{
    // Here the address is the sprite id written as text, so the drawn sprites can be compared
    // directly with the entries.
    gui::UIViewManagerProvider table([](const std::string& address) { return std::stoul(address); });
    table.SetupAvatars({Avatar(1, "11"), Avatar(2, "12"), Avatar(3, "13")});
    std::set<platform::ui::SpriteId> seen;
    // With three pictures and an even draw, the chance that 200 draws miss one of them is far
    // below one in a billion, so the exact comparison is stable in practice.
    for (int i = 0; i < 200; ++i) {
        seen.insert(table.GetRandomAvatar());
    }
    EXPECT_EQ(seen, (std::set<platform::ui::SpriteId>{11, 12, 13}));
}

TEST(UIViewManager, CachesTheGamePlayersByIdAndForgetsThemOnTheNextSet)
{
    GuiHarness gui;
    auto first = Player(1, "Ada");
    auto again = Player(1, "Ada again");
    auto second = Player(2, "Bo");
    // `again` has the id of `first` and comes last, so it must win without disturbing `second`
    // between them.
    gui.Manager().SetPlayers({first, second, again});
    EXPECT_EQ(gui.Manager().GetPlayerById(Id(1)), again) << "a later model of one id replaces the earlier";
    EXPECT_EQ(gui.Manager().GetPlayerById(Id(2)), second);
    EXPECT_EQ(gui.Manager().GetPlayerById(Id(3)), nullptr);
    // A new set replaces the old one and is not merged into it, so player 1 is gone.
    gui.Manager().SetPlayers({second});
    EXPECT_EQ(gui.Manager().GetPlayerById(Id(1)), nullptr);
}

TEST(UIGamePlayerAvatarModel, ReadsTheSharedPlayerRecord)
{
    auto player = std::make_shared<GamePlayerModel>();
    player->PlayerId = Id(4);
    player->ColorId = Id(5);
    player->PlayerName = "Cy";
    player->CultureScience = 1;
    player->CultureCommerce = 2;
    player->CulturePolitics = 3;
    gui::UIGamePlayerAvatarModel model(player);
    // Written after the model was built; the model must read through to the shared record and not
    // keep its own copy of the values.
    player->VictoryPoints = 7; // changed by the game after the model was made
    player->MilitaryPower = 2;
    EXPECT_EQ(model.PlayerId(), Id(4));
    EXPECT_EQ(model.ColorId(), Id(5));
    EXPECT_EQ(model.GetPlayerName(), "Cy");
    EXPECT_EQ(model.VictoryPoints(), 7);
    EXPECT_EQ(model.MilitaryPower(), 2);
    const std::pair<contract::BrimholtCultureType, int> levels[] = {{contract::BrimholtCultureType::Science, 1},
                                                                    {contract::BrimholtCultureType::Commerce, 2},
                                                                    {contract::BrimholtCultureType::Politics, 3}};
    for (const auto& [type, level] : levels) {
        EXPECT_EQ(model.GetCultureLevel(type), level);
    }
    // The copy starts with a different, empty record. Setup must make it point to the same record
    // as `model` and also take over the icon, which is kept in the model and not in the record.
    gui::UIGamePlayerAvatarModel copy(std::make_shared<GamePlayerModel>());
    model.AvatarIcon = 8;
    copy.Setup(model);
    EXPECT_EQ(copy.Model(), player);
    EXPECT_EQ(copy.AvatarIcon, 8u);
}

TEST(UICurrentStatsAvatarView, HighlightsOnlyTheLocalPlayersRow)
{
    platform::ui::Node root("Row");
    auto& view = root.AddComponent<gui::UICurrentStatsAvatarView>();
    platform::ui::Node& icon = root.CreateChild("Icon");
    icon.AddComponent<platform::ui::Image>();
    view.iconImage = icon.Ref();
    platform::ui::Node& highlight = root.CreateChild("Selection");
    view.selection = highlight.Ref();
    // Neither player has an icon of its own, so this sprite is expected in every round.
    view.defaultIconSprite = 3;
    auto mine = Player(1, "Ada");
    // Going on, off and on again shows that one view can be reused for another player in both
    // directions. The last round sets `mine`, which the check after the loop relies on.
    for (bool isMyPlayer : {true, false, true}) {
        view.Setup(isMyPlayer ? mine : Player(2, "Bo"), isMyPlayer);
        EXPECT_EQ(highlight.ActiveSelf(), isMyPlayer);
        EXPECT_EQ(icon.GetComponent<platform::ui::Image>()->Sprite(), 3u);
    }
    EXPECT_EQ(view.Model(), mine);
}

TEST(ViewService, InitializeFillsTheAvatarPicturesFromTheGameMetaDataBesideThePictureProvider)
{
    GuiHarness gui;
    // Loads the real meta data from the assets folder of the source tree, so this test depends on
    // those files.
    auto meta = std::make_shared<app::config::MetaDataScriptable>(
        app::config::LoadMetaData(platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets")));
    auto metaData = std::make_shared<session::GameMetaDataService>(gui.config, meta);
    // Must be bound before Initialize, which is when the pictures are filled in.
    gui.container.BindInstance<session::IGameMetaDataService>(metaData);
    gui.Views()->Initialize();
    EXPECT_EQ(gui.Manager().Avatars().Count(), metaData->Avatars().size());
    // Equal counts would also hold if both were zero, so this makes sure that something was
    // loaded.
    EXPECT_GT(gui.Manager().Avatars().Count(), 0u);
    // The picture provider is bound beside it, with no collection unless the composition root gives one.
    EXPECT_EQ(gui.container.Resolve<gui::ISpriteAssetsProvider>()->GetSprite("menu"), platform::ui::NoSprite);
}

} // namespace
} // namespace bh_test

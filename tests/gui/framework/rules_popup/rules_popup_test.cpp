// The rules page: every place filled, the building costs as the configuration gives them, and the figures the
// engine fixes in code as the engine has them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/rules/board/building_provider.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/dev_cards/dev_card_logic.hpp"
#include "engine/rules/economy/trade_values.hpp"
#include "engine/rules/players/players_logic.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/framework/meta_popups_world.hpp"

namespace bh_test {
namespace {

// Reads the raw asset without the program's own loaders, so that expectations are not built by the
// code they are meant to check. The parse throws when the file is missing or is not valid JSON,
// which fails the test at once.
nlohmann::json Asset(const std::string& address)
{
    std::ifstream file(std::filesystem::path(BH_SOURCE_DIR) / "assets" / address);
    return nlohmann::json::parse(file);
}

TEST(RulesPage, FillsEveryPlaceWithTheConfiguration)
{
    PopupWorld<GuiHarness> world;
    const auto sections = gui::RulesPage::Sections(*world.metaData, {});
    // The checks further down address sections by position, so adding or moving a section means
    // updating this count and those indexes together.
    EXPECT_EQ(sections.size(), 9u);
    for (const auto& section : sections) {
        // A remaining brace means that a place in the text was left without its value.
        EXPECT_EQ(section.find('{'), std::string::npos) << section;
        EXPECT_EQ(section.find('#'), std::string::npos) << "a missing string: " << section;
    }
    // The barbarian track, the seven and the culture figures come from the meta data.
    EXPECT_NE(sections[3].find("A roll of 7 "), std::string::npos) << sections[3];
    // The blank after the 7 is part of the match, so a figure such as 70 would not pass for it.
    EXPECT_NE(sections[6].find("at step 7 "), std::string::npos) << sections[6];
    EXPECT_NE(sections[6].find("1 Wool, 1 Ore"), std::string::npos) << "the military cost of culture.json";
}

// Rebuilds the cost lines from the JSON files and compares them with the page's own. Changing a
// cost in the configuration needs no change here, while a change to the wording or the separators
// does.
TEST(RulesPage, CostLinesAreTheBuildingsOfTheConfiguration)
{
    PopupWorld<GuiHarness> world;
    // Every LocalizationId used below must exist in this English table, because the table is const
    // and its operator[] does not add missing keys.
    const auto strings = Asset("strings/MainMenu.json")["en"];
    std::map<std::string, std::string> resourceNames;
    const auto resources = Asset("config/resources.json");
    const auto buildings = Asset("config/buildings.json");
    for (const auto& resource : resources["Resources"]) {
        resourceNames[resource["Id"]] = strings[resource["LocalizationId"].get<std::string>()];
    }
    std::vector<std::string> expected;
    for (const auto& building : buildings["Buildings"]) {
        std::string cost;
        for (const auto& item : building["Resources"]) {
            // A comma goes before each item except the first: amounts 1 and 2 of Wool and Ore give
            // "1 Wool, 2 Ore". A cost naming an unknown resource makes at() throw.
            cost += (cost.empty() ? "" : ", ") + std::to_string(item["Amount"].get<int>()) + " " +
                    resourceNames.at(item["ResourceId"]);
        }
        // A building without resources leaves cost empty and gets the text for free instead of
        // ending in a bare colon.
        expected.push_back(strings[building["LocalizationId"].get<std::string>()].get<std::string>() + ": " +
                           (cost.empty() ? strings["rules_cost_free"].get<std::string>() : cost));
    }
    // Compares the complete lists, so the lines must follow the order of the buildings in the file
    // and none may be left out or added.
    EXPECT_EQ(gui::RulesPage::CostLines(*world.metaData), expected);
    const auto page = gui::RulesPage::Sections(*world.metaData, {})[2];
    for (const auto& line : expected) {
        EXPECT_NE(page.find(line), std::string::npos) << line;
    }
}

// Sets the page's default figures against the engine's constants, so that a rule changed in the
// engine fails here until the page follows.
TEST(RulesFigures, AreTheEnginesOwn)
{
    const gui::RulesFigures figures;
    EXPECT_EQ(figures.safeHand, BrimholtGameplay::PlayersLogic::StartSafeHand);
    EXPECT_EQ(figures.portAuthorityPorts, BrimholtGameplay::PortLogic::PortAuthorityMinCount);
    EXPECT_EQ(figures.portAuthorityPoints, BrimholtGameplay::PortLogic::PortAuthorityVictoryPoints);
    // The cast brings the engine's constant to the int that the figure uses, so the comparison
    // does not mix types.
    EXPECT_EQ(figures.maxCardsInHand, static_cast<int>(BrimholtGameplay::DevCardLogic::MaxCardsInHand));
    EXPECT_EQ(figures.villagePoints, BrimholtGameplay::BuildingProvider::VillageVictoryPoints);
    EXPECT_EQ(figures.cityPoints, BrimholtGameplay::BuildingProvider::CityVictoryPoints);
    EXPECT_EQ(figures.metropolisPoints, BrimholtGameplay::BuildingProvider::MetropolisVictoryPoints);
    const BrimholtGameplay::Models::GamePlayerModel withoutPort;
    // The ratio is worked out per player and not stored as a constant, so it is asked for a newly
    // made player with nothing of his own and a default id.
    EXPECT_EQ(figures.bankRatio, BrimholtGameplay::TradeValues::TradeRatio(withoutPort, contract::Guid{}));
}

TEST(UIRulesPopup, ShowsThePageFromItsTop)
{
    PopupWorld<GuiHarness> world;
    world.Show<gui::IUIRulesPopupMediator>();
    auto& view = world.ViewOf<gui::UIRulesPopupView, gui::IUIRulesPopupMediator>();
    const auto& page = view.Parts().Get<platform::ui::Text>(gui::RulesPopupWidget::Page).GetText();
    // Looks for the last section inside the text of the view, which fails if the page was cut
    // short on its way to the widget.
    EXPECT_NE(page.find(gui::RulesPage::Sections(*world.metaData, {}).back()), std::string::npos);
}

} // namespace
} // namespace bh_test

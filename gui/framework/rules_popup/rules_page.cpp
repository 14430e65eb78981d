/*
 * Builds the rules text from localized strings and the game's meta data, holding no state of its
 * own. Sections asks CostLines for one line per building, and CostLines relies on CostList to turn
 * each cost into readable text; the barbarians section uses CostList directly for the military
 * cost. The remaining numbers come from the meta data constants and the caller's figures.
 */
#include "gui/framework/rules_popup/rules_page.hpp"

#include "gui/framework/widgets/table_text.hpp"

namespace gui {

std::string RulesPage::CostList(const session::IGameMetaDataService& meta,
                                const std::vector<app::config::ResourceConfigWithAmount>& cost)
{
    std::string list;
    for (const auto& item : cost) {
        const auto* resource = meta.GetResourceByGuid(item.ResourceId);
        // A resource the meta data doesn't know is shown by its id, so the page still builds
        // instead of dereferencing null.
        const std::string name =
            resource != nullptr ? MainMenuText(resource->LocalizationId) : item.ResourceId.ToString();
        // The separator goes in front of each item but the first: two items give "A", then "A, B".
        list += (list.empty() ? "" : ", ") + MainMenuText("rules_cost_item", item.Amount, name);
    }
    return list.empty() ? MainMenuText("rules_cost_free") : list;
}

std::vector<std::string> RulesPage::CostLines(const session::IGameMetaDataService& meta)
{
    std::vector<std::string> lines;
    for (const auto& building : meta.Buildings()) {
        lines.push_back(
            MainMenuText("rules_cost_line", MainMenuText(building.LocalizationId), CostList(meta, building.Resources)));
    }
    return lines;
}

std::vector<std::string> RulesPage::Sections(const session::IGameMetaDataService& meta, const RulesFigures& figures)
{
    using Meta = session::IGameMetaDataService;
    std::string costs;
    for (const auto& line : CostLines(meta)) {
        costs += (costs.empty() ? "" : "\n") + line;
    }
    // Values are passed by position, so their order here has to agree with the places in each
    // string.
    return {
        MainMenuText("rules_setup"),
        MainMenuText("rules_production"),
        MainMenuText("rules_building", costs),
        MainMenuText("rules_seven", Meta::ResetDicesValue, figures.safeHand, figures.safeHandPerWall),
        MainMenuText("rules_trade", figures.bankRatio, figures.portRatio, figures.portAuthorityPorts,
                     figures.portAuthorityPoints),
        MainMenuText("rules_culture", Meta::MaxCultureLevel, Meta::FirstMetropolisCultureLevel),
        MainMenuText("rules_barbarians", Meta::BarbariansAttackStep, CostList(meta, meta.MilitaryUpgradeResources()),
                     Meta::FirstCultureBuildingLevel),
        MainMenuText("rules_dev_cards", figures.maxCardsInHand),
        MainMenuText("rules_winning", figures.villagePoints, figures.cityPoints, figures.metropolisPoints),
    };
}

} // namespace gui

#pragma once
// The text of the rules page, built from the MainMenu string table with its places filled from the game's
// configuration: the building costs and the military cost from the configuration assets, the track and culture
// figures from the meta data, and the figures the rules engine fixes in code from RulesFigures.
#include <string>
#include <vector>

#include "session/client/game_meta_data_service.hpp"

namespace gui {

// What the rules engine fixes in code rather than in the configuration; checked against the engine by the tests.
struct RulesFigures
{
    int safeHand = 9;
    int safeHandPerWall = 2;
    int bankRatio = 3;
    int portRatio = 2;
    int portAuthorityPorts = 3;
    int portAuthorityPoints = 2;
    int maxCardsInHand = 5;
    int villagePoints = 1;
    int cityPoints = 2;
    int metropolisPoints = 4;
};

class RulesPage
{
  public:
    // "Village: 1 Wood, 1 Clay, ..." for every building of the configuration, in its order.
    static std::vector<std::string> CostLines(const session::IGameMetaDataService& meta);
    // The sections, in reading order, each with every place filled.
    static std::vector<std::string> Sections(const session::IGameMetaDataService& meta, const RulesFigures& figures);

  private:
    static std::string CostList(const session::IGameMetaDataService& meta,
                                const std::vector<app::config::ResourceConfigWithAmount>& cost);
};

} // namespace gui

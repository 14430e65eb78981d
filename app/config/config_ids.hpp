/*
 * Holds fixed tile and port ids as parsed Guid constants, so that code can compare them with the
 * ids read from the assets. Being inline, each constant is one object shared by the whole program,
 * however many files include the header.
 */
#pragma once
// Configuration ids that maps, the map editor, the rules and the old-map import rely on: the bundled assets must use
// them for these entries.
#include "contract/value/guid.hpp"

namespace app::config::ConfigIds {

// The rules validation skips this tile and RandomTile when it demands a production entry for each
// tile, so changing either value here without the asset makes that check treat the tile as
// ordinary terrain.
inline const contract::Guid SeaTile = contract::Guid::Parse("920ed337-a14b-4bf7-b76e-58ed8eb68822");
inline const contract::Guid RandomTile = contract::Guid::Parse("08401ad3-f93a-40f2-ae1d-acfd40a075de");
inline const contract::Guid SwampTile = contract::Guid::Parse("1d0c742b-16a4-4abd-b0bd-375d0c673da1");
inline const contract::Guid FieldTile = contract::Guid::Parse("0b1665c0-7d2d-48be-a077-51cb1211729d");
inline const contract::Guid ForestTile = contract::Guid::Parse("61292a30-4d78-4180-8236-68afc26e2a27");
inline const contract::Guid GoldTile = contract::Guid::Parse("0c56b1db-4bc8-4944-8d5d-552c0c0e2212");
inline const contract::Guid HillsTile = contract::Guid::Parse("fce591a4-ca91-4c58-b68e-7671ffaeaa8a");
inline const contract::Guid MountainTile = contract::Guid::Parse("89f999f0-6dce-4f1b-aad8-58d954fe5e46");
inline const contract::Guid SheepTile = contract::Guid::Parse("b93a5120-1322-4245-b9ac-e4d101626054");

// A port's id is separate from the id of the resource it trades, which the port's own entry holds
// in ResourceId.
inline const contract::Guid WoodPort = contract::Guid::Parse("30076ae5-96cb-4e8b-85b6-8795ea8fe173");
inline const contract::Guid ClayPort = contract::Guid::Parse("12fba5fb-1e5e-4e12-8bbf-376c76950fa6");
inline const contract::Guid SheepPort = contract::Guid::Parse("82187661-852e-4703-819e-d18413937a3a");
inline const contract::Guid WheatPort = contract::Guid::Parse("cc359f4b-2654-4f82-8295-3944cac6ffa8");
inline const contract::Guid OrePort = contract::Guid::Parse("e60d9baf-5933-42de-ac3e-e5c9d14049f1");
inline const contract::Guid RandomPort = contract::Guid::Parse("5b77c111-4215-4ce9-bd24-e2853ad78df1");

} // namespace app::config::ConfigIds

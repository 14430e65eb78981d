#pragma once
// Brings a map of the old text notation in as a map model: the file is read (never written), repaired in memory,
// read and converted. The old file lists its tiles flat, nine rows of 11 and 10 tiles alternately; its rows become
// the columns of the new grid. Keeps no state.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "domain/maps/old_map_save_model.hpp"
#include "engine/core/models/models.hpp"

namespace domain {

class OldMapMapper
{
  public:
    using Guid = contract::Guid;
    using MapModel = BrimholtGameplay::Models::MapModel;
    using HexModel = BrimholtGameplay::Models::HexModel;

    static constexpr std::size_t MaxFileBytes = 1024u * 1024u;
    static constexpr std::size_t MaxDepth = 16;
    static constexpr std::int32_t MaxRows = 9;
    static constexpr std::int32_t MaxColumns = 64;
    static constexpr std::size_t LegacyTileCount = 95;

    static const Guid FieldTileConfigId;
    static const Guid ForestTileConfigId;
    static const Guid GoldTileConfigId;
    static const Guid HillsTileConfigId;
    static const Guid MountainTileConfigId;
    static const Guid SheepTileConfigId;
    static const Guid SwampTileConfigId;
    static const Guid RandomTileConfigId;

    static const Guid WoodPortConfigId;
    static const Guid ClayPortConfigId;
    static const Guid SheepPortConfigId;
    static const Guid WheatPortConfigId;
    static const Guid OrePortConfigId;
    static const Guid RandomPortConfigId;

    // Every failure reaches the caller: the file's error, contract::DecodeError for text the reader cannot take
    // after the repair, std::invalid_argument for a map the conversion refuses (no tiles, too few, rows or columns
    // out of range, an unknown terrain or currency, named), Board::InvalidMapError for a map the engine refuses.
    static MapModel LoadOldMap(const std::filesystem::path& filePath);
    // The repaired text read and converted, as LoadOldMap does after reading the file.
    static MapModel LoadOldMapText(std::string_view content);
    static void MapModelFromOldSaveModel(MapModel& mapModel, const old_maps::OldMapSaveModel& oldMapSaveModel);

    // Legacy row `row` (0 to 8) of the flat list: 11 tiles on even rows, 10 on odd ones.
    static std::span<const old_maps::Tile> GetRowFromOldMap(std::span<const old_maps::Tile> tilesFromOldMap,
                                                            std::int32_t row);
    // Sets the hex from the tile: one terrain, else mystery, else a harbour, else water. Returns whether the hex
    // was made a port.
    static bool UpdateFromTile(HexModel& hex, const old_maps::Tile& tile);
};

} // namespace domain

// A map from outside, as the back end hands it to the engine: decoded, checked on the way into the
// model, then prepared as a game would be (corners, dice numbers, corner weights). Input that the
// decoder or the map check refuses is fine; any other failure or a sanitizer report is a finding.
#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"
#include "contract/map/map_records.hpp"
#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/board/node_factory.hpp"
#include "engine/core/board/random_source.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace BrimholtGameplay;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Models::MapModel map;
    try {
        const auto details = contract::read_json<contract::GameMapDetailsDto>(text);
        map = Mapping::Map<Models::MapModel>(details);
    } catch (const contract::DecodeError&) {
        return 0;
    } catch (const Board::InvalidMapError&) {
        return 0;
    }
    auto nodes = Board::NodeFactory{}.CreateNodes(map);
    Board::DefaultRandomSource random(1);
    Board::MapModelExtension::AssignValues(map, random);
    for (auto& node : nodes) {
        node.Weight = Board::MapModelExtension::GetNodeWeight(map, node);
    }
    return 0;
}

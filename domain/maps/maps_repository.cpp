#include "domain/maps/maps_repository.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/mapping/map_file.hpp"
#include "platform/storage/atomic_file.hpp"

namespace domain {

namespace {

constexpr const char* MapsFolder = "maps";

bool IsControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// The name becomes a file name as it stands, so it must not reach another folder or hide in this one.
void CheckFileName(const std::string& name)
{
    const bool plain =
        !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), [](char c) {
            return c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c));
        });
    if (!plain) {
        std::string shown = name;
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }, '?');
        throw std::invalid_argument("A map cannot be saved under the name \"" + shown + "\"");
    }
}

} // namespace

MapsRepository::MapsRepository(std::filesystem::path assets, std::filesystem::path dataFolder)
    : assets_(std::move(assets)), dataFolder_(std::move(dataFolder))
{
}

std::vector<std::string> MapsRepository::GetMaps()
{
    return assets_.List(MapsFolder);
}

void MapsRepository::SaveMap(const BrimholtGameplay::Models::MapModel& map)
{
    CheckFileName(map.Name);
    platform::storage::WriteFileAtomically(SavedMapsFolder() / (map.Name + ".json"),
                                           BrimholtGameplay::Mapping::MapFile::Write(map));
}

std::optional<BrimholtGameplay::Models::MapModel> MapsRepository::GetMapByName(const std::string& name)
{
    // Only a listed name becomes an address, so no name can reach outside the folder.
    const auto names = GetMaps();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        return std::nullopt;
    }
    return BrimholtGameplay::Mapping::MapFile::Read(assets_.Read(std::string(MapsFolder) + "/" + name + ".json"));
}

} // namespace domain

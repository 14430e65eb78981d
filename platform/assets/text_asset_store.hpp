// Text assets (JSON configuration, maps) by address: paths below the assets folder such as "config/tiles.json".
// Reads go to the disk on every call; nothing is cached. Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::assets {

class TextAssetError : public std::runtime_error
{
  public:
    TextAssetError(std::string address, const std::string& message)
        : std::runtime_error(message), address_(std::move(address))
    {
    }
    const std::string& address() const { return address_; }

  private:
    std::string address_;
};

class TextAssetStore
{
  public:
    // Larger files are refused rather than read whole.
    static constexpr std::size_t MaxTextAssetBytes = 16u * 1024u * 1024u;

    explicit TextAssetStore(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }

    // The whole text; TextAssetError naming the address when it is outside the folder, missing, unreadable or
    // larger than MaxTextAssetBytes.
    std::string Read(std::string_view address) const;
    bool Exists(std::string_view address) const;

    // The names, without the extension, of the files of that extension directly in the folder, sorted by byte
    // value; empty when the folder does not exist.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;

  private:
    std::filesystem::path root_;
};

// The assets folder: the setting when one is given; otherwise "assets" next to the executable, or, for runs from a
// build folder inside the source tree, the first "assets" folder holding "config" above the executable's folder;
// failing all, "assets" next to the executable.
std::filesystem::path FindAssetsRoot(const std::optional<std::filesystem::path>& setting,
                                     const std::filesystem::path& executableDir);

} // namespace platform::assets

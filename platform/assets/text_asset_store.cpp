/*
 * Reads and lists text files below the assets root, and works out where that root is. Addresses
 * pass through ResolveAddress first; Read turns a refusal into a TextAssetError, while Exists
 * answers false and List returns nothing.
 */
#include "platform/assets/text_asset_store.hpp"

#include "platform/assets/sprite_catalog.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::assets {

namespace fs = std::filesystem;

namespace {

fs::path Resolve(const fs::path& root, std::string_view address)
{
    auto path = ResolveAddress(root, address);
    if (!path) {
        throw TextAssetError(std::string(address),
                             "Text asset \"" + std::string(address) + "\" is not below the assets folder");
    }
    return *path;
}

} // namespace

std::string TextAssetStore::Read(std::string_view address) const
{
    const fs::path path = Resolve(root_, address);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        throw TextAssetError(std::string(address),
                             "Text asset not found: " + std::string(address) + " (looked in " + root_.string() + ")");
    }
    const auto size = fs::file_size(path, error);
    // Checked before reading, so an oversized file costs no memory. A file of exactly 16,777,216
    // bytes still passes, and a failed size query ends here too.
    if (error || size > MaxTextAssetBytes) {
        throw TextAssetError(std::string(address), "Text asset " + std::string(address) + " is too large to read");
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit, which this test catches.
    if (!in && !in.eof()) {
        throw TextAssetError(std::string(address), "Text asset " + std::string(address) + " could not be read");
    }
    return text;
}

bool TextAssetStore::Exists(std::string_view address) const
{
    const auto path = ResolveAddress(root_, address);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::vector<std::string> TextAssetStore::List(std::string_view folder, std::string_view extension) const
{
    std::vector<std::string> names;
    const auto path = ResolveAddress(root_, folder);
    std::error_code error;
    if (!path || !fs::is_directory(*path, error)) {
        return names;
    }
    for (const auto& entry : fs::directory_iterator(*path, error)) {
        // The extension is compared with its dot, and only the last one is cut off: "map.v2.json"
        // is listed as "map.v2".
        if (entry.is_regular_file(error) && entry.path().extension() == extension) {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no specified order, so sorting keeps the result stable.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path FindAssetsRoot(const std::optional<fs::path>& setting, const fs::path& executableDir)
{
    // A given setting is returned without checking that the folder exists.
    if (setting && !setting->empty()) {
        return *setting;
    }
    std::error_code error;
    const fs::path beside = executableDir / "assets";
    if (fs::is_directory(beside, error)) {
        return beside;
    }
    // From /src/build/bin this tries bin, build and then src, and returns /src/assets if that
    // holds "config". Asking for "config" passes over unrelated folders named "assets".
    for (fs::path dir = executableDir; !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets" / "config", error)) {
            return dir / "assets";
        }
        // A filesystem root is its own parent, so the walk would never end without this.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return beside;
}

} // namespace platform::assets

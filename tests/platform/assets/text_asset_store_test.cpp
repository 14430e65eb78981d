/*
 * Runs the text asset store and the search for its root folder against real files in throwaway
 * folders. TempFolder makes a folder for a test and deletes it at the end of the scope, and
 * ErrorOf turns a refused read into its message so that tests can tell a missing file from an
 * address outside the root. The root search is tried on one tree that gains folders between the
 * checks, so their order matters.
 */
#include "platform/assets/text_asset_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::assets::FindAssetsRoot;
using platform::assets::TextAssetError;
using platform::assets::TextAssetStore;

// Owns its folder on disk. Copying is deleted because two owners would remove the same tree, the
// first while the other still uses it.
class TempFolder
{
  public:
    TempFolder()
    {
        std::random_device device;
        path_ = fs::temp_directory_path() / ("bh_text_assets_" + std::to_string(device()) + std::to_string(device()));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const
    {
        fs::create_directories((path_ / relative).parent_path());
        // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at
        // the end of the statement, so the file is complete when Write returns.
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }

  private:
    fs::path path_;
};

// Gives "(read)" when no error comes, a text that none of the searched messages match, so a read
// that wrongly succeeds fails its test. Other exception types pass through.
std::string ErrorOf(const TextAssetStore& store, const std::string& address)
{
    try {
        (void)store.Read(address);
    } catch (const TextAssetError& error) {
        EXPECT_EQ(error.address(), address);
        return error.what();
    }
    return "(read)";
}

TEST(TextAssetStore, ReadsTheWholeTextByAddress)
{
    TempFolder root;
    // The length is given because the text holds a NUL: 13 characters of JSON, 2 of line end, the
    // NUL and 4 of tail make 20. Without it the string would stop after 15.
    const std::string text("{\"Tiles\": []}\r\n\0tail", 20);
    root.Write("config/tiles.json", text);
    const TextAssetStore store(root.path());
    EXPECT_EQ(store.Read("config/tiles.json"), text) << "bytes as stored, line ends and all";
    EXPECT_TRUE(store.Exists("config/tiles.json"));
    EXPECT_FALSE(store.Exists("config/none.json"));
}

TEST(TextAssetStore, RefusesMissingFilesAndAddressesOutsideTheFolder)
{
    TempFolder root;
    // Lies beside the store's root, so the file does exist and "../secret.txt" must be refused for
    // its place, not for being missing.
    root.Write("secret.txt", "x");
    root.Write("assets/config/a.json", "{}");
    const TextAssetStore store(root.path() / "assets");
    EXPECT_NE(ErrorOf(store, "config/b.json").find("Text asset not found: config/b.json"), std::string::npos);
    EXPECT_NE(ErrorOf(store, "config").find("not found"), std::string::npos) << "a folder is no text asset";
    for (const std::string& address : std::vector<std::string>{"../secret.txt", "config/../../secret.txt", "",
                                                               (root.path() / "secret.txt").string()}) {
        EXPECT_NE(ErrorOf(store, address).find("is not below the assets folder"), std::string::npos) << address;
    }
}

TEST(TextAssetStore, ListsTheNamesOfAFolderSortedWithoutTheExtension)
{
    TempFolder root;
    root.Write("maps/Grand.json", "{}");
    root.Write("maps/Classic.json", "{}");
    root.Write("maps/Beta.json", "{}");
    root.Write("maps/notes.txt", "");
    root.Write("maps/nested/Deep.json", "{}");
    const TextAssetStore store(root.path());
    EXPECT_EQ(store.List("maps"), (std::vector<std::string>{"Beta", "Classic", "Grand"}));
    EXPECT_EQ(store.List("maps", ".txt"), (std::vector<std::string>{"notes"}));
    EXPECT_TRUE(store.List("sounds").empty());
    // Listing outside the root gives an empty list, where Read throws.
    EXPECT_TRUE(store.List("../").empty());
}

TEST(FindAssetsRoot, TakesTheSettingThenTheFolderBesideTheExecutableThenTheSourceTree)
{
    TempFolder tree;
    fs::create_directories(tree.path() / "assets" / "config");
    fs::create_directories(tree.path() / "build" / "asan" / "bin");
    const fs::path exe = tree.path() / "build" / "asan" / "bin";

    EXPECT_EQ(FindAssetsRoot(fs::path("/opt/brimholt/assets"), exe), fs::path("/opt/brimholt/assets"));
    EXPECT_EQ(FindAssetsRoot(std::nullopt, exe), tree.path() / "assets") << "a developer run from the build folder";
    EXPECT_EQ(FindAssetsRoot(fs::path(), exe), tree.path() / "assets") << "an empty setting is no setting";

    // From here the same call has two candidates, and the nearer folder must win over the one
    // three levels up.
    fs::create_directories(exe / "assets");
    EXPECT_EQ(FindAssetsRoot(std::nullopt, exe), exe / "assets") << "an installed copy beside the executable";

    TempFolder bare;
    // With no folder found, the answer is still the path beside the executable, though nothing
    // exists there.
    EXPECT_EQ(FindAssetsRoot(std::nullopt, bare.path()), bare.path() / "assets");
}

} // namespace

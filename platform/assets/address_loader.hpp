#pragma once
// Assets found by address below the assets folder and read off the main thread. A key names either a file (its
// address) or a folder, which matches every file below it. Reads run on the loader's worker; answers come back on
// the main thread through the dispatcher, and are dropped once the loader is gone.
#include "platform/async/background_work.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::assets {

struct ResourceLocation
{
    std::string PrimaryKey; // the asset's address
    std::string InternalId; // its file
};

struct LoadFailure
{
    std::string Message;
    std::string InnerMessage;
};

struct LoadedFile
{
    ResourceLocation Location;
    std::string Bytes;
};

class AddressLoader
{
  public:
    using FilesDone = std::function<void(std::vector<LoadedFile> files, std::optional<LoadFailure> failure)>;

    AddressLoader(std::filesystem::path root, async::MainThreadDispatcher& dispatcher);

    // True when the assets folder is there.
    void Initialize(std::function<void(bool succeeded)> done);
    // The locations a key matches, sorted by address; none for a key outside the folder or matching nothing.
    void LoadResourceLocations(std::string key, std::function<void(std::vector<ResourceLocation>)> done);
    // Every file any key matches, each once, in key order. A key that matches nothing, or a file that cannot be
    // read, fails the whole load; the files read before stay in the answer.
    void Load(std::vector<std::string> keys, FilesDone done);
    void Load(ResourceLocation location, FilesDone done);

    // On the calling thread (the worker's step).
    std::vector<ResourceLocation> Locate(const std::string& key) const;

  private:
    std::filesystem::path root_;
    async::BackgroundWork background_;
};

} // namespace platform::assets

#include "platform/assets/address_loader.hpp"

#include "platform/assets/sprite_catalog.hpp"
#include "platform/storage/atomic_file.hpp"

#include <algorithm>
#include <set>
#include <system_error>

namespace platform::assets {

namespace fs = std::filesystem;

namespace {

// Reads the files in order; stops at the first that cannot be read.
void ReadInto(const std::vector<ResourceLocation>& locations, std::vector<LoadedFile>& files,
              std::optional<LoadFailure>& failure)
{
    for (const auto& location : locations) {
        try {
            auto bytes = storage::ReadWholeFile(location.InternalId);
            if (!bytes) {
                failure = LoadFailure{"The asset '" + location.PrimaryKey + "' is gone", ""};
                return;
            }
            files.push_back({location, std::move(*bytes)});
        } catch (const std::system_error& error) {
            failure = LoadFailure{"The asset '" + location.PrimaryKey + "' could not be read", error.what()};
            return;
        }
    }
}

} // namespace

AddressLoader::AddressLoader(fs::path root, async::MainThreadDispatcher& dispatcher)
    : root_(std::move(root)), background_(dispatcher, 1)
{
}

void AddressLoader::Initialize(std::function<void(bool)> done)
{
    background_.Run([root = root_, done = std::move(done)]() -> async::BackgroundWork::Answer {
        std::error_code error;
        const bool ready = fs::is_directory(root, error);
        return [done, ready] {
            if (done) {
                done(ready);
            }
        };
    });
}

std::vector<ResourceLocation> AddressLoader::Locate(const std::string& key) const
{
    std::vector<ResourceLocation> found;
    const auto path = ResolveAddress(root_, key);
    std::error_code error;
    if (!path) {
        return found;
    }
    if (fs::is_regular_file(*path, error)) {
        found.push_back({key, path->string()});
        return found;
    }
    if (!fs::is_directory(*path, error)) {
        return found;
    }
    for (auto it = fs::recursive_directory_iterator(*path, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            found.push_back({fs::relative(it->path(), root_).generic_string(), it->path().string()});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const ResourceLocation& a, const ResourceLocation& b) { return a.PrimaryKey < b.PrimaryKey; });
    return found;
}

void AddressLoader::LoadResourceLocations(std::string key, std::function<void(std::vector<ResourceLocation>)> done)
{
    background_.Run([this, key = std::move(key), done = std::move(done)]() -> async::BackgroundWork::Answer {
        auto locations = Locate(key);
        return [done, locations = std::move(locations)] {
            if (done) {
                done(locations);
            }
        };
    });
}

void AddressLoader::Load(std::vector<std::string> keys, FilesDone done)
{
    background_.Run([this, keys = std::move(keys), done = std::move(done)]() -> async::BackgroundWork::Answer {
        std::vector<LoadedFile> files;
        std::optional<LoadFailure> failure;
        std::set<std::string> seen;
        for (const auto& key : keys) {
            auto locations = Locate(key);
            if (locations.empty()) {
                failure = LoadFailure{"No asset matches the key '" + key + "'", ""};
                break;
            }
            std::erase_if(locations, [&](const ResourceLocation& l) { return !seen.insert(l.PrimaryKey).second; });
            ReadInto(locations, files, failure);
            if (failure) {
                break;
            }
        }
        return [done, files = std::move(files), failure = std::move(failure)]() mutable {
            done(std::move(files), std::move(failure));
        };
    });
}

void AddressLoader::Load(ResourceLocation location, FilesDone done)
{
    background_.Run([location = std::move(location), done = std::move(done)]() -> async::BackgroundWork::Answer {
        std::vector<LoadedFile> files;
        std::optional<LoadFailure> failure;
        ReadInto({location}, files, failure);
        return [done, files = std::move(files), failure = std::move(failure)]() mutable {
            done(std::move(files), std::move(failure));
        };
    });
}

} // namespace platform::assets

#pragma once
// Protected storage for secrets such as session tokens. The desktop build keeps them in a file that only its owner
// may read or write (mode 0600, in a folder of mode 0700), written atomically on every change; a file found with
// wider permissions is narrowed on load. Values never pass through a log.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/key_value_store.hpp"

namespace platform::storage {

class IProtectedStorage
{
  public:
    virtual ~IProtectedStorage() = default;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // Written through at once.
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

class FileProtectedStorage final : public IProtectedStorage
{
  public:
    explicit FileProtectedStorage(std::filesystem::path file, KeyValueStore::Warning warning = {});

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

  private:
    KeyValueStore store_;
};

} // namespace platform::storage

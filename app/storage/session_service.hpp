#pragma once
// The keyed in-memory session cache that the local storage controller and the domain's repositories share. It
// holds the caller's object itself (a shared pointer), not a copy; values live until removed or the process ends.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "app/essentials/data_cache.hpp"
#include "app/essentials/disposable.hpp"

namespace app {

struct StoredKeyValueObject
{
    std::string Key;
    std::any Content; // a std::shared_ptr<T>, or empty
};

template <typename T> // an entry with a Key
class MemoryStorage
{
  public:
    void Put(const T& data) { cache_.AddOrUpdate(data.Key, data); }
    std::optional<T> Get(const std::string& key) const
    {
        if (!cache_.Contains(key)) {
            return std::nullopt;
        }
        return cache_.Get(key);
    }
    std::optional<T> Pop(const std::string& key)
    {
        auto entry = Get(key);
        if (entry) {
            cache_.Remove(key);
        }
        return entry;
    }
    void Clear(const std::string& key) { cache_.Remove(key); }
    void Delete() { cache_.Cache().clear(); }

  private:
    DataCache<std::string, T> cache_;
};

class ISessionService : public IInitializable
{
  public:
    // Absent when the key is missing, its content is absent or of another type.
    template <typename T> std::shared_ptr<T> Get(const std::string& key) { return Cast<T>(Find(key)); }
    // As Get; the entry is removed whenever the key was present.
    template <typename T> std::shared_ptr<T> Pop(const std::string& key) { return Cast<T>(Take(key)); }
    template <typename T> void Set(const std::string& key, std::shared_ptr<T> value)
    {
        Store(StoredKeyValueObject{key, value ? std::any(std::move(value)) : std::any()});
    }
    virtual void Clear() = 0;

  protected:
    virtual std::optional<StoredKeyValueObject> Find(const std::string& key) = 0;
    virtual std::optional<StoredKeyValueObject> Take(const std::string& key) = 0;
    virtual void Store(StoredKeyValueObject entry) = 0;

  private:
    template <typename T> static std::shared_ptr<T> Cast(const std::optional<StoredKeyValueObject>& entry)
    {
        if (!entry || !entry->Content.has_value()) {
            return nullptr;
        }
        if (const auto* value = std::any_cast<std::shared_ptr<T>>(&entry->Content)) {
            return *value;
        }
        return nullptr;
    }
};

class InMemorySessionService final : public ISessionService
{
  public:
    bool IsInitialized() const override { return storage_ != nullptr; }
    void Initialize() override
    {
        if (!storage_) {
            storage_ = std::make_unique<MemoryStorage<StoredKeyValueObject>>();
        }
    }
    void Clear() override { Storage().Delete(); }

  protected:
    std::optional<StoredKeyValueObject> Find(const std::string& key) override { return Storage().Get(key); }
    std::optional<StoredKeyValueObject> Take(const std::string& key) override { return Storage().Pop(key); }
    void Store(StoredKeyValueObject entry) override { Storage().Put(entry); }

  private:
    MemoryStorage<StoredKeyValueObject>& Storage()
    {
        if (!storage_) {
            throw std::logic_error("The session service is used before its Initialize");
        }
        return *storage_;
    }
    std::unique_ptr<MemoryStorage<StoredKeyValueObject>> storage_;
};

} // namespace app

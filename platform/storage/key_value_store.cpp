/*
 * Moves a map of text values between memory and one JSON file. Load replaces the map with the
 * file's content, lookups and changes work on memory alone, and Save writes the whole map back, so
 * a change reaches the disk only when a caller saves.
 */
#include "platform/storage/key_value_store.hpp"

#include <nlohmann/json.hpp>

#include "platform/storage/atomic_file.hpp"

namespace platform::storage {

KeyValueStore::KeyValueStore(std::filesystem::path file, Warning warning, std::filesystem::perms mode)
    : file_(std::move(file)), warning_(std::move(warning)), mode_(mode)
{
}

void KeyValueStore::Load()
{
    values_.clear();
    const auto text = ReadWholeFile(file_);
    // An empty file counts as an empty store, without a warning; the parser would throw on it.
    if (!text || text->empty()) {
        return;
    }
    try {
        const auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        // Filled apart and moved into the store only after the last entry has passed:
        // {"a":"1","b":2} throws at b, and a is not kept either.
        std::map<std::string, std::string> loaded;
        for (const auto& [key, value] : json.items()) {
            if (!value.is_string()) {
                throw std::runtime_error("value of \"" + key + "\" is not text");
            }
            loaded.emplace(key, value.get<std::string>());
        }
        values_ = std::move(loaded);
    } catch (const std::exception& error) {
        const auto aside = SetAside(file_);
        if (warning_) {
            warning_("Unreadable store " + file_.string() + " (" + error.what() + ") set aside as " +
                     aside.filename().string());
        }
    }
}

void KeyValueStore::Save() const
{
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = value;
    }
    WriteFileAtomically(file_, json.dump(2), mode_);
}

std::optional<std::string> KeyValueStore::GetString(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void KeyValueStore::SetString(const std::string& key, std::string value)
{
    values_[key] = std::move(value);
}

} // namespace platform::storage

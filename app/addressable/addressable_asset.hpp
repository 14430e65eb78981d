#pragma once
// How a file's bytes become an asset of a type: text as it is, JSON parsed. A type is loadable once it has a
// specialisation; From throws for bytes that are not such an asset.
#include "platform/assets/address_loader.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace app::addressable {

template <typename T> struct AddressableAsset;

template <> struct AddressableAsset<std::string>
{
    static std::string From(const platform::assets::LoadedFile& file) { return file.Bytes; }
};

template <> struct AddressableAsset<nlohmann::json>
{
    static nlohmann::json From(const platform::assets::LoadedFile& file) { return nlohmann::json::parse(file.Bytes); }
};

} // namespace app::addressable

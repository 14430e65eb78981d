/*
 * Hands out sprite ids as one-based positions in a vector and joins addresses to the assets root.
 * Register checks an address before storing it, which is why PathOf can dereference the result
 * later. Pixel sprites share the vector but stay out of the address map; Release puts their ids on
 * a free list that RegisterPixels empties last in, first out. Entries are not erased, so Count
 * includes released ids.
 */
#include "platform/assets/sprite_catalog.hpp"

#include <stdexcept>

namespace platform::assets {

std::optional<std::filesystem::path> ResolveAddress(const std::filesystem::path& root, std::string_view address)
{
    if (address.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path relative(address);
    // On Windows "C:x.png" is not absolute but has a root name, and joining it could replace the
    // root.
    if (relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    // The test is on whole components: "ui/../x.png" is refused even though it stays inside, while
    // "a..b.png" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return root / relative;
}

std::optional<std::filesystem::path> SpriteFile(const std::filesystem::path& root, std::string_view address)
{
    auto path = ResolveAddress(root, address);
    if (!path || path->extension() != ".png") {
        return path;
    }
    std::error_code error;
    if (std::filesystem::exists(*path, error)) {
        return path;
    }
    auto drawing = *path;
    drawing.replace_extension(".svg");
    // With neither file there, the ".png" path is returned, so a later load fails on the name that
    // was asked for.
    return std::filesystem::exists(drawing, error) ? drawing : *path;
}

ui::SpriteId SpriteCatalog::Register(std::string_view address, render::Borders borders)
{
    if (auto found = Find(address)) {
        // Registering again replaces the borders, also with the default ones when none are given.
        sprites_[*found - 1].borders = borders;
        return *found;
    }
    if (!ResolveAddress(root_, address)) {
        throw std::invalid_argument("Sprite address \"" + std::string(address) + "\" is not below the assets folder");
    }
    SpriteInfo info;
    info.address = std::string(address);
    info.borders = borders;
    sprites_.push_back(std::move(info));
    const auto id = static_cast<ui::SpriteId>(sprites_.size());
    ids_.emplace(std::string(address), id);
    return id;
}

std::optional<ui::SpriteId> SpriteCatalog::Find(std::string_view address) const
{
    auto it = ids_.find(address);
    if (it == ids_.end()) {
        return std::nullopt;
    }
    return it->second;
}

ui::SpriteId SpriteCatalog::RegisterPixels(std::shared_ptr<const PixelImage> pixels)
{
    if (!pixels) {
        throw std::invalid_argument("A pixel sprite needs its pixels");
    }
    SpriteInfo info;
    info.size = {static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    info.pixels = std::move(pixels);
    if (!freeIds_.empty()) {
        const ui::SpriteId id = freeIds_.back();
        freeIds_.pop_back();
        // The old generation must be read before the whole entry is overwritten; the overwrite
        // also resets released and failed.
        info.generation = sprites_[id - 1].generation + 1;
        sprites_[id - 1] = std::move(info);
        return id;
    }
    sprites_.push_back(std::move(info));
    return static_cast<ui::SpriteId>(sprites_.size());
}

void SpriteCatalog::Release(ui::SpriteId id)
{
    SpriteInfo& info = Info(id);
    if (!info.pixels || info.released) {
        throw std::invalid_argument("Sprite " + std::to_string(id) + " is not a pixel sprite in use");
    }
    info.pixels.reset();
    info.released = true;
    info.loaded = false;
    freeIds_.push_back(id);
}

const SpriteInfo& SpriteCatalog::Info(ui::SpriteId id) const
{
    if (id == ui::NoSprite || id > sprites_.size()) {
        throw std::out_of_range("Unknown sprite id " + std::to_string(id));
    }
    return sprites_[id - 1];
}

SpriteInfo& SpriteCatalog::Info(ui::SpriteId id)
{
    // The cast is valid because this object is not const here, and it keeps the range check in one
    // place.
    return const_cast<SpriteInfo&>(static_cast<const SpriteCatalog&>(*this).Info(id));
}

std::filesystem::path SpriteCatalog::PathOf(ui::SpriteId id) const
{
    // Needs the id of an address sprite: a pixel sprite's empty address resolves to no path.
    return *SpriteFile(root_, Info(id).address);
}

} // namespace platform::assets

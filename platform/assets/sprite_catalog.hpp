// Sprites by address: the catalogue hands out small ids that the canvas stores, and keeps what is known of each
// sprite (its file, its size once loaded, its nine-slice borders). Addresses are paths below the assets folder.
// Sprites made from pixels (pictures fetched at run time) sit beside them without an address; their ids are given
// back with Release and then reused, each reuse under a new generation so that back ends drop old textures.
#pragma once

#include "platform/assets/pixel_image.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/draw/ui_types.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::assets {

struct SpriteInfo
{
    std::string address;
    ui::Vec2 size{}; // pixels, known once a back end has loaded it
    render::Borders borders{};
    bool loaded = false;
    bool failed = false;
    std::shared_ptr<const PixelImage> pixels; // set for a sprite made from pixels
    std::uint32_t generation = 0;             // grows each time the id is given to a new sprite
    bool released = false;
};

// The file an address names below the root, or none when the address is empty, absolute or climbs out of the root.
std::optional<std::filesystem::path> ResolveAddress(const std::filesystem::path& root, std::string_view address);

// The picture file of a sprite address: the file itself, or, when a ".png" is named and only the ".svg" beside
// it exists, that drawing (the configuration names pictures as PNG; the bundled ones are drawn as SVG).
std::optional<std::filesystem::path> SpriteFile(const std::filesystem::path& root, std::string_view address);

class SpriteCatalog
{
  public:
    explicit SpriteCatalog(std::filesystem::path root) : root_(std::move(root)) {}

    // The id for an address (the same id for the same address); fails for an address outside the root.
    ui::SpriteId Register(std::string_view address, render::Borders borders = {});
    std::optional<ui::SpriteId> Find(std::string_view address) const;
    // A sprite of the pixels, sized to them.
    ui::SpriteId RegisterPixels(std::shared_ptr<const PixelImage> pixels);
    // Gives a pixel sprite's id back; std::invalid_argument for a sprite of a file or an id given back already.
    void Release(ui::SpriteId id);
    const SpriteInfo& Info(ui::SpriteId id) const;
    SpriteInfo& Info(ui::SpriteId id);
    // The picture file (SpriteFile) of a sprite of an address.
    std::filesystem::path PathOf(ui::SpriteId id) const;
    std::size_t Count() const { return sprites_.size(); }
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
    std::vector<SpriteInfo> sprites_; // id - 1
    std::map<std::string, ui::SpriteId, std::less<>> ids_;
    std::vector<ui::SpriteId> freeIds_;
};

} // namespace platform::assets

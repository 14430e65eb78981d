// What draws an object with a material: the material, shared or the object's own copy, and the property block
// that overrides its values for this object only.
#pragma once

#include "platform/draw/material.hpp"
#include "platform/ui/component.hpp"

#include <memory>

namespace platform::graphics {

class MaterialRenderer final : public ui::Cloneable<MaterialRenderer>
{
  public:
    MaterialRenderer() = default;
    explicit MaterialRenderer(std::shared_ptr<Material> material) : material_(std::move(material)) {}

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Copies the block's values; an empty block takes every override off.
    void SetPropertyBlock(const PropertyBag& block) { block_ = block; }
    const PropertyBag& PropertyBlock() const { return block_; }

    // A property as drawn: the block's value, else the material's.
    template <typename T> std::optional<T> Resolve(std::string_view name) const
    {
        if (!material_) {
            return std::nullopt;
        }
        return MaterialPropertyBlock::Resolve<T>(*material_, &block_, name);
    }

    // The first renderer on the object or below it, depth first.
    static MaterialRenderer* FindIn(const ui::Node& node)
    {
        if (auto* renderer = node.GetComponent<MaterialRenderer>()) {
            return renderer;
        }
        for (const auto& child : node.Children()) {
            if (auto* renderer = FindIn(*child)) {
                return renderer;
            }
        }
        return nullptr;
    }

  private:
    std::shared_ptr<Material> material_;
    PropertyBag block_;
};

} // namespace platform::graphics

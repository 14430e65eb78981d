// Materials with named properties and per-object property blocks that override them. The back ends read the
// properties they understand; the rest is carried for the effects that set and animate them.
#pragma once

#include "platform/draw/ui_types.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform::graphics {

using ui::Color;
using ui::Vec2;

// A texture property names a sprite or texture by its address.
struct TextureRef
{
    std::string address;
    friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

using PropertyValue = std::variant<float, Color, Vec2, TextureRef>;

class PropertyBag
{
  public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetVector(std::string_view name, Vec2 value) { Set(name, value); }
    void SetTexture(std::string_view name, TextureRef value) { Set(name, std::move(value)); }

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::optional<float> GetFloat(std::string_view name) const { return Get<float>(name); }
    std::optional<Color> GetColor(std::string_view name) const { return Get<Color>(name); }
    std::optional<Vec2> GetVector(std::string_view name) const { return Get<Vec2>(name); }
    std::optional<TextureRef> GetTexture(std::string_view name) const { return Get<TextureRef>(name); }
    void Clear() { values_.clear(); }
    bool Empty() const { return values_.empty(); }
    std::size_t Size() const { return values_.size(); }
    const std::map<std::string, PropertyValue, std::less<>>& Values() const { return values_; }

  private:
    void Set(std::string_view name, PropertyValue value)
    {
        auto it = values_.find(name);
        if (it == values_.end()) {
            values_.emplace(std::string(name), std::move(value));
        } else {
            it->second = std::move(value);
        }
    }
    template <typename T> std::optional<T> Get(std::string_view name) const
    {
        auto it = values_.find(name);
        if (it == values_.end()) {
            return std::nullopt;
        }
        if (const T* v = std::get_if<T>(&it->second)) {
            return *v;
        }
        return std::nullopt; // present with another type: not this kind of property
    }

    std::map<std::string, PropertyValue, std::less<>> values_;
};

// A named shader with its property values. Copies are independent (a "new material as a copy of" another).
class Material
{
  public:
    explicit Material(std::string shader = "default") : shader_(std::move(shader)) {}
    const std::string& Shader() const { return shader_; }
    PropertyBag& Properties() { return properties_; }
    const PropertyBag& Properties() const { return properties_; }
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  private:
    std::string shader_;
    PropertyBag properties_;
};

// Per-object overrides; a property of the block hides the material's value of the same name.
class MaterialPropertyBlock : public PropertyBag
{
  public:
    template <typename T>
    static std::optional<T> Resolve(const Material& material, const PropertyBag* block, std::string_view name);
};

template <typename T>
std::optional<T> MaterialPropertyBlock::Resolve(const Material& material, const PropertyBag* block,
                                                std::string_view name)
{
    auto get = [&](const PropertyBag& bag) -> std::optional<T> {
        if constexpr (std::is_same_v<T, float>) {
            return bag.GetFloat(name);
        } else if constexpr (std::is_same_v<T, Color>) {
            return bag.GetColor(name);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return bag.GetVector(name);
        } else {
            return bag.GetTexture(name);
        }
    };
    if (block) {
        if (auto v = get(*block)) {
            return v;
        }
    }
    return get(material.Properties());
}

} // namespace platform::graphics

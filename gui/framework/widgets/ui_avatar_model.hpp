#pragma once
// What an avatar chip shows: the player's colour, avatar picture and frame, name and ids. UIPlayerAvatarModel wraps
// the signed-in user's profile, which it reads but does not own.
#include <memory>
#include <string>

#include "app/storage/user_models.hpp"
#include "contract/value/guid.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

class UIAvatarModel
{
  public:
    virtual ~UIAvatarModel() = default;

    platform::ui::Color Color{1, 1, 1, 1};
    platform::ui::SpriteId AvatarIcon = platform::ui::NoSprite;
    platform::ui::SpriteId AvatarFrame = platform::ui::NoSprite;

    virtual contract::Guid ColorId() const = 0;
    virtual contract::Guid PlayerId() const = 0;
    virtual std::string GetPlayerName() const = 0;

    void Setup(const UIAvatarModel& pattern)
    {
        Color = pattern.Color;
        AvatarFrame = pattern.AvatarFrame;
        AvatarIcon = pattern.AvatarIcon;
    }
};

class UIPlayerAvatarModel final : public UIAvatarModel
{
  public:
    explicit UIPlayerAvatarModel(std::shared_ptr<const app::UserProfileModel> model) : model_(std::move(model)) {}

    // Read from the server-side settings; a profile without them gives the empty id.
    contract::Guid ColorId() const override { return model_->Settings ? model_->Settings->ColorId : contract::Guid{}; }
    contract::Guid PlayerId() const override { return model_->GlobalUserId.value_or(contract::Guid{}); }
    std::string GetPlayerName() const override { return model_->Name; }
    contract::Guid CountryId() const { return model_->Settings ? model_->Settings->CountryId : contract::Guid{}; }
    std::string City() const { return model_->Settings ? model_->Settings->City : std::string{}; }
    const std::string& Email() const { return model_->Email; }

    void Setup(const UIPlayerAvatarModel& pattern)
    {
        UIAvatarModel::Setup(pattern);
        model_ = pattern.model_;
    }

  private:
    std::shared_ptr<const app::UserProfileModel> model_;
};

} // namespace gui

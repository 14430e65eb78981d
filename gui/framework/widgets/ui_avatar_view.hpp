#pragma once
// An avatar chip: an icon with a frame, tinted in the player's colour, with the name and an online indicator. Every
// part but the icon may be absent; a model without icon or frame shows the chip's default pictures.
#include <memory>
#include <string>

#include "gui/framework/widgets/ui_avatar_model.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class IUIAvatarView
{
  public:
    virtual ~IUIAvatarView() = default;
    virtual void SetIcon(platform::ui::SpriteId avatarSprite) = 0;
    virtual void SetFrame(platform::ui::SpriteId avatarFrame) = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void Setup(std::shared_ptr<const UIAvatarModel> model) = 0;
};

class UIAvatarView : public platform::ui::Cloneable<UIAvatarView>, public virtual IUIAvatarView
{
  public:
    platform::ui::NodeRef onlineToggle; // an object with a Toggle
    platform::ui::NodeRef frameImage;   // an object with an Image
    platform::ui::NodeRef iconImage;    // an object with an Image (required)
    platform::ui::SpriteId defaultIconSprite = platform::ui::NoSprite;
    platform::ui::SpriteId defaultFrameSprite = platform::ui::NoSprite;
    platform::ui::NodeRef playerNameText; // an object with a Text
    platform::ui::NodeRef colorImage;     // an object with an Image
    bool isNameColored = false;

    const std::shared_ptr<const UIAvatarModel>& Model() const { return model_; }

    void Initialize() { SetActive(false); }
    void SetIcon(platform::ui::SpriteId avatarSprite) final;
    void SetFrame(platform::ui::SpriteId avatarFrame) final;
    void SetName(const std::string& name) final;
    void SetActive(bool isActive) final;
    void Setup(std::shared_ptr<const UIAvatarModel> model) final;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::shared_ptr<const UIAvatarModel> model_;
};

} // namespace gui

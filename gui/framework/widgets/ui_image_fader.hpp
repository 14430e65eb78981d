#pragma once
// Fades an image in (from 0 to its value) or out (from 1 to 0).
#include "platform/tween/tween.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UIImageFader final : public platform::ui::Cloneable<UIImageFader>
{
  public:
    explicit UIImageFader(platform::tween::TweenManager& tweens) : tweens_(&tweens) {}

    float duration = 0.25f;
    float value = 0.8f;
    platform::ui::NodeRef image; // an object with an Image

    void FadeIn() { Fade(0, value); }
    void FadeOut() { Fade(1, 0); }

    void RemapReferences(const platform::ui::CloneMap& map) override { image = Remap(image, map); }
    void OnDestroy() override;

  private:
    void Fade(float from, float to);
    platform::tween::TweenManager* tweens_;
    platform::tween::TweenPtr running_;
};

} // namespace gui

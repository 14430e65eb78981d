/*
 * Runs one alpha tween at a time: a new fade kills the one before, which would otherwise write the
 * same alpha, then jumps to its starting value.
 */
#include "gui/framework/widgets/ui_image_fader.hpp"

#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/image.hpp"

namespace gui {

void UIImageFader::Fade(float from, float to)
{
    platform::ui::Node* node = image.Get();
    auto* graphic = node ? node->GetComponent<platform::ui::Image>() : nullptr;
    if (graphic == nullptr) {
        return;
    }
    if (running_) {
        running_->Kill();
    }
    graphic->SetAlpha(from);
    running_ = tweens_->Play(platform::tween::ImageAlphaTo(*graphic, to, duration));
}

void UIImageFader::OnDestroy()
{
    // Ends a fade still under way when the component goes.
    if (running_) {
        running_->Kill();
    }
}

} // namespace gui

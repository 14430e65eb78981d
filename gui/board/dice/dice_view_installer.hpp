// Registers the dice roll view's template from the designer's files: assets/config/dice_set.json (the dice set)
// and assets/config/dice_view.json (the table, the camera and the shadow plane). The composition root calls it once.
#pragma once

#include "gui/board/dice/dice_view_template.hpp"
#include "platform/async/main_thread_dispatcher.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace gui::dice {

struct DiceViewInstall
{
    std::filesystem::path assetsRoot;
    platform::async::Scheduler* scheduler = nullptr;
    std::shared_ptr<platform::haptics::IHaptics> haptics;
    // The clip of a key of the cue table (the audio asset storage's GetAudio).
    std::function<platform::audio::AudioClipPtr(const std::string&)> clipOf;
    // The sprite of a picture address (the sprite catalogue's Register).
    DiceOverlay::SpriteLookup sprites;
};

// std::runtime_error naming the file that cannot be read or is not what it should be.
void RegisterDiceView(platform::ui::TemplateRegistry& registry, const DiceViewInstall& install);

} // namespace gui::dice

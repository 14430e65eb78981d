#pragma once
// The turn popups over the headless GUI, beside the economy popups' world (players, meta data, the cached chips, a
// hand-ticked scheduler): the stored device settings, settings tasks that store what they switch as the real ones
// do and note the last sound played before them, and taps at the middle of a part's rectangle on screen (for any
// world over the headless GUI).
#include <memory>
#include <string>
#include <vector>

#include "gui/game/turn_popups.hpp"
#include "platform/ui/pointer_events.hpp"
#include "tests/gui/framework/meta_popups_world.hpp"
#include "tests/gui/game/economy_world.hpp"

namespace bh_test {

class StoringSettingsTasks final : public app::repositories::ISettingsTasksProvider
{
  public:
    StoringSettingsTasks(std::shared_ptr<FakeSettings> settings, std::shared_ptr<RecordingAudio> audio)
        : settings_(std::move(settings)), audio_(std::move(audio))
    {
    }

    std::vector<std::string> calls; // "sound off after sfx_ui_toggle", ...

    void ChangeMusicSettings(bool isEnabled, std::function<void()>) override
    {
        Note("music", isEnabled);
        settings_->UpdateMusic(isEnabled);
    }
    void ChangeSoundSettings(bool isEnabled, std::function<void()>) override
    {
        Note("sound", isEnabled);
        settings_->UpdateSound(isEnabled);
    }

  private:
    void Note(const char* what, bool on)
    {
        calls.push_back(std::string(what) + (on ? " on" : " off") + " after " +
                        (audio_->sounds.empty() ? std::string("nothing") : audio_->sounds.back()));
    }

    std::shared_ptr<FakeSettings> settings_;
    std::shared_ptr<RecordingAudio> audio_;
};

// A tap where the player sees the part: the click handler (a button, a switch) under the middle of its rectangle,
// or nothing.
inline void TapWhereShown(GuiHarness& world, const platform::ui::Node& part)
{
    world.Frame();
    const auto rect = part.ScreenRect();
    for (auto* node = world.canvas.Raycast({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}); node != nullptr;
         node = node->Parent()) {
        if (auto* handler = node->GetComponent<platform::ui::IPointerClickHandler>()) {
            platform::ui::PointerEventData data;
            handler->OnPointerClick(data);
            return;
        }
    }
}

// The device's settings and the settings tasks, as the menu needs them.
inline void BindSettings(platform::di::Container& c, const std::shared_ptr<FakeSettings>& stored,
                         const std::shared_ptr<RecordingAudio>& audio)
{
    c.BindInstance<app::ISettingsRepository>(stored);
    c.BindInstance<app::repositories::ISettingsTasksProvider>(std::make_shared<StoringSettingsTasks>(stored, audio));
}

template <class Harness> class TurnPopupsWorld : public EconomyWorld<Harness>
{
  public:
    // stored stands for the device's storage, which outlives one run of the application.
    explicit TurnPopupsWorld(platform::ui::Vec2 screen = {1920, 1080}, gui::PictureSource pictures = {},
                             std::shared_ptr<FakeSettings> stored = std::make_shared<FakeSettings>())
        : EconomyWorld<Harness>(screen, pictures,
                                // Runs inside the base's constructor, once the GUI harness below it is made.
                                [this, pictures, stored](platform::di::Container& c) {
                                    BindSettings(c, stored, this->audio);
                                    gui::RegisterTurnPopups(this->Registry(), this->animations, pictures);
                                }),
          settings(std::move(stored))
    {
    }

    StoringSettingsTasks& Tasks()
    {
        return dynamic_cast<StoringSettingsTasks&>(
            *this->container.template Resolve<app::repositories::ISettingsTasksProvider>());
    }
    template <class Key> void Hide()
    {
        this->Views()->template HideView<Key>({}, false);
        this->RunUntilIdle();
    }
    void Tap(const platform::ui::Node& part) { TapWhereShown(*this, part); }

    std::shared_ptr<FakeSettings> settings;
};

} // namespace bh_test

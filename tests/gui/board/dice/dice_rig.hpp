// The dice roll view built from its template on a hand-ticked clock, with a dice set made in the test, a
// vibration recorder, a recording audio front and built-in resources that answer at once.
#pragma once

#include "gui/board/dice/dice_view_template.hpp"
#include "tests/gui/board/dice/dice_test_support.hpp"
#include "tests/gui/support/gui_fakes.hpp"

#include <array>

namespace bh_test {

// Loads are already complete when LoadMaterial returns, so no frames have to be played for them,
// and the token is ignored. With available set to false the load still completes, with a null
// material.
struct ImmediateResources final : gui::dice::IBuiltInResources
{
    gui::dice::MaterialLoad LoadMaterial(const std::string& path, platform::async::CancellationToken) override
    {
        // Recorded before the result is chosen, so an empty list proves that no load was asked
        // for, not even one that gave null.
        paths.push_back(path);
        gui::dice::MaterialLoad load;
        auto material = std::make_shared<platform::graphics::Material>("Dissolve/DissolveSurf");
        material->Properties().SetFloat("_DissolveAmount", 0);
        load.TrySetResult(available ? material : nullptr);
        return load;
    }
    std::vector<std::string> paths;
    bool available = true;
};

using gui::dice::DiceDisappearEffectType;

// The array runs white, red, event, as do the sheets below. Each die has its own face material,
// while one sounds object is shared by the dice and the set.
inline std::shared_ptr<gui::dice::DiceSetDataConfigDefault>
MakeDiceSet(std::array<DiceDisappearEffectType, 3> disappear = {
                DiceDisappearEffectType::None, DiceDisappearEffectType::None, DiceDisappearEffectType::None})
{
    using namespace gui::dice;
    const char* sheets[] = {"sprites/dice/white.svg", "sprites/dice/red.svg", "sprites/dice/event.svg"};
    auto sounds = std::make_shared<DiceSoundConfigData>(nullptr, std::nullopt);
    std::shared_ptr<const DiceVisualDataDefault> dice[3];
    for (int i = 0; i < 3; ++i) {
        auto face = std::make_shared<platform::graphics::Material>("Dice/Face");
        face->Properties().SetTexture("_MainTex", {sheets[i]});
        dice[i] = std::make_shared<DiceVisualDataDefault>(
            disappear[static_cast<std::size_t>(i)], DiceFinishRollEffectType::None, sounds, DiceFaceDataDefault(face));
    }
    // Medium pulses at once and strong 50 ms later, so a throw that goes through leaves two pulses
    // in the recorder.
    HapticSequence roll = {std::make_shared<HapticSequenceData>(HapticIntensity::Medium, 50),
                           std::make_shared<HapticSequenceData>(HapticIntensity::Strong, 0)};
    auto haptics = std::make_shared<DiceHapticFeedbackConfig>(
        HapticSequence{}, std::vector<DiceHapticFeedbackConfigElement>{{DiceHapticType::Roll, roll}});
    return std::make_shared<DiceSetDataConfigDefault>(dice[0], dice[1], dice[2], sounds, haptics);
}

// The player number becomes the first byte of the thrower's Guid and the other bytes stay zero:
// equal numbers mean the same thrower, which decides whether a kept roller is used again.
inline session::DicesThrownCmd Throw(std::uint8_t player, int value1, int value2, contract::DiceEventType event)
{
    contract::Guid::Bytes bytes{};
    bytes[0] = player;
    return session::DicesThrownCmd({contract::Guid(bytes), value1, value2, event});
}

// While root is still held here, it is destroyed before the audio, resources, recorder and clock
// declared above it, which the view was given. The plain pointers object, view and roller lead
// into root's tree and hold only while that tree lives.
struct DiceRig
{
    Clock clock;
    HapticsRecorder recorder{clock.scheduler};
    std::shared_ptr<ImmediateResources> resources = std::make_shared<ImmediateResources>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::unique_ptr<platform::ui::Node> root; // may be moved into a canvas; `object` stays
    platform::ui::Node* object = nullptr;
    gui::dice::DiceRollView* view = nullptr;
    platform::dice::PhysicsDiceRoller* roller = nullptr;

    explicit DiceRig(std::shared_ptr<const gui::dice::IDiceSetData> set = MakeDiceSet(), std::uint64_t seed = 7,
                     gui::dice::DiceOverlay::SpriteLookup sprites = nullptr)
    {
        clock.frame = 1.0 / 60;
        gui::dice::DiceViewSettings settings;
        settings.shadowMaterial = std::make_shared<platform::graphics::Material>("Dice/Shadow");
        settings.shadowMaterial->Properties().SetColor("_ShadowColor", ShadowColor);
        root = gui::dice::DiceViewTemplate::Build(
            settings, std::move(set), {&clock.scheduler, recorder.haptics, resources}, std::move(sprites), seed);
        object = root.get();
        view = root->GetComponent<gui::dice::DiceRollView>();
        roller = root->GetComponent<platform::dice::PhysicsDiceRoller>();
        view->SetAudioController(audio);
        root->Update(0); // the view starts before its first frame
    }

    static constexpr platform::ui::Color ShadowColor{0.05f, 0.1f, 0.16f, 0.5f};

    void Frame()
    {
        // The tree moves first and the clock after it, one frame each, so physics and timed waits
        // stay together. Going through object keeps this working once root has been moved into a
        // canvas.
        object->Update(clock.frame);
        clock.Tick();
    }
    void Frames(double seconds)
    {
        // Rounds to the nearest whole frame: 0.6 s at 1/60 comes to 36, and adding 0.5 before the
        // cast keeps it at 36 even if the division yields 35.999.
        for (int i = 0; i < static_cast<int>(seconds / clock.frame + 0.5); ++i) {
            Frame();
        }
    }
    // Plays no frame itself, so the caller sees just what happens at the start of a throw and must
    // run the frames for the rest.
    std::shared_ptr<Outcome> Roll(const session::DicesThrownCmd& model, platform::async::CancellationToken token = {})
    {
        return Start(clock.scheduler, view->RollDice(model, nullptr, token));
    }
    // Frames until the dice lie still; the seconds it took.
    double PlayToRest()
    {
        const float start = clock.scheduler.Time();
        // Gives up after 600 frames, 10 s, and then returns about 10 without failing the test.
        for (int frame = 0; frame < 60 * 10; ++frame) {
            Frame();
            // The dice may still be lying at rest from before, so the roller's switch has to be
            // off too; otherwise the loop could stop in its first frame.
            bool still = !roller->Roll();
            for (std::size_t i = 0; i < 3; ++i) {
                still = still && roller->DieAt(i)->IsAtRest();
            }
            if (still) {
                break;
            }
        }
        return clock.scheduler.Time() - start;
    }
    platform::ui::Node& Die(std::size_t i) { return *roller->Dice()[i].Get(); }
    platform::graphics::MaterialRenderer& Renderer(std::size_t i)
    {
        return *Die(i).GetComponent<platform::graphics::MaterialRenderer>();
    }
    platform::graphics::MaterialRenderer& Shadow()
    {
        return *object->Find(gui::dice::DiceViewTemplate::ShadowPlane)
                    ->GetComponent<platform::graphics::MaterialRenderer>();
    }
    bool CameraOn() { return object->Find(gui::dice::DiceViewTemplate::Camera)->ActiveSelf(); }
};

} // namespace bh_test

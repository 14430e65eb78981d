// The dice's look and effects over whole throws: the dissolve and its material copies, the shadow fade and its
// cancellation, the provider family by value, the caches, and the designer's asset files.
#include "app/audio/audio_clip_keys.hpp"
#include "gui/board/dice/dice_view_installer.hpp"
#include "tests/gui/board/dice/dice_rig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <typeinfo>

namespace {

using namespace gui::dice;
using bh_test::DiceRig;
using bh_test::Throw;
using contract::DiceEventType;
using platform::async::CancellationTokenSource;

const std::array<DiceDisappearEffectType, 3> AllDissolve = {
    DiceDisappearEffectType::Dissolve, DiceDisappearEffectType::Dissolve, DiceDisappearEffectType::Dissolve};

// An amount that was never set reads as -1, which keeps it apart from 0, the value a dissolve
// starts with.
float Amount(const platform::graphics::MaterialRenderer& renderer)
{
    return renderer.PropertyBlock().GetFloat("_DissolveAmount").value_or(-1);
}

TEST(DiceEffects, ADissolveDieDissolvesFromASecondAfterRestOverThreeSecondsAndWearsAFreshCopyEachThrow)
{
    DiceRig rig(bh_test::MakeDiceSet(AllDissolve));
    auto& white = rig.Renderer(0);
    auto outcome = rig.Roll(Throw(1, 3, 5, DiceEventType::Science));
    const auto face = white.GetMaterial();
    rig.PlayToRest();
    // Taken right after the dice settle; the times expected below are counted from here.
    const float restAt = rig.clock.scheduler.Time();
    ASSERT_EQ(white.GetMaterial()->Shader(), "Dissolve/DissolveSurf");
    EXPECT_EQ(white.GetMaterial()->Properties().GetTexture("_MainTex"), face->Properties().GetTexture("_MainTex"));
    EXPECT_EQ(Amount(white), 0.0f);
    // Holding this copy keeps it alive, so the next throw's copy cannot land on the same address
    // and the later inequality is meaningful.
    const auto firstCopy = white.GetMaterial();

    std::vector<float> amounts;
    float startedAt = -1;
    // The six seconds only bound the loop if the throw never finishes; the end is expected at
    // four.
    while (outcome->state == "running" && rig.clock.scheduler.Time() - restAt < 6) {
        rig.Frame();
        const float amount = Amount(white);
        // Only positive values that differ from the last one are kept. The first of them marks the
        // start, so the second of waiting at 0 adds nothing to the list.
        if (amount > 0 && (amounts.empty() || amount != amounts.back())) {
            startedAt = amounts.empty() ? rig.clock.scheduler.Time() : startedAt;
            amounts.push_back(amount);
        }
    }
    EXPECT_EQ(outcome->state, "done");
    ASSERT_FALSE(amounts.empty());
    EXPECT_NEAR(startedAt - restAt, 1.0, 0.05);
    // One second of waiting plus three of dissolving. The throw itself counts as running until the
    // effect is over, not just until the dice rest.
    EXPECT_NEAR(outcome->endedAt - restAt, 4.0, 0.05);
    EXPECT_TRUE(std::is_sorted(amounts.begin(), amounts.end(), std::less_equal<>()) &&
                std::adjacent_find(amounts.begin(), amounts.end()) == amounts.end())
        << "rises strictly";
    EXPECT_GT(amounts.front(), 0.0f);
    EXPECT_GE(amounts.back(), 1.0f);

    rig.Roll(Throw(1, 1, 1, DiceEventType::Commerce));
    EXPECT_EQ(white.GetMaterial(), face) << "the face material is back before the throw";
    rig.PlayToRest();
    EXPECT_NE(white.GetMaterial(), firstCopy);
    EXPECT_EQ(white.GetMaterial()->Shader(), "Dissolve/DissolveSurf");
    EXPECT_EQ(Amount(white), 0.0f);
    // Two throws have been made by now, yet there are three paths and not six: each provider keeps
    // the loaded material and makes its copies from it.
    EXPECT_EQ(rig.resources->paths, (std::vector<std::string>(3, DiceDisappearEffectFactory::DissolveMaterialPath)))
        << "each die's provider loads the material once";
}

TEST(DiceEffects, WithoutTheDissolveMaterialTheDieKeepsItsFaceAndTheLoadIsTriedAgain)
{
    DiceRig rig(bh_test::MakeDiceSet(AllDissolve));
    // Makes the material load fail, so the provider has nothing to copy.
    rig.resources->available = false;
    auto& white = rig.Renderer(0);
    for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
        auto outcome = rig.Roll(Throw(1, 2, 2, DiceEventType::Politics));
        rig.PlayToRest();
        // This lands in the middle of the dissolve, which runs from one to four seconds after
        // rest. The two further seconds below reach 4.5, past its end.
        rig.Frames(2.5);
        EXPECT_EQ(white.GetMaterial()->Shader(), "Dice/Face");
        EXPECT_GT(Amount(white), 0.0f) << "the animation runs on the block all the same";
        rig.Frames(2);
        EXPECT_EQ(outcome->state, "done");
        // Three loads after the first throw and six after the second: a failed load is not
        // remembered, so each die asks again.
        EXPECT_EQ(rig.resources->paths.size(), 3u * throwNumber);
    }
}

TEST(DiceEffects, TheShadowFadesFromASecondAfterRestAndStopsWhenCancelledUntilTheNextReset)
{
    DiceRig rig;
    auto& shadow = rig.Shadow();
    auto alpha = [&] { return shadow.Resolve<platform::ui::Color>("_ShadowColor")->a; };
    rig.Roll(Throw(1, 4, 4, DiceEventType::Science));
    rig.PlayToRest();
    const float restAt = rig.clock.scheduler.Time();
    // -1 means not seen yet, so each time is written once, at the first frame that meets its
    // condition.
    float fadeStart = -1, fadeEnd = -1;
    // The fade runs from about one to three seconds after rest, so four seconds see both ends of
    // it.
    while (rig.clock.scheduler.Time() - restAt < 4) {
        rig.Frame();
        if (fadeStart < 0 && alpha() < DiceRig::ShadowColor.a) {
            fadeStart = rig.clock.scheduler.Time();
        }
        if (fadeEnd < 0 && alpha() <= 0) {
            fadeEnd = rig.clock.scheduler.Time();
        }
    }
    EXPECT_NEAR(fadeStart - restAt, 1.0, 0.05);
    EXPECT_NEAR(fadeEnd - fadeStart, 2.0, 0.05) << "alpha 0.5 falls by 0.25 a second";

    CancellationTokenSource source;
    // Only this throw gets the token; the one after it runs without and must not be affected by
    // the cancellation.
    rig.Roll(Throw(1, 4, 4, DiceEventType::Science), source.Token());
    EXPECT_EQ(alpha(), DiceRig::ShadowColor.a) << "the reset before a throw restores the shadow";
    rig.PlayToRest();
    // Half a second into the fade, so alpha stands near 0.5 - 0.5 * 0.25 = 0.375.
    rig.Frames(1.5);
    const float fading = alpha();
    EXPECT_LT(fading, DiceRig::ShadowColor.a);
    source.Cancel();
    rig.Frames(1);
    // A fade still running would have taken off another 0.25 in that second. The exact comparison
    // also shows that the frame which notices the cancellation changes nothing.
    EXPECT_EQ(alpha(), fading) << "stopped at its next frame";
    rig.Roll(Throw(1, 4, 4, DiceEventType::Science));
    EXPECT_EQ(alpha(), DiceRig::ShadowColor.a);
}

TEST(DiceEffects, TheFactoriesPickTheProviderOfEachValueAndRefuseTheRest)
{
    bh_test::Clock clock;
    DiceEffectServices services{&clock.scheduler, std::make_shared<bh_test::ImmediateResources>()};
    platform::ui::Node die;
    // Plain integers are cast to the enums so that values outside them can be tried as well.
    auto record = [](int disappear, int finish) {
        return DiceVisualDataDefault(static_cast<DiceDisappearEffectType>(disappear),
                                     static_cast<DiceFinishRollEffectType>(finish), nullptr,
                                     DiceFaceDataDefault(nullptr));
    };
    // Pointers are stored because type_info cannot be copied. Dereferencing the provider inside
    // typeid below gives its dynamic type, not the interface it is returned as.
    const std::pair<int, const std::type_info*> disappear[] = {
        {0, &typeid(DiceNoneDisappearEffectProvider)},
        {1, &typeid(DiceDisappearEffectDissolveProvider)},
        {2, &typeid(DiceDelayEffectProvider)},
        {3, &typeid(DiceDisappearEffectDelayHideProvider)},
    };
    DiceEffectProviderFactoryBuilder builder(services);
    for (const auto& [value, type] : disappear) {
        auto provider = builder.Build(DiceEffectType::Disappear)->Create(record(value, 0), &die);
        EXPECT_EQ(typeid(*provider), *type) << value;
    }
    // The disappear value 7 is invalid, but the finish factory does not look at it, so this still
    // succeeds.
    auto finish = builder.Build(DiceEffectType::FinishRoll)->Create(record(7, 0), &die);
    EXPECT_EQ(typeid(*finish), typeid(DiceFinishRollEffectNoneProvider));
    // The disappear values lie on both sides of the valid 0 to 3. For the finish roll even 1 is
    // refused.
    for (const auto& [value, kind] : {std::pair{7, DiceEffectType::Disappear}, std::pair{-1, DiceEffectType::Disappear},
                                      std::pair{1, DiceEffectType::FinishRoll}}) {
        const auto data = kind == DiceEffectType::Disappear ? record(value, 0) : record(0, value);
        // EXPECT_THROW checks only the type, so the inner catch compares the message and rethrows
        // for the outer check.
        EXPECT_THROW(
            {
                try {
                    builder.Build(kind)->Create(data, &die);
                } catch (const std::invalid_argument& error) {
                    EXPECT_STREQ(error.what(), "Invalid effect type");
                    throw;
                }
            },
            std::invalid_argument);
    }
    // Here the kind of effect itself is unknown, which is a different error from an unknown value
    // within a known kind.
    EXPECT_THROW(builder.Build(static_cast<DiceEffectType>(2)), NotImplementedError);
    EXPECT_THROW(DiceEffectContainerFactory(clock.scheduler, nullptr).Create(static_cast<DiceEffectType>(2), {}),
                 NotImplementedError);
    // The dissolve provider needs a node to work on, so a null one is refused at creation and not
    // later during a throw.
    EXPECT_THROW(builder.Build(DiceEffectType::Disappear)->Create(record(1, 0), nullptr), ArgumentNullError);
    EXPECT_THROW(DiceAppearenceFromVisualData(nullptr, nullptr), ArgumentNullError);
    EXPECT_THROW(DiceAppearenceFromVisualData(&die, nullptr), ArgumentNullError);
}

TEST(DiceEffects, TheFaceMaterialIsFetchedOnceAndTheSetsTablesAreTheSameObjectsOnEveryRequest)
{
    // Counts how often the material is asked for. The getter is const, so the counter has to be
    // mutable.
    struct CountingFace final : IDiceFaceData
    {
        std::shared_ptr<platform::graphics::Material> GetFaceMaterial() const override
        {
            ++fetches;
            return material;
        }
        std::shared_ptr<platform::graphics::Material> material = std::make_shared<platform::graphics::Material>();
        mutable int fetches = 0;
    };
    struct Die final : IDiceData
    {
        DiceDisappearEffectType DisappearEffect() const override { return DiceDisappearEffectType::None; }
        DiceFinishRollEffectType FinishRollEffect() const override { return DiceFinishRollEffectType::None; }
        std::shared_ptr<const ISoundData<DiceSoundType>> Sounds() const override { return nullptr; }
        // Returned by reference, so every request counts on the one face that the test reads
        // afterwards.
        const IDiceFaceData& Face() const override { return face; }
        CountingFace face;
    };
    bh_test::Clock clock;
    platform::ui::Node object;
    auto& renderer = object.AddComponent<platform::graphics::MaterialRenderer>();
    auto die = std::make_shared<Die>();
    DiceAppearenceFromVisualData appearence(&object, die);
    for (int i = 0; i < 3; ++i) {
        // Switched off before each load, so that being active afterwards is the work of this load
        // and not of an earlier one. The object is shown every time, though the material is
        // fetched only the first time.
        object.SetActive(false);
        EXPECT_EQ(bh_test::Start(clock.scheduler, appearence.Load({}))->state, "done");
        EXPECT_TRUE(object.ActiveSelf());
    }
    EXPECT_EQ(die->face.fetches, 1);
    EXPECT_EQ(renderer.GetMaterial(), die->face.material);

    const auto set = bh_test::MakeDiceSet();
    // These compare pointers: two requests must give the same table, not merely an equal one.
    EXPECT_EQ(set->Sounds(), set->Sounds());
    EXPECT_EQ(set->Haptics(), set->Haptics());
    EXPECT_EQ(set->WhiteDice()->Sounds(), set->WhiteDice()->Sounds());
    const auto first = set->Haptics()->GetHaptics(DiceHapticType::Roll);
    const auto second = set->Haptics()->GetHaptics(DiceHapticType::Roll);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first, second) << "a new list of the same steps";
}

// A file that cannot be opened gives the parser no input, so it throws instead of returning an
// empty value.
nlohmann::json ReadAsset(const std::string& address)
{
    std::ifstream in(std::filesystem::path(BH_SOURCE_DIR) / "assets" / address);
    return nlohmann::json::parse(in);
}

TEST(DiceAssets, TheDiceSetViewAndDissolveMaterialLoadAndNameOnlyKnownSounds)
{
    std::vector<std::string> keys;
    // Stands in for the audio loader: it notes every key the set asks for and returns a clip made
    // on the spot, so no sound file has to be read.
    const auto set = LoadDiceSet(ReadAsset("config/dice_set.json"), [&](const std::string& key) {
        keys.push_back(key);
        return std::make_shared<platform::audio::AudioClip>(key, 0.3f);
    });
    for (const auto& key : keys) {
        EXPECT_NE(std::find_if(app::audio::AudioClipKeys::All.begin(), app::audio::AudioClipKeys::All.end(),
                               [&](const char* known) { return key == known; }),
                  app::audio::AudioClipKeys::All.end())
            << key;
    }
    EXPECT_EQ(set->Sounds()->GetSound(DiceSoundType::Roll)->Name(), app::audio::AudioClipKeys::SfxDiceRoll);
    EXPECT_FALSE(set->Haptics()->GetHaptics(DiceHapticType::Roll).empty());
    // The sheets and the dice below are paired by index: white, red, event.
    const char* sheets[] = {"sprites/dice/white.svg", "sprites/dice/red.svg", "sprites/dice/event.svg"};
    const std::shared_ptr<const IDiceData> dice[] = {set->WhiteDice(), set->RedDice(), set->EventDice()};
    for (int i = 0; i < 3; ++i) {
        const auto texture = dice[i]->Face().GetFaceMaterial()->Properties().GetTexture("_MainTex");
        // The next line reads through the texture, so a missing one has to end the test here.
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->address, sheets[i]);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BH_SOURCE_DIR) / "assets" / texture->address));
    }
    const auto view = LoadDiceViewSettings(ReadAsset("config/dice_view.json"));
    EXPECT_TRUE(view.shadowMaterial->Properties().GetColor("_ShadowColor"));

    EXPECT_THROW(LoadDiceSet(nlohmann::json::object(), nullptr), std::invalid_argument);
    EXPECT_THROW(LoadDiceViewSettings(nlohmann::json{{"Table", {{"Width", -1}}}}), std::invalid_argument);

    bh_test::Clock clock;
    AssetFolderResources resources(std::filesystem::path(BH_SOURCE_DIR) / "assets", clock.scheduler.Dispatcher());
    // The two start opposite to what is expected: dissolve is null and must be filled, notMaterial
    // is set and must become null. A load that never finished would therefore leave either
    // variable visibly unchanged.
    std::shared_ptr<platform::graphics::Material> dissolve,
        notMaterial = std::make_shared<platform::graphics::Material>();
    // The pending load is taken by value so that it lives in the coroutine's frame, while the
    // result goes through a reference to a local that outlives the waiting loop.
    auto load = [](MaterialLoad pending,
                   std::shared_ptr<platform::graphics::Material>& into) -> platform::async::Routine {
        into = co_await pending;
    };
    clock.scheduler.Start(load(resources.LoadMaterial(DiceDisappearEffectFactory::DissolveMaterialPath, {}), dissolve));
    clock.scheduler.Start(load(resources.LoadMaterial("Shaders/Dissolve/Missing", {}), notMaterial));
    // Waits in real time, up to 200 * 5 ms or about a second, and ends early once both loads have
    // answered. Each tick lets the scheduler resume the waiting routines.
    for (int i = 0; i < 200 && (!dissolve || notMaterial); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clock.Tick();
    }
    ASSERT_TRUE(dissolve);
    EXPECT_EQ(dissolve->Shader(), "Dissolve/DissolveSurf");
    EXPECT_EQ(dissolve->Properties().GetFloat(DiceDisappearEffectDissolveProvider::DISSOLVE_AMOUNT_NAME), 0.0f);
    EXPECT_FALSE(notMaterial);
}

TEST(DiceAssets, TheInstallerRegistersAViewOfThreeDiceFromTheFilesAndNamesAFileItCannotRead)
{
    bh_test::Clock clock;
    platform::ui::TemplateRegistry registry;
    DiceViewInstall install{std::filesystem::path(BH_SOURCE_DIR) / "assets", &clock.scheduler, nullptr, nullptr,
                            nullptr};
    RegisterDiceView(registry, install);
    const auto first = registry.Instantiate(DiceViewTemplate::Address);
    const auto second = registry.Instantiate(DiceViewTemplate::Address);
    ASSERT_NE(first->GetComponent<DiceRollView>(), nullptr);
    const auto* roller = first->GetComponent<platform::dice::PhysicsDiceRoller>();
    ASSERT_EQ(roller->Dice().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // A copy that still pointed at the template's or another instance's dice would fail this.
        EXPECT_TRUE(roller->Dice()[i].Get()->IsDescendantOf(*first)) << "the copy's own dice";
    }
    // Two views made from one template must not share a seed, or equal throws could tumble alike.
    EXPECT_NE(roller->Seed(), second->GetComponent<platform::dice::PhysicsDiceRoller>()->Seed());

    // The second registry starts empty, so the first registration plays no part. The throw comes
    // from registering, before any view is instantiated.
    install.assetsRoot = std::filesystem::path(BH_SOURCE_DIR) / "no-such-assets";
    platform::ui::TemplateRegistry other;
    EXPECT_THROW(RegisterDiceView(other, install), std::runtime_error);
}

} // namespace

/*
 * Lets a test drive the HUD from outside by publishing commands, raising cache events and pressing
 * buttons, then read what came out as lines and recorded requests. HudRig builds the fakes and
 * hands them to one mediator; showing it makes FakeActors create the FakeHudView, so the rig's
 * view pointer is null until Show has run. The view and its barbarian track write to one list,
 * which keeps their calls in order. The cache is plain fields that a test sets before publishing
 * the command that makes the HUD read them. Simulated time moves only through Frame, so waits and
 * rolls stand still between ticks.
 */
#pragma once
// The HUD's mediator against fakes: a view that records what it is told, the game cache, the view manager, the
// board camera, the user and lobby stores, the recording game controller and audio, a real bus and meta data from
// the assets, and a scheduler ticked by hand.
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/config/config_asset_loader.hpp"
#include "gui/game/hud/ui_game_hud_mediator.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/async/completion_source.hpp"
#include "tests/gui/framework/widgets/recording_animations.hpp"
#include "tests/gui/support/fake_game_service.hpp"
#include "tests/gui/support/fake_lobby_repository.hpp"
#include "tests/gui/support/fake_user_repository.hpp"
#include "tests/gui/support/gui_fakes.hpp"

namespace bh_test {

// An end of turn a minute away.
inline contract::DateTime Soon()
{
    // Taken from the real clock, so no two calls need agree. Tests can only rely on the moment
    // lying ahead.
    return contract::DateTime::FromTimePoint(std::chrono::system_clock::now() + std::chrono::minutes(1));
}

// Turns a small number into a fixed, valid id: Id(7) ends in 000000000007. The same number gives
// an equal id each time, so tests can name players and hexes without keeping the ids. The text is
// 36 characters long and fits the buffer with its terminator.
inline contract::Guid Id(int n)
{
    char text[40];
    std::snprintf(text, sizeof text, "5f3c2a10-0000-4000-8000-%012d", n);
    return contract::Guid::Parse(text);
}

// Writes to the view's list and keeps none of its own, so a test can check the order of track
// calls and view calls together.
class RecordingTrack final : public gui::IBarbarianAttackView
{
  public:
    // Borrowed, and used without a null check. Both constructors of FakeHudView set it before
    // anyone can reach the track.
    std::vector<std::string>* calls = nullptr;
    void SetBarbariansStep(std::int32_t n) override { calls->push_back("Step " + std::to_string(n)); }
    void SetRealmStrength(std::int32_t n) override { calls->push_back("Realm " + std::to_string(n)); }
    void SetBarbariansStrength(std::int32_t n) override { calls->push_back("Barbarians " + std::to_string(n)); }
};

// Records every call as a line; a roll runs until the test ends it or its token is cancelled.
class FakeHudView final : public gui::UIView, public virtual gui::hud::IUIGameHudView
{
  public:
    // The scheduler is only borrowed and must outlive the view, since a running roll waits on it.
    FakeHudView(gui::UIAnimationProvider& animations, platform::async::Scheduler& scheduler)
        : UIView(animations), scheduler_(&scheduler)
    {
        track_.calls = &calls;
    }
    // The copy's track has to point at the copy's own list; a default copy would go on writing
    // into the original's. The recorded lines, the flags and the button events are not carried
    // over either, so a clone starts with nothing recorded.
    FakeHudView(const FakeHudView& other) : UIView(other), scheduler_(other.scheduler_) { track_.calls = &calls; }
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<FakeHudView>(*this); }

    // The lines in the order of the calls. Tests clear it to leave out what Show wrote.
    std::vector<std::string> calls;
    // Read when the roll comes out of its loop, so it can be set while the roll is running.
    bool rollFails = false;
    // Each new roll sets this back to false, so it must be set after the roll has started.
    bool rollEnded = false;
    // The next roll ends only when cancelled, and within the cancel.
    bool cancelResumesAtOnce = false;
    // Counts the rolls started, including those later cancelled or failed.
    int rolls = 0;

    // Compares whole lines, so "SetVictoryPoints p1 4" is not found in a line that ends in 40.
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::size_t Count(const std::string& call) const
    {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }
    // Raises the event that Pressed hands out, so a press in a test takes the same way as one from
    // a subscriber's real button.
    void Press(gui::hud::HudButton button) { pressed_[static_cast<int>(button)].Raise(); }

    platform::events::Event<>& Pressed(gui::hud::HudButton button) override
    {
        return pressed_[static_cast<int>(button)];
    }
    gui::IBarbarianAttackView& BarbarianAttackView() override { return track_; }
    gui::dice::DiceRollView* DiceRollView() override { return nullptr; }
    // This and the cover below are two different numbers, so a test can tell whether an avatar
    // took the icon or the cover.
    platform::ui::SpriteId DefaultAvatarIcon() const override { return 501; }
    platform::ui::SpriteId DefaultAvatarCover() const override { return 502; }

    // Declared here as well because the overload with two lists would otherwise hide it from calls
    // made on this type.
    void Initialize() override { UIView::Initialize(); }
    void Initialize(const std::vector<gui::UIGameHudResourceModel>& resources,
                    const std::vector<gui::UIGameHudResourceModel>& commodities) override
    {
        // Only the sizes are written: five resources and three commodities read "Initialize 5 3".
        Log("Initialize " + std::to_string(resources.size()) + " " + std::to_string(commodities.size()));
    }
    void SetGameSettings(const contract::GameOptionsDto& o) override
    {
        Log("SetGameSettings " + std::to_string(o.VictoryPoints));
    }
    void SetPlayers(const gui::hud::PlayerAvatars& players) override
    {
        Log("SetPlayers " + std::to_string(players.size()));
        // The line holds only the count, so the models are kept as well for tests that look at
        // icons and frames.
        avatars = players;
    }
    void UpdateResources(const contract::Guid& id, const gui::hud::Resources& added,
                         const gui::hud::Resources& hand) override
    {
        // Both numbers count entries and not amounts: one resource gained three times over is
        // still "+1", and an empty hand is "hand 0".
        Log("UpdateResources " + Name(id) + " +" + std::to_string(added.size()) + " hand " +
            std::to_string(hand.size()));
    }
    void SetDevCardsCount(std::int32_t n) override { Log("SetDevCardsCount " + std::to_string(n)); }
    void SetInitialCurrentPlayerId(const contract::Guid& id) override { Log("SetInitialCurrentPlayerId " + Name(id)); }
    void SetMyPlayerId(const contract::Guid& id) override { Log("SetMyPlayerId " + Name(id)); }
    void SetDicesThrown(const BrimholtGameplay::Models::DiceThrowModel& t) override
    {
        // The dice are joined as digits with no space, so 2 and 5 read "25".
        Log("SetDicesThrown " + std::to_string(t.Value1) + std::to_string(t.Value2));
    }
    void SetupPlayerRound(const contract::Guid& id) override { Log("SetupPlayerRound " + Name(id)); }
    void SetupVillagePlacing(const contract::Guid& id) override { Log("SetupVillagePlacing " + Name(id)); }
    void SetupCityPlacing(const contract::Guid& id) override { Log("SetupCityPlacing " + Name(id)); }
    void SetupRoadPlacing(const contract::Guid& id) override { Log("SetupRoadPlacing " + Name(id)); }
    void SetMilitaryPower(const contract::Guid& id, std::int32_t n) override
    {
        Log("SetMilitaryPower " + Name(id) + " " + std::to_string(n));
    }
    void SetMilitaryTrouble(bool t) override { Log(std::string("SetMilitaryTrouble ") + (t ? "1" : "0")); }
    void SetVictoryPoints(const contract::Guid& id, std::int32_t n) override
    {
        Log("SetVictoryPoints " + Name(id) + " " + std::to_string(n));
    }
    // Plays the dice animation as a routine that the test controls. It ignores the throw and the
    // cache, counts itself, then waits frame by frame until EndRoll sets rollEnded or the token is
    // cancelled. A cancelled roll never reaches the check for rollFails.
    platform::async::Routine SimulateDiceRoll(session::DicesThrownCmd, const session::IClientGameService*,
                                              platform::async::CancellationToken token) override
    {
        ++rolls;
        rollEnded = false;
        // Takes the flag and clears it in one step, so it holds for one roll and the next one runs
        // normally.
        if (std::exchange(cancelResumesAtOnce, false)) {
            // As the dice roller's completion does: a cancel resumes this roll within the cancel itself.
            platform::async::CompletionSource<> done;
            // The callback refers to done on this routine's frame. The registration is declared
            // after it and so is destroyed before it, and it has to be kept in a named value to
            // last through the wait below.
            const auto registration = token.Register([&done] { done.TrySetCanceled(); });
            co_await done;
        }
        // The flag was cleared just above, so a roll waits at least one frame. Once the flag is
        // set, the roll sees it when its current wait comes due, not at once.
        while (!rollEnded) {
            co_await scheduler_->NextFrame(token);
        }
        // Comes after the loop, so a failure shows at the end of the roll and not at its start.
        if (rollFails) {
            throw std::runtime_error("no dice roller");
        }
    }
    void BlockUI() override { Log("BlockUI"); }
    void UnblockUI() override { Log("UnblockUI"); }
    void SetupEnemyRound(const contract::Guid& id, bool isRound) override
    {
        // The flag tells another player's move round from a placing one; the kind of placing does
        // not reach this call.
        Log("SetupEnemyRound " + Name(id) + (isRound ? " move" : " placing"));
    }
    void SetupCanUpgradeCulture(bool b) override { Log(std::string("CanUpgradeCulture ") + (b ? "1" : "0")); }
    void SetupCanUpgradeMilitary(bool b) override { Log(std::string("CanUpgradeMilitary ") + (b ? "1" : "0")); }
    void SetupCanBuild(bool b) override { Log(std::string("CanBuild ") + (b ? "1" : "0")); }
    void UpdateUnraidButton(bool b) override { Log(std::string("Unraid ") + (b ? "1" : "0")); }
    void SetupTimeLocalization(const std::string& d, const std::string& h, const std::string& m,
                               const std::string& s) override
    {
        Log("Time " + d + h + m + s);
    }
    void ShowResourceLog(const contract::Guid& id, const gui::hud::Resources& added) override
    {
        Log("ShowResourceLog " + Name(id) + " +" + std::to_string(added.size()));
    }
    void SetSafeHand(std::int32_t n) override { Log("SetSafeHand " + std::to_string(n)); }
    void UpdateChatCounter(std::int32_t n) override { Log("UpdateChatCounter " + std::to_string(n)); }
    // The duration is left out of the line, so tests that use Soon() can match it whatever the
    // clock says.
    void SetTimer(std::chrono::duration<double>) override { Log("SetTimer"); }
    void SetDiceViewActive(bool b) override { Log(std::string("DiceViewActive ") + (b ? "1" : "0")); }
    void ShowRoadAchivementMessage(const contract::Guid& id, platform::ui::SpriteId) override
    {
        // The picture is not recorded, so a test can check who gained the achievement but not
        // which icon was shown.
        Log("RoadAchievement " + Name(id));
    }
    void SetPlayerAfk(const contract::Guid& id, bool b) override { Log("Afk " + Name(id) + (b ? " 1" : " 0")); }
    void ShowPortAchivementMessage(const contract::Guid& id, platform::ui::SpriteId) override
    {
        Log("PortAchievement " + Name(id));
    }

    // What the latest SetPlayers gave, in the order it was given.
    gui::hud::PlayerAvatars avatars;

  private:
    void Log(std::string line) { calls.push_back(std::move(line)); }
    // Finds the number behind an id by comparing it with Id(1) to Id(9). Any other id reads "?",
    // so larger numbers such as Id(99) cannot be told apart in the lines.
    static std::string Name(const contract::Guid& id)
    {
        for (int n = 1; n <= 9; ++n) {
            if (id == Id(n)) {
                return "p" + std::to_string(n);
            }
        }
        return "?";
    }

    platform::async::Scheduler* scheduler_;
    RecordingTrack track_;
    // Indexed by the button's enum value, so the values have to run from 0 to one less than
    // HudButtonCount.
    platform::events::Event<> pressed_[gui::hud::HudButtonCount];
};

// Answers a request for any view with a new node that carries a FakeHudView, whatever key is asked
// for.
class FakeActors final : public app::IInstantiateActorCommand
{
  public:
    FakeActors(gui::UIAnimationProvider& animations, platform::async::Scheduler& scheduler)
        : animations_(animations), scheduler_(scheduler)
    {
    }
    // Borrowed from the node that Copy returned, and pointing at the latest one made. It is valid
    // only as long as the receiver keeps that node.
    FakeHudView* view = nullptr;

  protected:
    std::unique_ptr<platform::ui::Node> Copy(std::type_index, const std::optional<std::string>&) override
    {
        auto node = std::make_unique<platform::ui::Node>("FakeHud");
        // The node is handed out inactive, so making the view does not yet show it.
        node->SetActive(false);
        view = &node->AddComponent<FakeHudView>(animations_, scheduler_);
        return node;
    }

  private:
    gui::UIAnimationProvider& animations_;
    platform::async::Scheduler& scheduler_;
};

// Records requests and creates nothing. Hiding does nothing and leaves the record as it is, so
// counts only ever grow during a test.
class FakeViewManager final : public gui::IUIViewManager
{
  public:
    struct Shown
    {
        std::type_index key;
        // Kept and not called. A test that needs the end of the popup's opening has to run it
        // itself.
        gui::ViewCallback onComplete;
        app::views::ViewPayload payload;
    };
    std::vector<Shown> shown;
    std::vector<std::shared_ptr<gui::UIGamePlayerAvatarModel>> players;
    // One node serves as the layout for every group, so this fake cannot show which group was
    // asked for.
    platform::ui::Node layout{"TopPanel"};

    template <class Key> std::size_t Count() const
    {
        return static_cast<std::size_t>(
            std::count_if(shown.begin(), shown.end(), [](const Shown& s) { return s.key == typeid(Key); }));
    }
    // Searches from the end for the latest request with this key, or gives null if there is none.
    // The pointer goes into the vector, so it must not be used after another popup has been
    // recorded.
    template <class Key> const Shown* Last() const
    {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            if (it->key == typeid(Key)) {
                return &*it;
            }
        }
        return nullptr;
    }

    void Initialize() override {}
    platform::ui::Node& GetLayout(gui::UIViewGroup) override { return layout; }
    void HideAllStackedViews(gui::ViewCallback) override {}
    void Back() override {}
    void AddViewToLayout(platform::ui::Node&, gui::UIViewGroup) override {}
    std::shared_ptr<void> GetViewByKey(std::type_index) override { return nullptr; }
    // It returns a reference and there is no mediator to refer to, so an unexpected call ends in
    // an exception.
    gui::IUIMediator& GetMediatorByKey(std::type_index) override { throw std::logic_error("not in this rig"); }
    void ShowViewByKey(std::type_index key, gui::ViewCallback onComplete, app::views::ViewPayload payload,
                       bool) override
    {
        shown.push_back(Shown{key, std::move(onComplete), std::move(payload)});
    }
    void HideViewByKey(std::type_index, gui::ViewCallback, bool) override {}
    // Says no even for a popup just recorded, so a repeated request is never held back by this
    // answer.
    bool IsViewShownByKey(std::type_index) const override { return false; }
    void SetMyPlayer(std::shared_ptr<const gui::UIPlayerAvatarModel>) override {}
    std::shared_ptr<const gui::UIPlayerAvatarModel> MyPlayer() const override { return nullptr; }
    void SetPlayers(const std::vector<std::shared_ptr<gui::UIGamePlayerAvatarModel>>& p) override { players = p; }
    std::shared_ptr<gui::UIGamePlayerAvatarModel> GetPlayerById(const contract::Guid&) const override
    {
        return nullptr;
    }
    gui::UIViewManagerProvider& Avatars() override { return avatars_; }

  private:
    gui::UIViewManagerProvider avatars_;
};

// The game as the HUD sees it, held in public fields. Changing one tells nobody; a test has to
// publish the command or raise the event that makes the HUD look.
class FakeGameCache final : public FakeGameServiceBase
{
  public:
    contract::Guid myId;
    // Null until a test or MyMoveRound sets it, and then it is nobody's round.
    session::PlayerPtr current;
    bool moveRound = false;
    bool diceRolled = false;
    std::int32_t barbarianStrength = 0;
    std::int32_t realmStrength = 0;
    std::set<contract::BuildingType> buildable;
    bool canUpgradeMilitary = false;
    std::set<contract::BrimholtCultureType> upgradableCulture;

    // Raised by HudRig::Throw with the dice. The two events below can be subscribed to, but the
    // rig raises neither by itself.
    platform::events::Event<const session::DicesThrownCmd&> throwStarted;
    platform::events::Event<const contract::Guid&> thrownReset;
    platform::events::Event<> throwComplete;

    // The number gives both the id and the name. The rig adds 1 to 4 in turn, so player n sits at
    // index n - 1, and tests count on that.
    session::PlayerPtr Add(int n, int militaryPower = 0)
    {
        auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
        player->PlayerId = Id(n);
        player->PlayerName = "Player " + std::to_string(n);
        player->MilitaryPower = militaryPower;
        players.push_back(player);
        return player;
    }

    platform::events::Subscription AddDicesThrowStarted(DicesThrowStartedCallback c) override
    {
        return throwStarted.Subscribe(std::move(c));
    }
    platform::events::Subscription AddDicesThrowComplete(DicesThrowCompleteCallback c) override
    {
        return throwComplete.Subscribe(std::move(c));
    }
    platform::events::Subscription AddDicesThrownReset(DicesThrownResetCallback c) override
    {
        return thrownReset.Subscribe(std::move(c));
    }
    contract::Guid MyPlayerId() const override { return myId; }
    session::PlayerPtr MyPlayer() const override { return GetPlayerById(myId); }
    session::PlayerPtr CurrentPlayer() const override { return current; }
    // Checks for null first, because there is no current player until a round has begun.
    bool IsMyPlayerRound() const override { return current != nullptr && current->PlayerId == myId; }
    bool IsPlayerMoveRound() const override { return moveRound; }
    // This and the next answer are fixed at true, so when a button is refused in a test the reason
    // lies elsewhere.
    bool CanPlaceBuilding() const override { return true; }
    bool CanDoMoveAction() const override { return true; }
    bool IsDiceRolled() const override { return diceRolled; }
    std::int32_t BarbarianStrength() const override { return barbarianStrength; }
    std::int32_t RealmStrength() const override { return realmStrength; }
    // Only the type counts; the number passed with it is ignored.
    bool CanUpgradeCulture(contract::BrimholtCultureType type, std::int32_t) const override
    {
        return upgradableCulture.count(type) != 0;
    }
    bool CanBuild(app::config::BuildingType type) const override { return buildable.count(type) != 0; }
    bool CanUpgradeMilitary() const override { return canUpgradeMilitary; }
};

// Keeps the shakes and drops all other camera calls.
class FakeFocus final : public gui::camera::IGameplayFocusController
{
  public:
    std::vector<gui::camera::GameShakeType> shakes;
    void SetActive(bool) override {}
    void ChangeAutoFocus(std::optional<platform::ui::Vec2>, gui::camera::GameAutoFocusType) override {}
    void ChangeFocus(gui::camera::GameFocusStateType) override {}
    void Shake(gui::camera::GameShakeType type) override { shakes.push_back(type); }
    void AddElementToShake(platform::ui::Node&) override {}
    void RemoveElementToShake(platform::ui::Node&) override {}
    void SetControlElement(platform::ui::Node&) override {}
};

// Reads the real configuration from the source tree's assets. Each call loads a new object, so a
// test may change its copy, such as by clearing the achievements, without touching other tests.
inline std::shared_ptr<app::config::MetaDataScriptable> AssetMetaData()
{
    return std::make_shared<app::config::MetaDataScriptable>(
        app::config::LoadMetaData(platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets")));
}

// The HUD with four players, me the first; shown by Show(), ticked by Frame() and Pause().
class HudRig
{
  public:
    // Pass a changed configuration here to test against it, as the meta data service takes it over
    // at once. The mediator is made but not shown, so tests can still set up the cache before
    // Show.
    explicit HudRig(std::shared_ptr<app::config::MetaDataScriptable> meta = AssetMetaData())
        : metaData(std::make_shared<session::GameMetaDataService>(nullptr, std::move(meta)))
    {
        for (int n = 1; n <= 4; ++n) {
            game->Add(n);
        }
        // The cache and the user store must name the same player as me, so both get Id(1).
        game->myId = Id(1);
        users->user->GlobalUserId = Id(1);
        lobby->options.VictoryPoints = 13;
        gui::hud::GameHudServices services;
        services.metaData = metaData;
        services.controller = controller;
        services.game = game;
        services.focus = focus;
        services.users = users;
        services.lobby = lobby;
        // This callback and the next read the rig's fields each time they are called, so tests may
        // change those at any time. They hold the rig's address, so the rig must stay where it was
        // built.
        services.unreadCount = [this] { return unread; };
        services.isRegistered = [this](std::type_index key) { return key != unregistered; };
        services.scheduler = &scheduler;
        mediator = std::make_shared<gui::hud::UIGameHudMediator>(gui::MediatorContext{bus, actors, viewManager, audio},
                                                                 std::move(services));
    }
    // Lets go of the mediator while the scheduler, the bus and the fakes handed to it still exist.
    ~HudRig() { mediator.reset(); }

    void Show()
    {
        mediator->Show({}, false, app::views::ViewPayload::For<gui::IUIGameHudMediator>({}));
        // FakeActors makes the view while the mediator is being shown, so the pointer can only be
        // fetched afterwards. A second Show fetches the same one, as the view is made once.
        view = actors->view;
    }
    void Hide() { mediator->Hide({}, false); }
    void Frame(double seconds = 1.0 / 60)
    {
        // The clock moves before the tick, so a wait that falls due exactly at the new time is
        // seen in this frame.
        now += seconds;
        scheduler.Tick({.time = now, .deltaTime = seconds, .unscaledDeltaTime = seconds});
    }
    // Frames worth the pause after the dice, and one more so that waits registered meanwhile come due.
    void Pause(double seconds = 1.0)
    {
        // Many short frames and not one long one, so that waits which start further waits can
        // follow one another. Pause() gives 21 frames of 0.05, about 1.05 seconds.
        for (double t = 0; t < seconds + 0.05; t += 0.05) {
            Frame(0.05);
        }
    }
    // A throw as the cache delivers it: a live roll token, then the result.
    void Throw(int a = 3, int b = 4)
    {
        // The prepare comes first, so the roll's token exists when the result arrives.
        bus->PublishCommand(app::PrepareDiceThrowCmd{});
        // The cache says rolled before the dice are shown, which is the gap that the gate tests
        // look into.
        game->diceRolled = true;
        BrimholtGameplay::Models::DiceThrowModel model;
        model.Value1 = a;
        model.Value2 = b;
        game->throwStarted.Raise(session::DicesThrownCmd(model));
    }
    void EndRoll()
    {
        // Needs the view, so Show must have run, and a roll already started, since a new roll
        // clears the flag again.
        view->rollEnded = true;
        // In this frame the roll's wait comes due and the roll sees the flag. The next frame is
        // for what was waiting on its end.
        Frame();
        Frame();
    }
    // Counts the recorded operations of one type over the whole life of the rig, including those
    // sent before a Hide.
    template <class Op> std::size_t Sent() const
    {
        return static_cast<std::size_t>(std::count_if(controller->sent.begin(), controller->sent.end(),
                                                      [](const auto& op) { return std::holds_alternative<Op>(op); }));
    }
    void MyMoveRound()
    {
        // The cache is brought up to date before the command goes out, because the HUD may read it
        // while handling the command. Clearing diceRolled makes this a round whose throw is still
        // to come.
        game->current = game->players[0];
        game->moveRound = true;
        game->diceRolled = false;
        bus->PublishCommand(app::PlayerRoundUICmd(contract::RoundType::Move, Id(1), Soon()));
    }

    // Simulated seconds since the rig was built. It only goes forward, also through Hide and Show.
    double now = 0;
    std::int32_t unread = 0;
    // No popup has the key void, so at first every popup counts as registered.
    std::type_index unregistered = typeid(void);
    // Declared before the actors, whose initializer below takes references to this and to the
    // animations, and so also destroyed after them.
    platform::async::Scheduler scheduler;
    RecordedAnimations animations;
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<FakeGameController> controller = std::make_shared<FakeGameController>();
    std::shared_ptr<FakeGameCache> game = std::make_shared<FakeGameCache>();
    std::shared_ptr<FakeFocus> focus = std::make_shared<FakeFocus>();
    std::shared_ptr<FakeUserRepository> users = std::make_shared<FakeUserRepository>();
    std::shared_ptr<FakeLobby> lobby = std::make_shared<FakeLobby>();
    std::shared_ptr<FakeViewManager> viewManager = std::make_shared<FakeViewManager>();
    std::shared_ptr<FakeActors> actors = std::make_shared<FakeActors>(animations.provider, scheduler);
    std::shared_ptr<session::GameMetaDataService> metaData;
    std::shared_ptr<gui::hud::UIGameHudMediator> mediator;
    // Borrowed from the node made by FakeActors; null until Show.
    FakeHudView* view = nullptr;
};

} // namespace bh_test

/*
 * Runs one automatic camera move: entering picks components by event kind, works out the scale and
 * the position to reach, and starts pan, zoom, shake, sound and vibration side by side. Each of
 * these except the sound reports to a shared counter when it ends. The last report turns the
 * state's answer to Idle, which the state machine picks up through Execute. The effects of one
 * visit share its token, and their reports are matched against its visit number.
 */
#include "gui/board/camera/gameplay_auto_focus_state.hpp"

#include "gui/board/camera/gameplay_focus_states.hpp"
#include "platform/tween/ui_tweens.hpp"

namespace gui::camera {

namespace {

// Pans to the focus point, or for the turn kinds glides back to the centre whatever the point.
class FactoryBase : public IGameplayAutoFocusComponentFactory
{
  public:
    GamePlayAutoFocusComponents CreateComponents() const override
    {
        auto* content = _focusElement.Element();
        // All three pointers stay null here; Enter tests Movement before it touches Zoom or Shake.
        if (content == nullptr) {
            return {};
        }
        std::unique_ptr<IGameplayFocusMovementCalculator> movement;
        if (toCentre_) {
            movement = std::make_unique<GameplayFocusMoveToCenterCalculator>();
        } else {
            movement = std::make_unique<GameplayFocusMoveToFocusPointCalculator>(*content);
        }
        return {std::move(movement), std::make_unique<GameplayFocusZoomDefaultCalculator>(*content),
                std::make_unique<GameplayFocusShakeMulti>(_shakeContainer, tweens_)};
    }

  protected:
    FactoryBase(IGameFocusControlElement& focusElement, const ShakeElementsContainer& shakes,
                platform::tween::TweenManager& tweens, bool toCentre)
        : _focusElement(focusElement), _shakeContainer(shakes), tweens_(tweens), toCentre_(toCentre)
    {
    }

  private:
    // The focus element, the shake container and the tween manager are only referenced, so they
    // must outlive the factories and what these build.
    IGameFocusControlElement& _focusElement;
    const ShakeElementsContainer& _shakeContainer;
    platform::tween::TweenManager& tweens_;
    bool toCentre_;
};

class GameplayAutoFocusPointFactory final : public FactoryBase
{
  public:
    GameplayAutoFocusPointFactory(IGameFocusControlElement& e, const ShakeElementsContainer& s,
                                  platform::tween::TweenManager& t)
        : FactoryBase(e, s, t, false)
    {
    }
};

class GameplayAutoFocusOpponentTurnFactory final : public FactoryBase
{
  public:
    GameplayAutoFocusOpponentTurnFactory(IGameFocusControlElement& e, const ShakeElementsContainer& s,
                                         platform::tween::TweenManager& t)
        : FactoryBase(e, s, t, true)
    {
    }
};

class GameplayAutoFocusPlayertTurnFactory final : public FactoryBase
{
  public:
    GameplayAutoFocusPlayertTurnFactory(IGameFocusControlElement& e, const ShakeElementsContainer& s,
                                        platform::tween::TweenManager& t)
        : FactoryBase(e, s, t, true)
    {
    }
};

// The steps, token and callbacks are taken by value because the coroutine outlives the call that
// starts it; the player is only referenced and must last until the playback ends.
platform::async::Routine VibrateThenReport(dice::IHapticPlayer<GameAutoFocusType>& player, dice::HapticSequence steps,
                                           platform::async::CancellationToken token, std::function<void()> done,
                                           std::function<void(const std::string&)> log)
{
    try {
        // A cancelled vibration leaves without reporting. Any other failure is logged and still
        // reports, or the state would wait for this effect for ever.
        co_await player.PlayHaptic(std::move(steps), token);
    } catch (const platform::async::OperationCanceledError&) {
        co_return;
    } catch (const std::exception& e) {
        if (log) {
            log(std::string("The auto focus's vibration failed: ") + e.what());
        }
    }
    done();
}

} // namespace

GameplayAutoFocusComponentCreator::GameplayAutoFocusComponentCreator(IGameFocusControlElement& focusElement,
                                                                     const ShakeElementsContainer& shakes,
                                                                     platform::tween::TweenManager& tweens)
    : _default(std::make_unique<GameplayAutoFocusPointFactory>(focusElement, shakes, tweens))
{
    // Builds the same components as the default, which also serves kinds without an entry, such as
    // OtherDevCards; only the two turn kinds below glide to the centre.
    _components.emplace(GameAutoFocusType::OpponentBuilt,
                        std::make_unique<GameplayAutoFocusPointFactory>(focusElement, shakes, tweens));
    _components.emplace(GameAutoFocusType::OpponentTurn,
                        std::make_unique<GameplayAutoFocusOpponentTurnFactory>(focusElement, shakes, tweens));
    _components.emplace(GameAutoFocusType::PlayerTurn,
                        std::make_unique<GameplayAutoFocusPlayertTurnFactory>(focusElement, shakes, tweens));
}

GamePlayAutoFocusComponents GameplayAutoFocusComponentCreator::CreateComponents(GameAutoFocusType type) const
{
    const auto found = _components.find(type);
    return (found == _components.end() ? *_default : *found->second).CreateComponents();
}

GameplayAutoFocusState::GameplayAutoFocusState(const GameplayStateTransitionSettings* settings,
                                               IGameFocusControlElement& focusElement, AutoFocusOutputs outputs,
                                               const ShakeElementsContainer& shakes,
                                               platform::tween::TweenManager& tweens)
    : GameplayFocusState(settings), _focusElement(focusElement), outputs_(std::move(outputs)), tweens_(tweens),
      _factory(focusElement, shakes, tweens)
{
}

void GameplayAutoFocusState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    // A finished visit leaves Idle here. Without this reset the next Execute would ask to leave
    // before the new move had run.
    _currentState = GameFocusStateType::GameFocus;
    GameplayFocusState::Enter(args, std::move(token));
    _focusElement.TurnOff();
    _isStateCompleted = false;
    const auto t = VisitToken();
    // A copy, with default settings when the request carries none. It lives only as long as this
    // call, so whatever runs on afterwards needs its own copy.
    const GameFocusStateSettings settings =
        args && args->FocusStateSettings ? *args->FocusStateSettings : GameFocusStateSettings{};
    // Kept in a member so that the components outlive this call; the previous visit's set is
    // destroyed here.
    components_ = _factory.CreateComponents(args ? args->AutoFocusType : GameAutoFocusType::OtherDevCards);
    auto* map = _focusElement.Element();
    const unsigned visit = Visit();
    auto finish = [this] {
        _isStateCompleted = true;
        _currentState = GameFocusStateType::Idle;
    };
    // With nothing to move the state finishes at once; returning without that would leave Execute
    // answering GameFocus.
    if (map == nullptr || !components_.Movement) {
        finish();
        return;
    }
    // The scale comes first because the target position is worked out for the scale the zoom will
    // end at, not the current one.
    const float s = components_.Zoom->Calculate(&settings.ZoomSettings);
    const auto target = components_.Movement->Calculate(args ? args->FocusPoint : std::nullopt, s);
    const bool vibrates = outputs_.HapticPlayer != nullptr && outputs_.Scheduler != nullptr;
    // The count must equal the number of OneDone callbacks handed out below. With a target and a
    // vibration it is 1 + 2 + 1 = 4; with neither it is 2, the zoom and the shake. Too high and
    // the state never completes, too low and it completes early. The visit check tells a late
    // report of an earlier visit from one of this visit.
    VisitEffects effects((target ? 1 : 0) + 2 + (vibrates ? 1 : 0), [this, visit] { return Visit() == visit; }, finish);
    if (target) {
        auto move = platform::tween::AnchorPosTo(*map, *target, settings.MoveSettings.Duration);
        move->SetDelay(settings.MoveSettings.Delay).SetEase(settings.MoveSettings.Ease).OnComplete(effects.OneDone());
        Bind(*move, t);
        tweens_.Play(move);
    }
    // Played even when the scale stays the same, since the count includes it.
    auto zoom = platform::tween::ScaleTo(*map, s, settings.ZoomSettings.Duration);
    zoom->SetDelay(settings.ZoomSettings.Delay).SetEase(settings.ZoomSettings.Ease).OnComplete(effects.OneDone());
    Bind(*zoom, t);
    tweens_.Play(zoom);
    // Counted whatever its settings, so the shake has to call back even when it has nothing to do.
    components_.Shake->Shake(settings.ShakeSettings, t, effects.OneDone());
    // The sound is not counted, so a long clip does not hold the board. A missing address, player,
    // scheduler or clip just means silence.
    if (!settings.SFX.empty() && outputs_.SoundPlayer && outputs_.Scheduler && outputs_.Clips) {
        if (auto clip = outputs_.Clips(settings.SFX)) {
            try {
                outputs_.Scheduler->Start(outputs_.SoundPlayer->PlaySound(std::move(clip), t));
            } catch (const std::exception& e) {
                if (outputs_.LogFault) {
                    outputs_.LogFault(std::string("The auto focus's sound failed: ") + e.what());
                }
            }
        }
    }
    if (vibrates) {
        PlayVibration(settings.Haptics, t, effects.OneDone());
    }
}

// Needs both the player and the scheduler; Enter checks them before calling.
void GameplayAutoFocusState::PlayVibration(const dice::HapticSequence& haptics,
                                           const platform::async::CancellationToken& token, std::function<void()> done)
{
    // The haptics belong to Enter's local settings, so they are copied into the routine here.
    outputs_.Scheduler->Start(
        VibrateThenReport(*outputs_.HapticPlayer, haptics, token, std::move(done), outputs_.LogFault));
}

void GameplayAutoFocusState::Exit()
{
    GameplayFocusState::Exit();
    // The answer for Execute is left as it stands; the next Enter resets it.
    _isStateCompleted = false;
}

} // namespace gui::camera

/*
 * Builds the summary's widget tree as an inactive template and runs the view cloned from it.
 * Initialize fetches the texts, connects the buttons and readies the chip pool; DisplaySummary
 * then takes a chip from the pool for each player and sets the title. StartRematchTimer runs the
 * countdown on a looping tween that updates the label and finally disables the rematch button.
 * OnHideCompleted undoes the last two steps by returning the chips and killing the tween, which
 * leaves the view ready for another game.
 */
#include "gui/game/game_completed_popup/ui_game_completed_popup_view.hpp"

#include <fmt/format.h>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = GameCompletedPopupWidget;
using W = Widget<Id>;

namespace {

constexpr Vec2 PanelSize{1560, 960};
constexpr Vec2 ButtonSize{320, 96};
constexpr float ButtonsInset = 40;

// x is the offset from the middle of the panel's bottom edge. With buttons 320 wide, the offsets
// -360, 0 and 360 used below leave gaps of 40 between them.
Place ButtonAt(float x)
{
    return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, ButtonsInset}, ButtonSize};
}

std::string GameText(const std::string& key)
{
    return app::LocalizationProvider::GetGameString(key);
}

} // namespace

std::unique_ptr<Node> UIGameCompletedPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                              platform::tween::TweenManager& tweens,
                                                              const PictureSource& pictureOf)
{
    auto root = std::make_unique<Node>();
    // Height of the buttons' upper edge: 40 + 96 = 136. The timer label stands at 142 and is 36
    // high, so it ends at 178, below the podium's bottom inset of 136 + 56 = 192. Change these
    // values together or the rows overlap.
    const float buttonsTop = ButtonsInset + ButtonSize.y;
    const auto spec = W{
        .name = "UIGameCompletedPopupView",
        .id = Id::Backdrop,
        .place = Place::Stretch(),
        .setup = widgets::Backdrop(),
        .children = {W{
            .name = "Panel",
            .id = Id::Panel,
            .place = Place::Centered(PanelSize),
            .setup = widgets::PopupPanel(),
            .children =
                {W{.name = "Title",
                   .id = Id::Title,
                   .place = Place::Top(72, widgets::PopupInset, widgets::PopupInset),
                   .setup = widgets::Label({}, 48, true)},
                 W{.name = "Podium",
                   .id = Id::Podium,
                   .place =
                       Place::Stretch(widgets::PopupInset, widgets::PopupHeader, widgets::PopupInset, buttonsTop + 56),
                   .setup =
                       [](Node& node) {
                           // Chips line up on the row's lower edge and gather in the middle, so a
                           // game with fewer than four players still looks centred.
                           auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
                           row.spacing = 48;
                           row.childAlignment = platform::ui::Alignment::LowerCenter;
                       }},
                 W{.name = "ChipTemplate",
                   .id = Id::ChipTemplate,
                   .place = Place::Sized(GameCompletedSummaryPlayerView::Size),
                   .setup = [pictureOf](Node& node) { GameCompletedSummaryPlayerView::Build(node, pictureOf); },
                   .active = false},
                 W{.name = "Details",
                   .id = Id::Details,
                   .place = ButtonAt(-ButtonSize.x - 40),
                   .setup = widgets::StateButton(look::Control, look::Text)},
                 W{.name = "Home",
                   .id = Id::Home,
                   .place = ButtonAt(0),
                   .setup = widgets::StateButton(look::Control, look::Text)},
                 W{.name = "Rematch",
                   .id = Id::Rematch,
                   .place = ButtonAt(ButtonSize.x + 40),
                   .setup = widgets::StateButton(look::Accent, look::OnAccent)},
                 W{.name = "RematchTimer",
                   .id = Id::RematchTimer,
                   .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {ButtonSize.x + 40, buttonsTop + 6}, {ButtonSize.x, 36}},
                   .setup = widgets::Label({}, look::CaptionSize, false, platform::ui::Alignment::MiddleCenter,
                                           look::Text.WithAlpha(0.8f))}}}},
        .active = false};
    const auto& ids = Build(*root, spec);
    // The crown sprites are resolved once, here. Clones copy the finished table through the view's
    // copy constructor and do not ask pictureOf again.
    auto& view =
        root->AddComponent<UIGameCompletedPopupView>(animations, tweens, PodiumCrownConfigData::FromAssets(pictureOf));
    view.Look().animationRoot = ids.Node(Id::Panel).Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    for (Id button : {Id::Details, Id::Home, Id::Rematch}) {
        view.Look().animationButtons.push_back(ids.Node(button).Ref());
    }
    return root;
}

// Prepares one instance: it relies on Parts, so the widgets must already exist, and it must run
// before DisplaySummary, which draws on the pool, and before the timer label is written from
// timerFormat_. Dropping the old click subscriptions first keeps a second call from raising each
// event twice.
void UIGameCompletedPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    timerFormat_ = GameText("game_completed_rematch_timer");
    clicks_.Clear();
    const std::tuple<Id, const char*, void (UIGameCompletedPopupView::*)()> buttons[] = {
        {Id::Details, "game_completed_details", &UIGameCompletedPopupView::ShowDetailsInvoke},
        {Id::Home, "home", &UIGameCompletedPopupView::ShowMenuInvoke},
        {Id::Rematch, "game_completed_rematch", &UIGameCompletedPopupView::PlayAgainInvoke}};
    for (const auto& [id, key, invoke] : buttons) {
        auto& button = parts.Get<UIButtonWithStates>(id);
        button.SetLabel(GameText(key));
        // The member pointer is copied into the handler because the binding refers to the local
        // table, which is gone when the click arrives.
        clicks_.Add(button.OnClick().Subscribe([this, invoke = invoke] { (this->*invoke)(); }));
    }
    // The inactive chip is the pattern for the pool, and the podium row is where its chips are
    // placed.
    playerAvatarPool_.Initialize(parts.Node(Id::ChipTemplate), parts.Node(Id::Podium));
}

// Adds one chip per entry in the order given; it neither sorts nor limits the list, which the
// mediator has done. It also does not remove earlier chips, so OnHideCompleted must have run
// between two summaries. Without a user or a user id no chip is highlighted and the title is the
// plain game-over text.
void UIGameCompletedPopupView::DisplaySummary(const std::vector<stats::PlayerGameCompleteStatsSummaryModel>& datas,
                                              const std::shared_ptr<const app::UserProfileModel>& userProfileModel)
{
    const auto me = userProfileModel ? userProfileModel->GlobalUserId : std::nullopt;
    bool won = false;
    for (const auto& data : datas) {
        auto& chip = playerAvatarPool_.Get();
        const bool isPlayer = me.has_value() && *me == data.PlayerId;
        chip.Setup(data.Avatar, config_.GetData(data.Placement), data.VictoryPoints, isPlayer);
        chip.SetPlacement(data.Placement);
        createdAvatars_.push_back(&chip);
        won = won || (isPlayer && data.Placement == 1);
    }
    auto& title = Parts().Get<platform::ui::Text>(Id::Title);
    title.SetText(GameText(won ? "game_completed_victory" : "game_completed_game_over"));
    title.SetColor(won ? look::Accent : look::Text);
}

// Starts a full countdown whatever became of the last one. The tween lasts one second and loops
// rematchTimeLeft_ times: from 30, the first completed loop writes 29, the next 28, and when the
// loops are used up the button is disabled.
void UIGameCompletedPopupView::StartRematchTimer()
{
    // The end of an earlier countdown left the button disabled.
    Parts().Get<UIButtonWithStates>(Id::Rematch).SetInteractable(true);
    currentTimer_ = rematchTimeLeft_;
    // The label is first written a second in, with the seconds then left.
    if (countdownTween_) {
        // A tween still running would go on lowering the same currentTimer_, and the seconds would
        // drop too fast.
        countdownTween_->Kill();
    }
    // The animated value is ignored; the tween serves only as a clock whose loops mark the
    // seconds.
    auto tween = tweens_->Value(1.0f, [](float) {});
    tween->SetLoops(rematchTimeLeft_).SetUnscaled(true).SetEase(platform::tween::Ease::Linear);
    tween->OnStepComplete([this] {
        --currentTimer_;
        ShowTimer();
    });
    tween->OnComplete([this] { Parts().Get<UIButtonWithStates>(Id::Rematch).SetInteractable(false); });
    tween->Link(Owner());
    countdownTween_ = tween;
}

void UIGameCompletedPopupView::ShowTimer()
{
    std::string text = timerFormat_;
    try {
        // The pattern is a localized text known only at run time, hence fmt::runtime and no
        // compile-time check. If a translation has a broken placeholder, the exception is
        // swallowed and the label shows the raw pattern.
        text = fmt::format(fmt::runtime(timerFormat_), currentTimer_);
    } catch (const fmt::format_error&) {
    }
    Parts().Get<platform::ui::Text>(Id::RematchTimer).SetText(text);
}

void UIGameCompletedPopupView::OnShowStarted()
{
    // The countdown writes its label only once a second has passed: until then it shows nothing, not the seconds
    // left of the last game's.
    Parts().Get<platform::ui::Text>(GameCompletedPopupWidget::RematchTimer).SetText({});
    UIFullScreenPopupView::OnShowStarted();
}

void UIGameCompletedPopupView::OnHideCompleted()
{
    // The pointers are dropped right after the release, so that the next hide does not hand the
    // same chips back a second time.
    for (auto* chip : createdAvatars_) {
        playerAvatarPool_.Release(*chip);
    }
    createdAvatars_.clear();
    if (countdownTween_ && countdownTween_->IsActive()) {
        countdownTween_->Kill(false);
    }
    countdownTween_.reset();
    UIFullScreenPopupView::OnHideCompleted();
}

} // namespace gui

/*
 * Builds the military panel and shows a model on it: the barbarians' track, both strengths, the
 * forecast with its players, and the upgrade and raid buttons. BuildTemplate creates the nodes,
 * Initialize sets the fixed texts, connects the buttons and prepares a pool of avatar chips, and
 * Setup may then run any number of times. Each Setup returns the chips on show to the pool before
 * it takes new ones. Presses leave as events, while the automatic trade goes through the callback
 * passed to Setup.
 */
#include "gui/game/military_popup/military_popup_view.hpp"

#include <string>

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/economy_widgets.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<MilitaryPopupWidget>;

namespace {

constexpr Vec2 PanelSize{1440, 880};
constexpr float Left = 80;
// Vertical positions grow upwards from the panel's top edge, so everything below the header has a
// negative offset and lower rows subtract more.
constexpr float Top = -widgets::PopupHeader;
constexpr float ChipSize = 80;
// The barbarians' red: full on the track's steps, lightened for numbers and texts on the panel.
const platform::ui::Color Barbarian = look::RefuseText;
const platform::ui::Color BarbarianStep = look::Refuse;
const platform::ui::Color StepOff = look::Control;

// Shortens the spec of a text widget. The label starts empty and is filled in later through its
// id; pass active as false for a text that stays hidden until Setup picks it.
W Text(const char* name, MilitaryPopupWidget id, Place place, float size = look::BodySize, bool bold = false,
       platform::ui::Alignment alignment = platform::ui::Alignment::MiddleLeft, platform::ui::Color color = look::Text,
       bool active = true)
{
    return W{.name = name,
             .id = id,
             .place = place,
             .setup = widgets::Label({}, size, bold, alignment, color),
             .active = active};
}

// The steps carry no ids. SetBarbariansStep finds them by their place among the children, so the
// order here has to match the step numbers.
std::vector<W> Steps()
{
    std::vector<W> steps;
    for (int s = 0; s < BarbarianTrackSteps; ++s) {
        // The radius of 48 is half of 96, which makes each step a circle. The last one shows a
        // symbol in place of its number: with seven steps the labels would be 0 to 5 and then the
        // symbol.
        steps.push_back(
            W{.name = "Step" + std::to_string(s),
              .place = Place::Sized({96, 96}),
              .setup = All({widgets::Panel(StepOff, 48),
                            widgets::Label(s == BarbarianTrackSteps - 1 ? "\xe2\x9a\x94" : std::to_string(s),
                                           look::CaptionSize, true)})});
    }
    return steps;
}

} // namespace

std::unique_ptr<Node> UIMilitaryPopupView::BuildTemplate(UIAnimationProvider& animations,
                                                         platform::ui::SpriteId tradeGlyph,
                                                         platform::ui::SpriteId defaultAvatar,
                                                         platform::ui::SpriteId defaultFrame)
{
    using Id = MilitaryPopupWidget;
    auto root = std::make_unique<Node>();
    // The three outcome texts share one place under this caption and start inactive, as at most
    // one of them is shown at a time.
    const float forecastTop = Top - 250;
    // The buttons' row. Upgrade starts at the left margin of 80; Raid starts at 1440 - 80 - 360 =
    // 1000, so it ends 80 before the right edge.
    const float actionsTop = Top - 560;
    const auto spec = widgets::PopupFrame<Id>(
        "UIMilitaryPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {W{.name = "Track",
           .id = Id::Track,
           .place = Place::TopLeft({Left, Top}, {PanelSize.x - 2 * Left, 96}),
           .children = {W{.name = "Steps",
                          .id = Id::TrackSteps,
                          .place = Place::Stretch(),
                          .setup = widgets::Row(44),
                          .children = Steps()}}},
         Text("RealmCaption", Id::RealmCaption, Place::TopLeft({Left, Top - 120}, {360, 48})),
         Text("RealmStrength", Id::RealmStrength, Place::TopLeft({Left + 360, Top - 112}, {120, 64}), look::TitleSize,
              true),
         Text("BarbarianCaption", Id::BarbarianCaption, Place::TopLeft({Left + 640, Top - 120}, {420, 48})),
         Text("BarbarianStrength", Id::BarbarianStrength, Place::TopLeft({Left + 1060, Top - 112}, {120, 64}),
              look::TitleSize, true, platform::ui::Alignment::MiddleLeft, Barbarian),
         Text("ForecastCaption", Id::ForecastCaption, Place::TopLeft({Left, forecastTop}, {600, 48}), look::CaptionSize,
              true),
         Text("WinVP", Id::ExpectedOutcomeWinVP, Place::TopLeft({Left, forecastTop - 56}, {600, 96}), look::BodySize,
              true, platform::ui::Alignment::MiddleLeft, look::Accent, false),
         Text("WinDevCard", Id::ExpectedOutcomeWinDevCard, Place::TopLeft({Left, forecastTop - 56}, {600, 96}),
              look::BodySize, true, platform::ui::Alignment::MiddleLeft, look::Accent, false),
         Text("Lose", Id::ExpectedOutcomeLose, Place::TopLeft({Left, forecastTop - 56}, {600, 96}), look::BodySize,
              true, platform::ui::Alignment::MiddleLeft, Barbarian, false),
         W{.name = "Players",
           .id = Id::Players,
           .place = Place::TopLeft({Left + 640, forecastTop - 48}, {640, ChipSize + 32}),
           .setup = widgets::Row(16)},
         Text("YourMilitaryPower", Id::YourMilitaryPower, Place::TopLeft({Left, actionsTop + 100}, {800, 64}),
              look::TitleSize, true),
         W{.name = "Upgrade",
           .id = Id::Upgrade,
           .place = Place::TopLeft({Left, actionsTop}, {440, 96}),
           .setup = TradingButton(look::Accent, look::OnAccent, tradeGlyph)},
         W{.name = "Raid",
           .id = Id::Raid,
           .place = Place::TopLeft({PanelSize.x - Left - 360, actionsTop}, {360, 96}),
           .setup = widgets::StateButton(look::Refuse, look::Text)},
         W{.name = "Parking", .id = Id::Parking, .place = Place::Sized({1, 1}), .active = false}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMilitaryPopupView>(animations);
    // Kept in the view because the chip template is built only in Initialize, which has no access
    // to these parameters.
    view.defaultAvatar_ = defaultAvatar;
    view.defaultFrame_ = defaultFrame;
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::Upgrade).Ref());
    view.Look().animationButtons.push_back(ids.Node(Id::Raid).Ref());
    return root;
}

void UIMilitaryPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = MilitaryPopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("military_title"));
    parts.Get<platform::ui::Text>(Id::RealmCaption).SetText(GameText("military_realm"));
    parts.Get<platform::ui::Text>(Id::BarbarianCaption).SetText(GameText("military_barbarians"));
    parts.Get<platform::ui::Text>(Id::ForecastCaption).SetText(GameText("military_forecast"));
    parts.Get<platform::ui::Text>(Id::ExpectedOutcomeWinVP).SetText(GameText("military_win_vp"));
    parts.Get<platform::ui::Text>(Id::ExpectedOutcomeWinDevCard).SetText(GameText("military_win_dev_card"));
    parts.Get<platform::ui::Text>(Id::ExpectedOutcomeLose).SetText(GameText("military_lose"));
    auto& upgrade = parts.Get<UITradingButton>(Id::Upgrade);
    upgrade.SetLabel(GameText("military_upgrade"));
    auto& raid = parts.Get<UIButtonWithStates>(Id::Raid);
    raid.SetLabel(GameText("military_raid"));
    // Emptied first, so that a repeated Initialize does not raise the events twice for one press.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    clicks_.Add(upgrade.OnClick().Subscribe([this] { upgradePressed_.Raise(); }));
    // The trade part of the button is wired apart from its plain click, which only raises the
    // upgrade event.
    clicks_.Add(WireTradeButton(upgrade));
    clicks_.Add(raid.OnClick().Subscribe([this] { raidPressed_.Raise(); }));
    // No outcome is known before the first Setup, so all three texts stay hidden until then.
    for (const Id marker : {Id::ExpectedOutcomeWinVP, Id::ExpectedOutcomeWinDevCard, Id::ExpectedOutcomeLose}) {
        parts.Node(marker).SetActive(false);
    }
    // chipTemplate_ owns the node that the pool receives by reference, so it has to be set before
    // the pool is initialized. Parking is an inactive node, so what hangs under it is not drawn.
    chipTemplate_ = BuildAvatarChipTemplate(ChipSize, defaultAvatar_, defaultFrame_);
    playersPool_.Initialize(*chipTemplate_, parts.Node(Id::Parking));
}

// Hands the chips on show back to the pool. Clearing the list matters as much as the release: a
// pointer left in it would be released again on the next call.
void UIMilitaryPopupView::ReleasePlayers()
{
    for (auto* chip : players_) {
        playersPool_.Release(*chip);
    }
    players_.clear();
}

void UIMilitaryPopupView::Setup(const UIMilitaryPopupModel& model,
                                std::function<void(const ResourceAmounts&)> openAutoTrade)
{
    using Id = MilitaryPopupWidget;
    const auto& parts = Parts();
    // Has to come before the list is filled again, or a repeated Setup would show the old chips
    // beside the new ones.
    ReleasePlayers();
    SetBarbariansStep(model.BarbarianStep);
    SetBarbariansStrength(model.BarbarianStrength);
    SetRealmStrength(model.RealmStrength);
    // Equal strengths count as a win: 5 against 5 is no loss. The test is the same one the
    // mediator uses to choose the players, so text and chips agree.
    const bool lose = model.RealmStrength < model.BarbarianStrength;
    // With a win, one player in the list brings up the victory point text and two or more the
    // development card text. An empty list counts as not shared.
    const bool shared = model.ExpectedOutcomePlayers.size() > 1;
    parts.Node(Id::ExpectedOutcomeLose).SetActive(lose);
    parts.Node(Id::ExpectedOutcomeWinDevCard).SetActive(!lose && shared);
    parts.Node(Id::ExpectedOutcomeWinVP).SetActive(!lose && !shared);
    Node& root = parts.Node(Id::Players);
    for (const auto& player : model.ExpectedOutcomePlayers) {
        auto& chip = playersPool_.Get();
        chip.Setup(player);
        // A pooled chip may come from an earlier showing, so its parent, scale and place among the
        // siblings are set anew. Moving each one to the end keeps the chips in the model's order.
        chip.Owner().SetParent(root, false);
        chip.Owner().SetScale({1, 1});
        chip.Owner().SetAsLastSibling();
        players_.push_back(&chip);
    }
    parts.Get<platform::ui::Text>(Id::YourMilitaryPower).SetText(GameText("military_power", model.MyMilitaryPower));
    auto& upgrade = parts.Get<UITradingButton>(Id::Upgrade);
    // It stays pressable: a press without the cost does nothing, and the greyed look says why.
    upgrade.SetActionEnable(model.CanMilitaryUpgrade, model.CanMilitaryUpgrade);
    upgrade.SetTradingEnable(model.CanMilitaryTrade);
    // The callback is moved into the button, so openAutoTrade must not be used after this line.
    upgrade.SetTrade(std::move(openAutoTrade), model.RequiredResources);
    parts.Get<UIButtonWithStates>(Id::Raid).SetInteractable(model.CanRaid);
}

// Colours the track up to the given step. For step 3 the circles 0 to 2 turn a faded red, 3 the
// full red and the rest the neutral colour. A negative step lights none, and one past the end
// leaves them all faded.
void UIMilitaryPopupView::SetBarbariansStep(std::int32_t step)
{
    step_ = step;
    Node& steps = Parts().Node(MilitaryPopupWidget::TrackSteps);
    for (std::size_t s = 0; s < steps.ChildCount(); ++s) {
        // The result is used without a null check, so each child of this row must carry an Image.
        auto* image = steps.Child(s)->GetComponent<platform::ui::Image>();
        const int index = static_cast<int>(s);
        image->SetColor(index == step ? BarbarianStep : index < step ? BarbarianStep.WithAlpha(0.45f) : StepOff);
    }
}

// This changes only the barbarians' own figure; the colour of the realm's figure is chosen in
// SetRealmStrength, which Setup calls afterwards.
void UIMilitaryPopupView::SetBarbariansStrength(std::int32_t strength)
{
    barbarians_ = strength;
    Parts().Get<platform::ui::Text>(MilitaryPopupWidget::BarbarianStrength).SetText(std::to_string(strength));
}

void UIMilitaryPopupView::SetRealmStrength(std::int32_t strength)
{
    // Stored before InTrouble() is asked for the colour further down.
    realm_ = strength;
    auto& text = Parts().Get<platform::ui::Text>(MilitaryPopupWidget::RealmStrength);
    text.SetText(std::to_string(strength));
    text.SetColor(InTrouble() ? Barbarian : look::Text);
}

void UIMilitaryPopupView::OnHideCompleted()
{
    UIFullScreenPopupView::OnHideCompleted();
    // The chips go back only once the hiding is complete, so they stay visible while the popup
    // closes.
    ReleasePlayers();
}

} // namespace gui

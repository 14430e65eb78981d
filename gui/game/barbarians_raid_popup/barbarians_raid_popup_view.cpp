/*
 * Builds the raid result popup's node tree once as a template, then fills a copy of it for each
 * result. BuildTemplate lays out both outcomes side by side in the same bands, and SetOutcome
 * later decides which of them is visible. Initialize sets the fixed texts, wires the buttons and
 * binds the chip pool, so it has to run before either setup call. Each setup call first returns
 * the previous chips to the pool, then writes the strengths, switches the outcome and draws new
 * chips. The chips go back once more when the popup has finished hiding.
 */
#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_view.hpp"

#include <string>

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/game_text.hpp"
#include "gui/game/hud/hud_pictures.hpp"
#include "gui/game/turn_popup_chips.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Alignment;
using platform::ui::Node;
using Id = BarbariansRaidPopupWidget;
using W = Widget<Id>;

namespace {

// Half splits this width in two, so a band's usable width follows from it together with Inset.
constexpr Vec2 PanelSize{1280, 880};
constexpr float Inset = 80;
constexpr float NumberSize = 72;
// The chip template and the height of the Players row both use this shape, so the row keeps room
// for a chip when the shape changes.
const NamedChipShape ChipShape{.diameter = 120, .width = 220, .nameHeight = 40};

// A band of the left or right half of the panel, top below the panel's top edge.
Place Half(bool right, float top, float height)
{
    // The anchors span half the panel and the negative width takes Inset off that span. With a
    // panel of 1280, each half is 640 and the band 640 - 80 = 560 wide, centred, which leaves 40
    // free on either side.
    return {{right ? 0.5f : 0.0f, 1}, {right ? 1.0f : 0.5f, 1}, {0.5f, 1}, {0, -top}, {-Inset, height}};
}

// Every text starts empty: Initialize fills the fixed ones and SetStrengths the two numbers. Pass
// active as false for a text that belongs to one outcome only, so that nothing shows before
// SetOutcome has run.
W Text(const char* name, Id id, Place place, float size, bool bold, platform::ui::Color color = look::Text,
       bool active = true)
{
    return W{.name = name,
             .id = id,
             .place = place,
             .setup = widgets::Label({}, size, bold, Alignment::MiddleCenter, color),
             .active = active};
}

} // namespace

// Headers, bodies and outcome markers are laid over each other on purpose: LoseTop and WinTop
// share one band, LoseBody and WinBody a second, the three markers a third at top + 312. All seven
// start inactive, and the setup calls must keep at most one per band active, or the texts overlap.
std::unique_ptr<Node> UIBarbariansRaidPopupView::BuildTemplate(UIAnimationProvider& animations, PictureSource pictureOf)
{
    auto root = std::make_unique<Node>();
    const float top = widgets::PopupHeader;
    // pictureOf may be empty, so it is tested before the call; NoSprite then also keeps the Ship
    // node inactive.
    const platform::ui::SpriteId ship = pictureOf ? pictureOf(hud::pictures::BarbarianFace) : platform::ui::NoSprite;
    const auto spec = widgets::PopupFrame<Id>(
        "UIBarbariansRaidPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {Text("LoseTop", Id::LoseTop, Place::Top(64, top, Inset), look::TitleSize, true, look::Accent, false),
         Text("WinTop", Id::WinTop, Place::Top(64, top, Inset), look::TitleSize, true, look::RefuseText, false),
         Text("RealmCaption", Id::RealmCaption, Half(false, top + 88, 40), look::BodySize, false),
         Text("RealmStrength", Id::RealmStrength, Half(false, top + 128, 96), NumberSize, true),
         Text("BarbarianCaption", Id::BarbarianCaption, Half(true, top + 88, 40), look::BodySize, false),
         Text("BarbarianStrength", Id::BarbarianStrength, Half(true, top + 128, 96), NumberSize, true,
              look::RefuseText),
         W{.name = "Ship",
           .id = Id::Ship,
           .place = {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -(top + 144)}, {120, 120}},
           .setup =
               [ship](Node& node) { node.AddComponent<platform::ui::Image>(ship, look::Text).raycastTarget = false; },
           // Without the picture there is nothing to draw: an empty one would be a white square.
           .active = ship != platform::ui::NoSprite},
         Text("LoseBody", Id::LoseBody, Place::Top(56, top + 240, Inset), look::BodySize, false, look::Text, false),
         Text("WinBody", Id::WinBody, Place::Top(56, top + 240, Inset), look::BodySize, false, look::Text, false),
         Text("WinVP", Id::ExpectedOutcomeWinVP, Place::Top(56, top + 312, Inset), look::BodySize, true, look::Accent,
              false),
         Text("WinDevCard", Id::ExpectedOutcomeWinDevCard, Place::Top(56, top + 312, Inset), look::BodySize, true,
              look::Accent, false),
         Text("Lose", Id::ExpectedOutcomeLose, Place::Top(56, top + 312, Inset), look::BodySize, true, look::RefuseText,
              false),
         W{.name = "Players",
           .id = Id::Players,
           .place = Place::Top(ChipShape.Size().y, top + 384, Inset),
           .setup = widgets::Row(24)},
         W{.name = "Continue",
           .id = Id::Continue,
           .place = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, widgets::PopupInset}, {360, 96}},
           .setup = widgets::StateButton(look::Accent, look::OnAccent)}});
    // Build creates the nodes and the id table that Parts reads later, so it comes before the view
    // is added and configured.
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIBarbariansRaidPopupView>(animations);
    // Moved only now, because the ship's picture was looked up through it above. The view keeps it
    // for the chip template that Initialize builds.
    view.pictureOf_ = std::move(pictureOf);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    view.Look().animationButtons.push_back(ids.Node(Id::Continue).Ref());
    return root;
}

// The base is initialized first, then the texts, the clicks and the pool. The template holds no
// texts of its own, so a label without an entry in the table below stays empty.
void UIBarbariansRaidPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    const std::pair<Id, const char*> texts[] = {
        {Id::Title, "barbarians_title"},
        {Id::LoseTop, "barbarians_lose_top"},
        {Id::WinTop, "barbarians_win_top"},
        {Id::RealmCaption, "barbarians_realm"},
        {Id::BarbarianCaption, "barbarians_strength"},
        {Id::LoseBody, "barbarians_lose_body"},
        {Id::WinBody, "barbarians_win_body"},
        {Id::ExpectedOutcomeWinVP, "barbarians_outcome_vp"},
        {Id::ExpectedOutcomeWinDevCard, "barbarians_outcome_dev_card"},
        {Id::ExpectedOutcomeLose, "barbarians_outcome_razed"},
    };
    for (const auto& [id, key] : texts) {
        parts.Get<platform::ui::Text>(id).SetText(GameText(key));
    }
    auto& next = parts.Get<UIButtonWithStates>(Id::Continue);
    next.SetLabel(GameText("barbarians_continue"));
    // Dropping the old subscriptions first keeps a second Initialize from making one click close
    // the popup twice.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    // Continue takes the same path as the back button, so there is one way of closing to maintain.
    clicks_.Add(next.OnClick().Subscribe([this] { OnBackButtonPressed(); }));
    // The markers are already inactive in the template; hiding them here covers a view that is
    // initialized again after it showed a result.
    for (const Id marker : {Id::ExpectedOutcomeWinVP, Id::ExpectedOutcomeWinDevCard, Id::ExpectedOutcomeLose}) {
        parts.Node(marker).SetActive(false);
    }
    // The template has to exist before the pool is given a reference to it, and has to outlive the
    // pool's use of it, which is why the view stores it as a member.
    chipTemplate_ = BuildNamedChipTemplate<UIAvatarView>(ChipShape, pictureOf_);
    playersPool_.Initialize(*chipTemplate_, parts.Node(Id::Players));
}

// The realm comes first here, while both models declare the barbarians' strength first; both are
// plain integers, so a swap would compile unnoticed.
void UIBarbariansRaidPopupView::SetStrengths(std::int32_t realm, std::int32_t barbarians)
{
    Parts().Get<platform::ui::Text>(Id::RealmStrength).SetText(std::to_string(realm));
    Parts().Get<platform::ui::Text>(Id::BarbarianStrength).SetText(std::to_string(barbarians));
}

// Sets both sides of each pair, since the view is reused and may still show the other outcome. It
// also hides all three markers, so a caller must switch its own marker on after this call, not
// before.
void UIBarbariansRaidPopupView::SetOutcome(bool barbariansWin)
{
    const auto& parts = Parts();
    parts.Node(Id::WinTop).SetActive(barbariansWin);
    parts.Node(Id::WinBody).SetActive(barbariansWin);
    parts.Node(Id::LoseTop).SetActive(!barbariansWin);
    parts.Node(Id::LoseBody).SetActive(!barbariansWin);
    for (const Id marker : {Id::ExpectedOutcomeWinVP, Id::ExpectedOutcomeWinDevCard, Id::ExpectedOutcomeLose}) {
        parts.Node(marker).SetActive(false);
    }
}

// Mind the names: in LoseTop and LoseBody it is the barbarians who lose, while the
// ExpectedOutcomeWin markers speak of the realm's win.
void UIBarbariansRaidPopupView::SetupBarbariansLose(const UIBarbariansLoseModel& model)
{
    ReleasePlayers();
    SetStrengths(model.RealmStrength, model.BarbarianStrength);
    SetOutcome(false);
    const auto& parts = Parts();
    // Development cards take precedence over victory points. With two players in
    // DevCardRewardedPlayers and a VictoryPointsRewardedPlayer set as well, two chips and the card
    // marker appear and the third player is not shown. With neither, no marker and no chip
    // appears.
    if (!model.DevCardRewardedPlayers.empty()) {
        for (const auto& player : model.DevCardRewardedPlayers) {
            CreatePlayer(player);
        }
        parts.Node(Id::ExpectedOutcomeWinDevCard).SetActive(true);
    } else if (model.VictoryPointsRewardedPlayer != nullptr) {
        CreatePlayer(model.VictoryPointsRewardedPlayer);
        parts.Node(Id::ExpectedOutcomeWinVP).SetActive(true);
    }
}

void UIBarbariansRaidPopupView::SetupBarbariansWin(const UIBarbariansWinModel& model)
{
    ReleasePlayers();
    SetStrengths(model.RealmStrength, model.BarbarianStrength);
    SetOutcome(true);
    for (const auto& player : model.RasedCityPlayers) {
        CreatePlayer(player);
    }
    // Runs after SetOutcome, which has just hidden this marker. With no razed city the list is
    // empty and the marker stays hidden, leaving only the header, body and strengths.
    Parts().Node(Id::ExpectedOutcomeLose).SetActive(!model.RasedCityPlayers.empty());
}

// The chip stays in the pool's hands; players_ only notes its address, so that ReleasePlayers can
// give it back and Players can report the order.
void UIBarbariansRaidPopupView::CreatePlayer(const std::shared_ptr<UIGamePlayerAvatarModel>& model)
{
    auto& chip = playersPool_.Get();
    chip.Setup(model);
    players_.push_back(&chip);
}

// Clearing the list after the loop makes a second call harmless, which happens whenever a setup
// follows a completed hide. Without it a chip would be released twice.
void UIBarbariansRaidPopupView::ReleasePlayers()
{
    for (auto* chip : players_) {
        playersPool_.Release(*chip);
    }
    players_.clear();
}

// The chips are released only once the hide is complete, so they stay visible while the popup is
// on its way out.
void UIBarbariansRaidPopupView::OnHideCompleted()
{
    UIFullScreenPopupView::OnHideCompleted();
    ReleasePlayers();
}

} // namespace gui

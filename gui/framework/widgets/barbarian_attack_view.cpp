/*
 * Keeps the nodes of the barbarian track in line with three stored numbers: the ship's step and
 * the two strengths. Each setter stores its value first and then redraws from the stored fields,
 * so the marker, the ticks and the trouble colour are never set on their own. Build makes the node
 * tree, wires the references and sends the first values through those same setters, while OnEnable
 * does a one-time start that resets the strengths but keeps the step. Nodes are looked up again at
 * each redraw, and a missing node or component just leaves its part undrawn.
 */
#include "gui/framework/widgets/barbarian_attack_view.hpp"

#include <algorithm>
#include <string>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/look.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

// Reads the toggle itself rather than a stored copy, so a missing node or Toggle reports false
// just like a toggle that is off.
bool BarbarianAttackTurnView::Active() const
{
    const platform::ui::Node* node = toggle.Get();
    const auto* t = node != nullptr ? node->GetComponent<platform::ui::Toggle>() : nullptr;
    return t != nullptr && t->IsOn();
}

void BarbarianAttackTurnView::SetActive(bool isOn)
{
    if (platform::ui::Node* node = toggle.Get()) {
        if (auto* t = node->GetComponent<platform::ui::Toggle>()) {
            t->SetIsOn(isOn, false);
        }
    }
}

void BarbarianAttackView::SetBarbariansStep(std::int32_t turnNumber)
{
    // With no steps, last would be -1 and std::clamp would get a low bound above its high one,
    // which is undefined. The stored step stays as it was.
    if (turns.empty()) {
        return;
    }
    const auto last = static_cast<std::int32_t>(turns.size()) - 1;
    // With 8 steps, last is 7: a 9 is logged and becomes 7, a -1 is logged and becomes 0.
    if (turnNumber < 0 || turnNumber > last) {
        app::LogUtility::LogWarning("BarbarianAttackView, a barbarian step outside the track was clamped: " +
                                        std::to_string(turnNumber),
                                    app::ToString(app::LogGroupType::Mediator));
    }
    turnNumber_ = std::clamp(turnNumber, 0, last);
    MoveMarker();
    for (std::int32_t i = 0; i <= last; ++i) {
        if (platform::ui::Node* node = turns[static_cast<std::size_t>(i)].Get()) {
            if (auto* turn = node->GetComponent<BarbarianAttackTurnView>()) {
                // Strictly less, so the step under the ship is not ticked: at step 3, steps 0, 1
                // and 2 are on and the rest off. Writing every step also clears ticks when the
                // ship moves back.
                turn->SetActive(i < turnNumber_);
            }
        }
    }
}

void BarbarianAttackView::SetRealmStrength(std::int32_t strength)
{
    realmStrength_ = strength;
    ShowNumber(playersStrengthCounter, strength);
    UpdateTrouble();
}

void BarbarianAttackView::SetBarbariansStrength(std::int32_t strength)
{
    barbariansStrength_ = strength;
    ShowNumber(barbariansStrengthCounter, strength);
    UpdateTrouble();
}

void BarbarianAttackView::OnEnable()
{
    // turnNumber_ is -1 until a step has been set; the start then waits for a later enable,
    // because started_ is still false. Once started, enabling again leaves the strengths alone.
    if (started_ || turnNumber_ < 0) {
        return;
    }
    // Set before the check below, so a missing turnsRoot is logged once and the start is not tried
    // again.
    started_ = true;
    if (!turnsRoot) {
        app::LogUtility::LogError("layoutRoot is not assigned.", app::ToString(app::LogGroupType::Mediator));
        return;
    }
    MoveMarker();
    // The strengths start over, and the numbers shown say so.
    SetRealmStrength(0);
    SetBarbariansStrength(0);
}

void BarbarianAttackView::MoveMarker()
{
    platform::ui::Node* marker = barbarians.Get();
    // The index needs no upper check because SetBarbariansStep has clamped it to the list; turns
    // must therefore not be shortened after a step is set. The -1 of an unset step must not reach
    // the list.
    platform::ui::Node* step = turnNumber_ >= 0 ? turns[static_cast<std::size_t>(turnNumber_)].Get() : nullptr;
    if (marker == nullptr || step == nullptr) {
        return;
    }
    // The marker rides on its step's object, so it stands there whatever the layout does later.
    marker->SetParent(*step, false);
    marker->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    marker->SetAnchoredPosition({0, 0});
}

// Runs after either strength changes, since both decide the outcome. Equal strengths are no
// trouble: 3 against 4 is, 4 against 4 is not. While the trouble lasts, each call asks for another
// shake, even if the number is the same as before.
void BarbarianAttackView::UpdateTrouble()
{
    platform::ui::Node* node = barbariansStrengthCounter.Get();
    auto* text = node != nullptr ? node->GetComponent<platform::ui::Text>() : nullptr;
    if (IsTrouble()) {
        if (text != nullptr) {
            text->SetColor(troubleColor);
        }
        if (platform::ui::Node* root = playersStrengthRoot.Get()) {
            animations_->Shake(root);
        }
    } else if (text != nullptr) {
        text->SetColor(normalColor);
    }
}

void BarbarianAttackView::ShowNumber(const platform::ui::NodeRef& counter, std::int32_t value)
{
    if (platform::ui::Node* node = counter.Get()) {
        if (auto* text = node->GetComponent<platform::ui::Text>()) {
            text->SetText(std::to_string(value));
        }
    }
}

// The view belongs to the node, and the caller gets a reference to it. With steps at 0 the step
// stays at -1, the ship stays a direct child of the node, and OnEnable does not start the view.
BarbarianAttackView& BarbarianAttackView::Build(platform::ui::Node& node, UIAnimationProvider& animations, int steps)
{
    using platform::ui::Image;
    using platform::ui::Node;
    constexpr float Side = 96;
    auto& view = node.AddComponent<BarbarianAttackView>(animations);
    view.normalColor = look::Text;
    view.troubleColor = look::RefuseText;
    // x is both the anchor and the choice of side: 0 anchors to the left edge and shifts by +48, 1
    // anchors to the right edge and shifts by -48. The size is 96 - 16 = 80 with a radius of 40,
    // which makes a full disc.
    const auto number = [&node](const char* name, float x, platform::ui::Color face) -> Node& {
        Node& root = node.CreateChild(name);
        root.SetAnchors({x, 0.5f}, {x, 0.5f});
        root.SetAnchoredPosition({x < 0.5f ? Side * 0.5f : -Side * 0.5f, 0});
        root.SetSize({Side - 16, Side - 16});
        root.AddComponent<Image>(face, (Side - 16) * 0.5f).raycastTarget = false;
        Node& text = root.CreateChild("Value");
        text.Stretch();
        text.AddComponent<platform::ui::Text>("0", platform::ui::FontSpec{look::TitleSize, true}, look::Text)
            .SetWrap(false);
        return root;
    };
    Node& realm = number("Realm", 0, look::BlueFace);
    view.playersStrengthRoot = realm.Ref();
    // Child 0 is the "Value" text, the first child the lambda makes; a child added before it would
    // break this lookup.
    view.playersStrengthCounter = realm.Child(0)->Ref();
    Node& barbariansStrength = number("Barbarians", 1, look::Control);
    view.barbariansStrengthCounter = barbariansStrength.Child(0)->Ref();

    Node& track = node.CreateChild("Steps");
    // The insets of Side keep the steps clear of the strength discs at both ends.
    track.Stretch(Side, 8, Side, 8);
    auto& row = track.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.childAlignment = platform::ui::Alignment::MiddleCenter;
    row.spacing = 4;
    view.turnsRoot = track.Ref();
    const float cell = 40;
    for (int i = 0; i < steps; ++i) {
        Node& step = track.CreateChild("Step" + std::to_string(i));
        step.SetSize({cell, cell});
        step.AddComponent<Image>(look::Control, cell * 0.5f).raycastTarget = false;
        Node& tick = step.CreateChild("Tick");
        tick.Stretch(8, 8, 8, 8);
        // The last step gets the refuse colour: with 8 steps, i = 7. Insets of 8 in a 40 cell
        // leave a 24 wide tick, so the radius of 12 makes it round.
        tick.AddComponent<Image>(i + 1 == steps ? look::Refuse : look::Accent, (cell - 16) * 0.5f).raycastTarget =
            false;
        auto& toggle = step.AddComponent<platform::ui::Toggle>();
        // The toggle is a display here: the track changes it through SetActive, not the player.
        toggle.SetInteractable(false);
        toggle.graphic = tick.Ref();
        toggle.transition = platform::ui::Selectable::Transition::None;
        tick.SetActive(false);
        auto& turn = step.AddComponent<BarbarianAttackTurnView>();
        turn.toggle = step.Ref();
        view.turns.push_back(step.Ref());
    }
    Node& marker = node.CreateChild("Ship");
    marker.SetSize({cell + 8, cell + 8});
    auto& ship = marker.AddComponent<Image>(look::Refuse, (cell + 8) * 0.5f);
    ship.raycastTarget = false;
    Node& hull = marker.CreateChild("Hull");
    hull.Stretch(10, 10, 10, 10);
    hull.AddComponent<Image>(look::Text, 6).raycastTarget = false;
    view.barbarians = marker.Ref();
    // These calls come last because they need the steps, the marker and the counters wired above.
    // The first one also moves the ship from the node onto step 0.
    view.SetBarbariansStep(0);
    view.SetRealmStrength(0);
    view.SetBarbariansStrength(0);
    return view;
}

// Points a copied view at the nodes of its own copy. A new NodeRef field has to be added here as
// well, or the copy keeps the reference it was copied with.
void BarbarianAttackView::RemapReferences(const platform::ui::CloneMap& map)
{
    turnsRoot = Remap(turnsRoot, map);
    for (auto& turn : turns) {
        turn = Remap(turn, map);
    }
    barbarians = Remap(barbarians, map);
    playersStrengthCounter = Remap(playersStrengthCounter, map);
    playersStrengthRoot = Remap(playersStrengthRoot, map);
    barbariansStrengthCounter = Remap(barbariansStrengthCounter, map);
}

} // namespace gui

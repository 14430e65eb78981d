/*
 * Fills a player's chip from its model and then lets single values be changed. The setters write
 * only to the texts and objects on screen, not to the model, and skip references that are not
 * wired. Selection and the away look are kept in no field: they are read back from whether their
 * objects are active.
 */
#include "gui/game/hud/ui_top_panel_player_view.hpp"

#include <string>

#include "platform/ui/text.hpp"

namespace gui::hud {

namespace {

void Write(const platform::ui::NodeRef& ref, std::int32_t value)
{
    if (platform::ui::Node* node = ref.Get()) {
        if (auto* text = node->GetComponent<platform::ui::Text>()) {
            text->SetText(std::to_string(value));
        }
    }
}

void Show(const platform::ui::NodeRef& ref, bool shown)
{
    if (platform::ui::Node* node = ref.Get()) {
        node->SetActive(shown);
    }
}

} // namespace

bool UITopPanelPlayerView::IsSelected() const
{
    const platform::ui::Node* node = selection.Get();
    return node != nullptr && node->ActiveSelf();
}

bool UITopPanelPlayerView::IsAfk() const
{
    const platform::ui::Node* node = afkAvatarRoot.Get();
    return node != nullptr && node->ActiveSelf();
}

void UITopPanelPlayerView::SetupPlayer(std::shared_ptr<const UIGamePlayerAvatarModel> model)
{
    avatar_ = model;
    model_ = model != nullptr ? model->Model() : nullptr;
    Setup(model);
    // Without a player the id and safe hand fall back to their defaults, but the texts and the
    // away look keep what they last showed.
    if (model_ == nullptr) {
        return;
    }
    SetMilitaryPower(model_->MilitaryPower);
    SetVictoryPoints(model_->VictoryPoints);
    SetAfk(false);
}

void UITopPanelPlayerView::SetMilitaryPower(std::int32_t militaryPower)
{
    Write(strengthText, militaryPower);
}

void UITopPanelPlayerView::SetVictoryPoints(std::int32_t victoryPoints)
{
    Write(scoreText, victoryPoints);
}

void UITopPanelPlayerView::SetAfk(bool isAfk)
{
    Show(afkAvatarRoot, isAfk);
    Show(onlineAvatarRoot, !isAfk);
}

// Deselecting sends the chip to the end of the row even if it was not selected, so the order in
// which chips are deselected sets their order in the row.
void UITopPanelPlayerView::Select(bool isSelected)
{
    Show(selection, isSelected);
    if (isSelected) {
        Owner().SetAsFirstSibling();
    } else {
        Owner().SetAsLastSibling();
    }
}

void UITopPanelPlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    UIAvatarView::RemapReferences(map);
    for (auto* ref : {&scoreText, &strengthText, &selection, &onlineAvatarRoot, &afkAvatarRoot}) {
        *ref = Remap(*ref, map);
    }
}

} // namespace gui::hud

/*
 * Turns a build model, the player's hand and a prediction into buttons, a row of cost cards and
 * messages. Initialize wires the clicks, and Initialize(model) then fills the buttons and the map
 * that later calls look types up in. SetMyPlayer drops the selection, so SetupInitialBuilding has
 * to come after it. SetBuildingPrediction comes last, as it enables the buttons and draws whatever
 * is selected. A press and that redraw both go through OnBuildingSelect, which takes the cards
 * from a pool and raises buildingSelected_.
 */
#include "gui/game/build_popup/ui_build_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui::build_popup {

namespace {

// The types whose buttons get wired and filled. Metropolis is not among them, so neither loop over
// this list touches it.
constexpr contract::BuildingType ButtonTypes[] = {contract::BuildingType::Village, contract::BuildingType::City,
                                                  contract::BuildingType::CityWall, contract::BuildingType::Road,
                                                  contract::BuildingType::Bridge};

// What the player holds of a resource; a resource he has none of answers 0 and adds no entry.
std::int32_t Owned(const BrimholtGameplay::Models::GamePlayerModel* player, const contract::Guid& resourceId)
{
    // Without a player every cost card counts as missing.
    if (player == nullptr) {
        return 0;
    }
    for (const auto& entry : player->Resources) {
        if (entry.ResourceId == resourceId) {
            return entry.Amount;
        }
    }
    return 0;
}

// The disabled look at the look's 40 %, on every picture of the object.
void Dim(platform::ui::Node& node, bool active)
{
    if (auto* image = node.GetComponent<platform::ui::Image>()) {
        image->SetTint(active ? platform::ui::Color{1, 1, 1, 1} : platform::ui::Color{1, 1, 1, 0.4f});
    }
    // Goes down the whole subtree, so pictures nested below nodes without an image are tinted too.
    for (const auto& child : node.Children()) {
        Dim(*child, active);
    }
}

// These names are the endings of localization keys, as in building_no_space_CityWall, so changing
// one changes which text is looked up.
const char* TypeName(contract::BuildingType type)
{
    switch (type) {
    case contract::BuildingType::Village:
        return "Village";
    case contract::BuildingType::City:
        return "City";
    case contract::BuildingType::CityWall:
        return "CityWall";
    case contract::BuildingType::Road:
        return "Road";
    case contract::BuildingType::Bridge:
        return "Bridge";
    case contract::BuildingType::Metropolis:
        return "Metropolis";
    }
    return "";
}

} // namespace

// A type without a case of its own falls to the Village button, so a new type needs a case here as
// well as an entry in ButtonTypes.
BuildPopupWidget UIBuildPopupView::WidgetOf(contract::BuildingType type)
{
    switch (type) {
    case contract::BuildingType::City:
        return BuildPopupWidget::City;
    case contract::BuildingType::CityWall:
        return BuildPopupWidget::CityWall;
    case contract::BuildingType::Road:
        return BuildPopupWidget::Road;
    case contract::BuildingType::Bridge:
        return BuildPopupWidget::Bridge;
    default:
        return BuildPopupWidget::Village;
    }
}

// Answers NoSprite when the view was made without a picture source or when the address is empty,
// so the source is not asked for an empty address.
platform::ui::SpriteId UIBuildPopupView::Picture(const std::string& address) const
{
    return pictureOf_ && !address.empty() ? pictureOf_(address) : platform::ui::NoSprite;
}

// Null until Initialize(model) has filled the map, and for a type the model did not contain.
UIBuildingButton* UIBuildPopupView::Button(contract::BuildingType type) const
{
    const auto it = buildingButtons_.find(type);
    return it != buildingButtons_.end() ? it->second : nullptr;
}

void UIBuildPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& parts = Parts();
    // Drops the earlier subscriptions, so that a repeated call does not make one press act twice.
    clicks_.Clear();
    clicks_.Add(
        parts.Get<platform::ui::Button>(BuildPopupWidget::Back).OnClick().Subscribe([this] { OnBackButtonPressed(); }));
    for (auto type : ButtonTypes) {
        auto& button = parts.Get<UIBuildingButton>(WidgetOf(type));
        clicks_.Add(button.OnClick().Subscribe([this, type] { OnBuildingSelect(type); }));
        // The trade sub-button is optional; a building button without one is simply not wired for
        // trading.
        if (platform::ui::Node* trade = button.tradeButton.Get()) {
            clicks_.Add(
                trade->GetComponent<platform::ui::Button>()->OnClick().Subscribe([&button] { button.OnTrade(); }));
        }
    }
    parts.Get<platform::ui::Text>(BuildPopupWidget::Title)
        .SetText(app::LocalizationProvider::GetGameString("build_popup_title"));
    parts.Get<platform::ui::Text>(BuildPopupWidget::Hint)
        .SetText(app::LocalizationProvider::GetGameString("build_popup_select_type"));
}

void UIBuildPopupView::Initialize(const UIBuildModel& model)
{
    model_ = model;
    const auto& parts = Parts();
    // The pool is made once and kept over later models. It has to exist before ResetCardHolders,
    // which gives used holders back to it.
    if (cardHoldersPool_ == nullptr) {
        cardHoldersPool_ = std::make_unique<board::SceneObjectPool<UISimpleCardHolder>>();
        cardHoldersPool_->Initialize(parts.Node(BuildPopupWidget::CardTemplate), parts.Node(BuildPopupWidget::Parking));
    }
    // The selection goes first: ResetCardHolders shows the hint only when nothing is selected, and
    // selected_ must not outlast the map it was taken from.
    Unselect();
    ResetCardHolders();
    buildingButtons_.clear();
    for (auto type : ButtonTypes) {
        auto& button = parts.Get<UIBuildingButton>(WidgetOf(type));
        const auto found = model_.Buildings.find(button.BuildingType());
        // A type missing from the model stays out of the map, so a press on its button ends at the
        // null check in OnBuildingSelect.
        if (found == model_.Buildings.end()) {
            continue;
        }
        button.Setup(found->second);
        button.SetupIcon(Picture(found->second.Sprite));
        buildingButtons_[button.BuildingType()] = &button;
    }
}

void UIBuildPopupView::Unselect()
{
    if (selected_ != nullptr) {
        selected_->SetSelected(false);
    }
    selected_ = nullptr;
}

void UIBuildPopupView::SetMyPlayer(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player)
{
    Unselect();
    player_ = std::move(player);
}

// Only marks the choice. The highlight, the cost cards and the event follow with the next
// SetBuildingPrediction.
void UIBuildPopupView::SetupInitialBuilding(contract::BuildingType type)
{
    Unselect();
    selected_ = Button(type);
}

void UIBuildPopupView::SetBuildingPrediction(const BuildPlacingPrediction& prediction, OpenAutoTrade openAutoTrade)
{
    for (auto& [type, button] : buildingButtons_) {
        const auto found = prediction.find(type);
        // Stands in for a type the prediction lacks, so its button is still updated and keeps
        // nothing from an earlier prediction.
        const UIBuildPlacingPredictionModel none;
        const UIBuildPlacingPredictionModel& p = found != prediction.end() ? found->second : none;
        button->SetActionEnable(p.CanBuild, true);
        for (const auto& icon : button->stateIcons) {
            if (platform::ui::Node* node = icon.Get()) {
                Dim(*node, p.CanBuild);
            }
        }
        button->SetTradingEnable(p.CanTrade);
        button->SetTrade(openAutoTrade, p.RequiredResources);
    }
    if (selected_ == nullptr) {
        ResetCardHolders();
    } else {
        // Draws the selection again, because its cost cards and the flag sent with
        // buildingSelected_ depend on the new state. Listeners therefore hear the event without a
        // press.
        OnBuildingSelect(selected_->BuildingType());
    }
}

void UIBuildPopupView::ResetCardHolders()
{
    const auto& parts = Parts();
    for (UISimpleCardHolder* holder : usedCardHolders_) {
        cardHoldersPool_->Release(*holder);
    }
    usedCardHolders_.clear();
    parts.Node(BuildPopupWidget::Hint).SetActive(selected_ == nullptr);
    platform::ui::Node& warning = parts.Node(BuildPopupWidget::NoSpace);
    // The animation is stopped before the node is switched off, so a new choice also clears an old
    // no-space message.
    Animations().StopPlayWarning(warning);
    warning.SetActive(false);
}

void UIBuildPopupView::OnBuildingSelect(contract::BuildingType type)
{
    UIBuildingButton* button = Button(type);
    if (button == nullptr) {
        return;
    }
    // Clears every button rather than just selected_, which may already point to the button about
    // to be highlighted.
    for (auto& [t, b] : buildingButtons_) {
        b->SetSelected(false);
    }
    selected_ = button;
    button->SetSelected(true);
    ResetCardHolders();
    const auto& parts = Parts();
    platform::ui::Node& row = parts.Node(BuildPopupWidget::Cost);
    for (const auto& card : button->Model().Resources) {
        if (card.Amount < 1) {
            continue;
        }
        const std::int32_t owned = Owned(player_.get(), card.Id);
        UICardModel face;
        face.Id = card.Id;
        face.CardSprite = Picture(card.CardSprite);
        face.CoverSprite = Picture(card.CoverSprite);
        // One card is shown per unit of cost, the held ones first. With a cost of 3 and 1 owned,
        // card 0 is active and cards 1 and 2 are greyed.
        for (std::int32_t i = 0; i < card.Amount; ++i) {
            UISimpleCardHolder& holder = cardHoldersPool_->Get();
            holder.Owner().SetParent(row, false);
            // Pooled holders come back in any order, so each is moved to the end to keep the row
            // in cost order.
            holder.Owner().SetAsLastSibling();
            holder.AddCard(face);
            const bool active = i < owned;
            holder.SetCardActive(active);
            Dim(holder.Owner(), active);
            usedCardHolders_.push_back(&holder);
        }
    }
    // Raised last, when the row is complete and the button already carries the latest prediction.
    buildingSelected_.Raise(button->Model().ConfigId, button->ActionEnable());
}

void UIBuildPopupView::BuildingNotAvailable(contract::BuildingType type)
{
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(BuildPopupWidget::NoSpaceText)
        .SetText(app::LocalizationProvider::GetGameString(std::string("building_no_space_") + TypeName(type)));
    platform::ui::Node& warning = parts.Node(BuildPopupWidget::NoSpace);
    // The node is made active before its animation starts; ResetCardHolders undoes both in the
    // reverse order.
    warning.SetActive(true);
    Animations().PlayWarning(warning);
}

} // namespace gui::build_popup

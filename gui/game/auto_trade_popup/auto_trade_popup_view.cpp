/*
 * Builds the automatic-trade popup and fills it from pools of offer rows and cards. BuildTemplate
 * makes the fixed parts, the parameterless Initialize sets the texts and the close button, and the
 * overload taking the resource table creates the hand slots and prepares the pools. SetupView then
 * takes rows and cards out for one showing, and ReleaseView must return them before the next one.
 * A press on a row runs from its button through OnAutoTrade to the callback given to SetupView,
 * carrying the cards that the offer gives away.
 */
#include "gui/game/auto_trade_popup/auto_trade_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<AutoTradePopupWidget>;

namespace {

constexpr Vec2 PanelSize{1640, 940};
constexpr Vec2 HandCard{96, 134};
constexpr Vec2 RowCard{88, 122};
// A row card is 122 high, so a row of 156 leaves 17 units above and below it.
constexpr Vec2 RowSize{1480, 156};
constexpr float Gap = 12;

std::unique_ptr<Node> BuildRowTemplate()
{
    auto row = std::make_unique<Node>("Offer");
    row->SetSize(RowSize);
    row->AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
    row->AddComponent<platform::ui::Button>();
    // Measured from the left of the 1480 wide row, the given cards take 24 to 884 and the received
    // cards 1036 to 1456. The arrow stands in the 152 units between them.
    Node& give = row->CreateChild("Give");
    give.SetAnchors({0, 0.5f}, {0, 0.5f});
    give.EditTransform().pivot = {0, 0.5f};
    give.SetAnchoredPosition({24, 0});
    give.SetSize({860, RowCard.y});
    widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)(give);
    Node& arrow = row->CreateChild("Arrow");
    arrow.SetAnchors({0, 0.5f}, {0, 0.5f});
    arrow.SetAnchoredPosition({950, 0});
    arrow.SetSize({120, 96});
    arrow.AddComponent<platform::ui::Text>("\xe2\x9e\x9c", platform::ui::FontSpec{64, true}, look::Accent)
        .SetWrap(false);
    Node& receive = row->CreateChild("Receive");
    receive.SetAnchors({1, 0.5f}, {1, 0.5f});
    receive.EditTransform().pivot = {1, 0.5f};
    receive.SetAnchoredPosition({-24, 0});
    receive.SetSize({420, RowCard.y});
    widgets::Row(Gap, platform::ui::Alignment::MiddleRight)(receive);
    auto& view = row->AddComponent<AutoTradeOptionView>();
    // These references name nodes of the template; RemapReferences points them at the matching
    // nodes in each clone.
    view.tradedResourcesRoot = give.Ref();
    view.missingResourcesRoot = receive.Ref();
    view.button = row->Ref();
    row->SetActive(false);
    return row;
}

} // namespace

void ShowCountedCard(UIHandTradingCardHolder& slot, Node& root, const AutoTradeResourceModel* pictures,
                     std::int32_t count)
{
    slot.Owner().SetParent(root, false);
    // The move to the end comes after the change of parent, because it orders the slot among the
    // children of the new parent. Cards therefore appear in the order in which they are added.
    slot.Owner().SetAsLastSibling();
    UITradingResourceModel card;
    // Without a picture record the slot gets a default card, and its count is still shown.
    if (pictures != nullptr) {
        card.Id = pictures->Id;
        card.CardSprite = pictures->CardSprite;
        card.CoverSprite = pictures->CoverSprite;
    }
    slot.AddCard(card);
    slot.SetCounter(count);
}

// Copies just the three node references. The pools, the card lists, the callback and the press
// subscription start empty, since the subscription calls back into the original object. A cloned
// row therefore needs its own Init.
AutoTradeOptionView::AutoTradeOptionView(const AutoTradeOptionView& other)
    : Cloneable(other), tradedResourcesRoot(other.tradedResourcesRoot),
      missingResourcesRoot(other.missingResourcesRoot), button(other.button)
{
}

// Has to run before Setup, which takes cards from both pools. The template and the parking node
// are shared by the two pools, but each pool hands out its own cards.
void AutoTradeOptionView::Init(const Node& cardTemplate, Node& parking)
{
    auto passive = [](UIHandTradingCardHolder& slot) { slot.SetPassive(); };
    tradedResourcesPool_.Initialize(cardTemplate, parking, passive);
    missingResourcesPool_.Initialize(cardTemplate, parking, passive);
    // A row without a button reference still shows its cards but cannot be pressed. A node that is
    // referenced must carry a Button, as the component is used unchecked.
    if (Node* node = button.Get()) {
        press_ = node->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { OnAutoTrade(); });
    }
}

void AutoTradeOptionView::Setup(const BrimholtGameplay::Models::AutoTradeOption& option,
                                const ResourceList& missingResources,
                                std::function<void(const ResourceList&)> autoTraded,
                                const AutoTradeResourceTable& table)
{
    // Clearing drops the pointers without returning the cards to their pools, so Release has to
    // run between two Setup calls on the same row.
    createdTradedResources_.clear();
    createdMissingResources_.clear();
    autoTraded_ = std::move(autoTraded);
    // The row keeps its own copy of the given cards, because the press comes after this call has
    // ended.
    tradedOptionResources_ = option.TradedResources;
    // Finds the picture record by a linear search, and gives null for an id the table lacks. The
    // table is captured by reference, which is enough as the lambda is not kept beyond this call.
    auto pictures = [&table](const contract::Guid& id) -> const AutoTradeResourceModel* {
        for (const auto& model : table) {
            if (model.Id == id) {
                return &model;
            }
        }
        return nullptr;
    };
    for (const auto& entry : missingResources) {
        auto& card = missingResourcesPool_.Get();
        ShowCountedCard(card, *missingResourcesRoot.Get(), pictures(entry.ResourceId), entry.Amount);
        createdMissingResources_.push_back(&card);
    }
    for (const auto& entry : tradedOptionResources_) {
        auto& card = tradedResourcesPool_.Get();
        ShowCountedCard(card, *tradedResourcesRoot.Get(), pictures(entry.ResourceId), entry.Amount);
        createdTradedResources_.push_back(&card);
    }
}

void AutoTradeOptionView::Release()
{
    // Each card goes back to the pool it was taken from, which is why the two lists are kept
    // apart. They are emptied afterwards, so a second Release finds nothing to return.
    for (auto* card : createdTradedResources_) {
        tradedResourcesPool_.Release(*card);
    }
    for (auto* card : createdMissingResources_) {
        missingResourcesPool_.Release(*card);
    }
    createdTradedResources_.clear();
    createdMissingResources_.clear();
}

void AutoTradeOptionView::OnAutoTrade()
{
    // The callback is empty until the first Setup, and a press before that does nothing.
    if (autoTraded_) {
        autoTraded_(tradedOptionResources_);
    }
}

// After cloning, the references still name the nodes of the source row. Without this step a cloned
// row would put its cards under the source's roots and listen to the source's button.
void AutoTradeOptionView::RemapReferences(const platform::ui::CloneMap& map)
{
    tradedResourcesRoot = Remap(tradedResourcesRoot, map);
    missingResourcesRoot = Remap(missingResourcesRoot, map);
    button = Remap(button, map);
}

std::unique_ptr<Node> UIAutoTradePopupView::BuildTemplate(UIAnimationProvider& animations)
{
    using Id = AutoTradePopupWidget;
    constexpr float left = widgets::PopupInset + 40;
    auto root = std::make_unique<Node>();
    const float top = -widgets::PopupHeader;
    // The options area is 3 * 156 + 2 * 20 = 508 units high, which holds three offer rows with two
    // gaps. The text for no offers takes the place of the first row, and SetupView decides whether
    // it shows. The parking node is inactive, so whatever is parked under it stays hidden.
    const auto spec =
        widgets::PopupFrame<Id>(
            "UIAutoTradePopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
            {widgets::Caption("HandCaption", Id::HandCaption, Place::TopLeft({left, top}, {900, 40})),
             W{.name = "Hand",
               .id = Id::Hand,
               .place = Place::TopLeft({left, top - 48}, {1000, HandCard.y}),
               .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
             widgets::Caption("MissingCaption", Id::MissingCaption, Place::TopLeft({left + 1080, top}, {420, 40})),
             W{.name = "Missing",
               .id = Id::Missing,
               .place = Place::TopLeft({left + 1080, top - 48}, {420, HandCard.y}),
               .setup = widgets::Row(Gap, platform::ui::Alignment::MiddleLeft)},
             widgets::Caption("OptionsCaption", Id::OptionsCaption, Place::TopLeft({left, top - 208}, {1480, 40})),
             W{.name = "Options",
               .id = Id::Options,
               .place = Place::TopLeft({left, top - 256}, {RowSize.x, 3 * RowSize.y + 2 * 20}),
               .setup =
                   [](Node& node) {
                       auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
                       // Must equal the gap counted in the height of the options area above.
                       column.spacing = 20;
                       column.childAlignment = platform::ui::Alignment::UpperCenter;
                   }},
             W{.name = "NoOptions",
               .id = Id::NoOptions,
               .place = Place::TopLeft({left, top - 256}, {RowSize.x, RowSize.y}),
               .setup = widgets::Label({}, look::BodySize, false, platform::ui::Alignment::MiddleCenter,
                                       look::Text.WithAlpha(0.7f))},
             W{.name = "Parking", .id = Id::Parking, .place = Place::Sized({1, 1}), .active = false}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIAutoTradePopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIAutoTradePopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = AutoTradePopupWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("auto_trade_title"));
    parts.Get<platform::ui::Text>(Id::HandCaption).SetText(GameText("auto_trade_hand"));
    parts.Get<platform::ui::Text>(Id::MissingCaption).SetText(GameText("auto_trade_missing"));
    parts.Get<platform::ui::Text>(Id::OptionsCaption).SetText(GameText("auto_trade_offers"));
    parts.Get<platform::ui::Text>(Id::NoOptions).SetText(GameText("auto_trade_no_offer"));
    // Cleared first so that a repeated call does not leave two subscriptions on the close button.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
}

const AutoTradeResourceModel* UIAutoTradePopupView::Find(const contract::Guid& id) const
{
    for (const auto& model : viewResources_) {
        if (model.Id == id) {
            return &model;
        }
    }
    return nullptr;
}

void UIAutoTradePopupView::Initialize(const AutoTradeResourceTable& resources)
{
    using Id = AutoTradePopupWidget;
    const auto& parts = Parts();
    // The table is copied because SetupView looks up pictures in it at each later showing.
    viewResources_ = resources;
    // Holds the large hand card at first; it is replaced by the smaller row card once the hand
    // slots have been cloned.
    cardTemplate_ = BuildTradeSlotTemplate(TradeSlotKind::Hand, HandCard);
    rowTemplate_ = BuildRowTemplate();
    Node& hand = parts.Node(Id::Hand);
    resources_.clear();
    // There is one permanent slot per table entry, in table order, starting at zero. Later
    // showings change just the counters of these slots.
    for (const auto& model : viewResources_) {
        Node& node = hand.AddChild(cardTemplate_->Clone());
        node.SetActive(true);
        auto* slot = node.GetComponent<UIHandTradingCardHolder>();
        slot->SetPassive();
        ShowCountedCard(*slot, hand, &model, 0);
        resources_.emplace_back(model.Id, slot);
    }
    auto rowCard = BuildTradeSlotTemplate(TradeSlotKind::Hand, RowCard);
    // The hand slots are clones of their own, so the large template can go. The swap must come
    // before the pools are set up, because they and the row callback below read cardTemplate_.
    cardTemplate_ = std::move(rowCard);
    Node& parking = parts.Node(Id::Parking);
    missingResourcesPool_.Initialize(*cardTemplate_, parking, [](UIHandTradingCardHolder& slot) { slot.SetPassive(); });
    // Prepares a row of the pool: Init gives it its card pools and its press subscription, and the
    // row is then registered with the popup's look and animations as a button.
    autoTradeViewPool_.Initialize(*rowTemplate_, parking, [this, &parking](AutoTradeOptionView& row) {
        row.Init(*cardTemplate_, parking);
        Look().animationButtons.push_back(row.Owner().Ref());
        Animations().SetupButton(row.Owner());
    });
}

void UIAutoTradePopupView::SetupView(const AutoTradePossibilities& possibilities,
                                     std::function<void(const ResourceList&)> pickTradeOption, const ResourceList& hand)
{
    using Id = AutoTradePopupWidget;
    const auto& parts = Parts();
    Node& options = parts.Node(Id::Options);
    // Rows are appended to createdAutoTradeViews_, so the previous showing must have been released
    // first. Each row receives its own copy of the callback and the same list of missing cards.
    for (const auto& option : possibilities.TradeOptions) {
        auto& row = autoTradeViewPool_.Get();
        row.Owner().SetParent(options, false);
        row.Owner().SetAsLastSibling();
        row.Setup(option, possibilities.MissingResources, pickTradeOption, viewResources_);
        createdAutoTradeViews_.push_back(&row);
    }
    parts.Node(Id::NoOptions).SetActive(possibilities.TradeOptions.empty());
    Node& missing = parts.Node(Id::Missing);
    for (const auto& entry : possibilities.MissingResources) {
        auto& card = missingResourcesPool_.Get();
        ShowCountedCard(card, missing, Find(entry.ResourceId), entry.Amount);
        createdMissingCards_.push_back(&card);
    }
    for (const auto& [id, slot] : resources_) {
        // A resource that the hand does not list shows 0, so an empty hand sets the whole row to
        // zero. Amounts are assigned and not added up: entries of 2 and then 3 for one id would
        // show 3.
        std::int32_t amount = 0;
        for (const auto& entry : hand) {
            if (entry.ResourceId == id) {
                amount = entry.Amount;
            }
        }
        slot->SetCounter(amount);
    }
}

void UIAutoTradePopupView::ReleaseView()
{
    for (auto* row : createdAutoTradeViews_) {
        // The row gives back its cards before it returns to the pool itself, so a parked row holds
        // none and is ready for its next Setup.
        row->Release();
        autoTradeViewPool_.Release(*row);
    }
    createdAutoTradeViews_.clear();
    for (auto* card : createdMissingCards_) {
        missingResourcesPool_.Release(*card);
    }
    createdMissingCards_.clear();
}

UIHandTradingCardHolder* UIAutoTradePopupView::HandSlot(const contract::Guid& id) const
{
    for (const auto& [resourceId, slot] : resources_) {
        if (resourceId == id) {
            return slot;
        }
    }
    return nullptr;
}

} // namespace gui

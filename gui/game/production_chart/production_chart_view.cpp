/*
 * Builds the chart popup in code and fills it with rows. BuildTemplate makes the frame, the
 * captions and an empty column; the Initialize without arguments writes the texts and connects the
 * close button, and the overload taking tiles adds one row per model. A row reaches its pictures
 * and cards through node references, which have to be remapped whenever the row is cloned.
 * Captions and cards share the same column constants, so a column moves as a whole.
 */
#include "gui/game/production_chart/production_chart_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/game/game_text.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<ProductionChartWidget>;

namespace {

constexpr float RowHeight = 116;
constexpr float RowGap = 12;
constexpr int MaxRows = 6;
constexpr Vec2 Card{76, 106};
// The height adds up the header, 56 for the captions, six rows of 116 with five gaps of 12 (756
// together) and a margin of 40. Initialize does not limit the number of rows, so a longer chart
// needs a larger MaxRows.
constexpr Vec2 PanelSize{1160, widgets::PopupHeader + 56 + MaxRows* RowHeight + (MaxRows - 1) * RowGap + 40};
constexpr float Left = 80;
constexpr float VillageX = 320;
constexpr float CityX = 640;

// Anchor and pivot both sit at the middle of the left edge, so the position is measured from there
// and a y of 0 centres the node vertically. A card 106 high in a row of 116 thus keeps 5 above and
// below.
Node& Placed(Node& parent, const char* name, Vec2 topLeft, Vec2 size)
{
    Node& node = parent.CreateChild(name);
    node.SetAnchors({0, 0.5f}, {0, 0.5f});
    node.EditTransform().pivot = {0, 0.5f};
    node.SetAnchoredPosition(topLeft);
    node.SetSize(size);
    return node;
}

Node& Picture(Node& parent, const char* name, Vec2 position, Vec2 size)
{
    Node& node = Placed(parent, name, position, size);
    node.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    return node;
}

// Face and cover both stretch over the whole card, and the UICardView finds them through the two
// references set at the end. The returned node is the one ShowCard later switches on or off.
Node& CardView(Node& parent, const char* name, float x)
{
    Node& node = Placed(parent, name, {x, 0}, Card);
    auto& view = node.AddComponent<UICardView>();
    Node& face = node.CreateChild("Face");
    face.Stretch();
    face.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    Node& cover = node.CreateChild("Cover");
    cover.Stretch();
    cover.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    view.icon = face.Ref();
    view.cover = cover.Ref();
    return node;
}

// A row of either kind, built in code: the tile, the village card, two city cards, and for a random tile the two
// pictures beside the village card and after the city cards.
UITileProductionView& BuildRow(Node& parent, bool random)
{
    Node& row = parent.CreateChild(random ? "RandomTile" : "Tile");
    // The row is 1160 - 2 * 80 = 1000 wide and starts at Left inside the panel. That is why the
    // card positions below subtract Left from the panel's column positions: the village card lands
    // at 320 - 80 = 240, under its caption.
    row.SetSize({PanelSize.x - 2 * Left, RowHeight});
    row.AddComponent<platform::ui::Image>(look::Control.WithAlpha(0.6f), look::ButtonRadius).raycastTarget = false;
    UITileProductionView* view =
        random ? &row.AddComponent<UITileRandomProductionView>() : &row.AddComponent<UITileProductionView>();
    view->tileImage = Picture(row, "TileImage", {24, 0}, {100, 100}).Ref();
    view->villageProduction = CardView(row, "Village", VillageX - Left).Ref();
    view->cityProduction1 = CardView(row, "City1", CityX - Left).Ref();
    view->cityProduction2 = CardView(row, "City2", CityX - Left + Card.x + 16).Ref();
    // Only the random kind has these two references. With a step of 76 + 16 = 92, the extra
    // village picture stands at 332, and the city places run 560, 652 and 744.
    if (auto* randomView = dynamic_cast<UITileRandomProductionView*>(view)) {
        randomView->villageProduction2Image = Picture(row, "Village2", {VillageX - Left + Card.x + 16, 0}, Card).Ref();
        randomView->cityProduction3Image = Picture(row, "City3", {CityX - Left + 2 * (Card.x + 16), 0}, Card).Ref();
    }
    return *view;
}

} // namespace

void UITileProductionView::ShowCard(const platform::ui::NodeRef& card, platform::ui::SpriteId icon,
                                    platform::ui::SpriteId cover)
{
    Node* node = card.Get();
    if (node == nullptr) {
        return;
    }
    // Set in both directions, so a row given a new model also brings back a card that an earlier
    // model had hidden. A hidden card keeps its old sprites until it is shown again.
    node->SetActive(icon != platform::ui::NoSprite);
    if (auto* view = node->GetComponent<UICardView>(); view != nullptr && icon != platform::ui::NoSprite) {
        view->SetSprite(icon);
        view->SetCover(cover);
    }
}

void UITileProductionView::Setup(const ProductionChartTileModel& model)
{
    if (auto* image = tileImage.Get() ? tileImage.Get()->GetComponent<platform::ui::Image>() : nullptr) {
        image->SetSprite(model.TileSprite);
    }
    ShowCard(villageProduction, model.VillageIcon, model.VillageCover);
    ShowCard(cityProduction1, model.SityIcon1, model.SityCover1);
    ShowCard(cityProduction2, model.SityIcon2, model.SityCover2);
}

// Without this a cloned row would go on changing the pictures and cards of the row it was copied
// from.
void UITileProductionView::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto* ref : {&tileImage, &villageProduction, &cityProduction1, &cityProduction2}) {
        *ref = Remap(*ref, map);
    }
}

void UITileRandomProductionView::Setup(const ProductionChartTileModel& model)
{
    UITileProductionView::Setup(model);
    // The extra pictures have no sprites of their own in the model: they repeat the village icon
    // and the first city icon.
    for (const auto& [ref, sprite] :
         {std::pair{&villageProduction2Image, model.VillageIcon}, std::pair{&cityProduction3Image, model.SityIcon1}}) {
        if (Node* node = ref->Get()) {
            node->SetActive(true);
            node->GetComponent<platform::ui::Image>()->SetSprite(sprite);
        }
    }
}

void UITileRandomProductionView::RemapReferences(const platform::ui::CloneMap& map)
{
    // The base call covers the four shared references, so only the two added here are left to
    // remap. A new reference in either class must join its own list.
    UITileProductionView::RemapReferences(map);
    villageProduction2Image = Remap(villageProduction2Image, map);
    cityProduction3Image = Remap(cityProduction3Image, map);
}

std::unique_ptr<Node> UIProductionChartView::BuildTemplate(UIAnimationProvider& animations)
{
    using Id = ProductionChartWidget;
    auto root = std::make_unique<Node>();
    // Vertical offsets grow downwards as negative numbers. The captions start right below the
    // header, and the list begins 56 lower, which leaves 8 under captions 48 high.
    constexpr float top = -widgets::PopupHeader;
    const auto spec = widgets::PopupFrame<Id>(
        "UIProductionChartView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {widgets::Caption("TileCaption", Id::TileCaption, Place::TopLeft({Left + 24, top}, {220, 48})),
         widgets::Caption("VillageCaption", Id::VillageCaption, Place::TopLeft({VillageX, top}, {300, 48})),
         widgets::Caption("CityCaption", Id::CityCaption, Place::TopLeft({CityX, top}, {400, 48})),
         W{.name = "Tiles",
           .id = Id::Tiles,
           .place =
               Place::TopLeft({Left, top - 56}, {PanelSize.x - 2 * Left, MaxRows * RowHeight + (MaxRows - 1) * RowGap}),
           .setup = [](Node& node) {
               auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
               column.spacing = RowGap;
           }}});
    const auto& ids = Build(*root, spec);
    // The view must sit on the root, since Parts() looks for the widget ids on the view's own
    // node.
    auto& view = root->AddComponent<UIProductionChartView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIProductionChartView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = ProductionChartWidget;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(GameText("production_chart_title"));
    parts.Get<platform::ui::Text>(Id::TileCaption).SetText(GameText("production_chart_tile"));
    parts.Get<platform::ui::Text>(Id::VillageCaption).SetText(GameText("production_chart_village"));
    parts.Get<platform::ui::Text>(Id::CityCaption).SetText(GameText("production_chart_city"));
    // Cleared first, so running this again does not leave two subscriptions on the close button.
    clicks_.Clear();
    clicks_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
}

// Call it once: rows are appended and nothing removes earlier ones, so a second call would show
// every tile twice. The models are only read during the call, so a temporary vector will do. The
// column's layout group places the rows, and rows_ merely points at them.
void UIProductionChartView::Initialize(const std::vector<ProductionChartTileModel>& tiles)
{
    Node& root = Parts().Node(ProductionChartWidget::Tiles);
    for (const auto& model : tiles) {
        UITileProductionView& row = BuildRow(root, model.IsRandomTile);
        row.Setup(model);
        rows_.push_back(&row);
    }
}

} // namespace gui

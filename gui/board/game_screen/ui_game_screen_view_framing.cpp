// What the camera frames in the board's free area: the island whole (its land and its ports), and each offer's places
// with the number tokens and ports of the tiles they touch.
#include "gui/board/game_screen/board_free_area.hpp"
#include "gui/board/game_screen/bubble_anchor.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_resource_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"

#include <algorithm>
#include <set>

namespace gui::board {

namespace {

using camera::BoardFraming;
using camera::FramedItem;
using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

// A shown object's rectangle in the content's units, y down from its upper-left corner.
std::optional<Rect> InContent(const Node& node, const Node& content)
{
    // An object hidden itself or through a parent takes up no room in the framing.
    if (!node.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const Rect screen = node.ScreenRect();
    // A rectangle without area is left out too, so that it does not pull the frame towards a bare
    // point.
    if (screen.w <= 0 || screen.h <= 0) {
        return std::nullopt;
    }
    // The screen rectangle already includes the content's present shift and zoom. Taking its
    // corners back through the content's inverse transform removes both, so the same object gives
    // the same rectangle wherever the camera stands.
    const auto& toScreen = content.ToScreen();
    const Vec2 a = toScreen.Inverse({screen.x, screen.y});
    const Vec2 b = toScreen.Inverse({screen.Right(), screen.Bottom()});
    // The smaller coordinate and the absolute difference keep the size positive when the transform
    // flips an axis: corners at y 300 and y 100 give y 100 and height 200.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Null is accepted, so callers can pass a part that a view may lack, such as a number image; a
// hidden or empty object adds nothing either.
void AddObject(const Node* node, const Node& content, std::vector<FramedItem>& items)
{
    if (node == nullptr) {
        return;
    }
    if (const auto rect = InContent(*node, content)) {
        items.push_back({*rect});
    }
}

// A place a finger taps: what it draws and the disc round it, which keeps its size whatever the zoom.
void AddPlace(const Node& node, const Node& content, std::vector<FramedItem>& items, std::vector<Vec2>& centres)
{
    const auto rect = InContent(node, content);
    // Leaving before anything is pushed keeps the centres limited to places that are also framed.
    if (!rect) {
        return;
    }
    items.push_back({*rect});
    centres.push_back(rect->Center());
    if (const auto* area = TouchAreaOf(node); area != nullptr && area->enabled) {
        // The disc's radius on the screen, in the viewport's units.
        const auto* viewport = content.Parent();
        // Dividing by the viewport's scale turns the radius into the viewport's units: 66 at scale
        // 1.5 gives 44. Without a parent, or with a scale of zero or less, the radius is taken as
        // it is.
        const float unit = viewport != nullptr && viewport->ToScreen().scale.x > 0 ? viewport->ToScreen().scale.x : 1;
        const Vec2 centre = rect->Center();
        // Only the centre is in the content's units and moves with the zoom; the rectangle has no
        // size of its own, and the radius is handed over apart.
        items.push_back({Rect{centre.x, centre.y, 0, 0}, area->Radius() / unit});
    }
}

// What of a tile a player reads while choosing: its number token, and the port with its link when it is one.
void AddTileMarks(const UIBaseHexView& hex, const Node& content, std::vector<FramedItem>& items)
{
    if (const auto* land = dynamic_cast<const UIResourceHexView*>(&hex)) {
        AddObject(land->land.numberImage, content, items);
    }
    if (const auto* port = dynamic_cast<const UISeaPortHexView*>(&hex)) {
        if (port->portIcon != nullptr) {
            AddObject(&port->portIcon->Owner(), content, items);
        }
        for (const auto& link : port->links) {
            AddObject(link.link, content, items);
        }
    }
}

// Tiles gather in a set, so one reached from several corners or places counts once.
void AddCornerTiles(const Corner* corner, std::set<contract::Guid>& tiles)
{
    if (corner == nullptr) {
        return;
    }
    for (const auto& [direction, hexId] : corner->AttachedHexes) {
        tiles.insert(hexId);
    }
}

// An edge touches the tiles that both of its end corners share: ends with the tiles {A, B, C} and
// {B, C, D} give {B, C}. An edge with an end missing adds none.
void AddEdgeTiles(const Edge* edge, std::set<contract::Guid>& tiles)
{
    if (edge == nullptr || !edge->Node1 || !edge->Node2) {
        return;
    }
    std::set<contract::Guid> first, second;
    AddCornerTiles(edge->Node1.get(), first);
    AddCornerTiles(edge->Node2.get(), second);
    // The intersection needs both ranges sorted, which the two sets guarantee.
    std::set_intersection(first.begin(), first.end(), second.begin(), second.end(), std::inserter(tiles, tiles.end()));
}

// Tries the model's corner and its edge alike, since whichever coordinate is null adds nothing.
void AddModelTiles(const BuildingModelPtr& model, std::set<contract::Guid>& tiles)
{
    if (model == nullptr) {
        return;
    }
    AddCornerTiles(model->NodeCoordinate.get(), tiles);
    AddEdgeTiles(model->RoadCoordinate.get(), tiles);
}

} // namespace

BoardFraming UIGameScreenView::IslandFraming() const
{
    BoardFraming framing;
    const Node& content = scene_->Content();
    for (const auto* hex : Board().HexViews()) {
        const auto type = hex->HexType();
        // Only these two kinds are framed as whole tiles. A tile of another kind counts just
        // through the marks below, so a port brings in its icon and links but not the sea around
        // them.
        if (type == UIHexViewType::Resource || type == UIHexViewType::Random) {
            AddObject(&hex->Owner(), content, framing.items);
        }
        AddTileMarks(*hex, content, framing.items);
    }
    // The whole island is kept apart from the items because OfferFraming replaces the items and
    // still hands on the whole.
    framing.whole = framing.items;
    return framing;
}

// Borrows the nodes of the views on the board, so an entry is meant for use at once; the list is
// gathered anew for each call.
struct UIGameScreenView::OfferedPlace
{
    const Node* drawn = nullptr;    // what the place shows
    const Node* hit = nullptr;      // what a finger hits: for a road, its area at the edge's middle
    std::set<contract::Guid> tiles; // the tiles it touches
};

std::vector<UIGameScreenView::OfferedPlace> UIGameScreenView::OfferedPlaces() const
{
    std::vector<OfferedPlace> places;
    // Returns the new entry's tile set for the caller to fill, or null for a hidden place. The
    // pointer holds only until the next add, which may move the vector's entries, so each loop
    // fills the set before adding again.
    const auto add = [&](const Node& drawn, const Node* hit = nullptr) -> std::set<contract::Guid>* {
        if (!drawn.ActiveInHierarchy()) {
            return nullptr;
        }
        // A place without a separate hit area is hit where it is drawn.
        places.push_back({&drawn, hit != nullptr ? hit : &drawn, {}});
        return &places.back().tiles;
    };
    const auto& board = Board();
    for (const auto* preview : board.PreviewBuildingViews()) {
        if (auto* tiles = add(preview->Owner())) {
            AddModelTiles(preview->BuildingModel(), *tiles);
        }
    }
    for (const auto* views : {&board.RoadPreviews(), &board.BridgePreviews()}) {
        for (const auto* preview : *views) {
            if (auto* tiles = add(preview->Owner(), preview->hitArea)) {
                AddEdgeTiles(preview->Coordinates().get(), *tiles);
            }
        }
    }
    if (heatmap_ != nullptr) {
        for (const auto* point : heatmap_->Points()) {
            if (auto* tiles = add(point->Owner())) {
                // A point without a node model still counts as a place; it just brings no tiles.
                AddCornerTiles(point->NodeModel() ? point->NodeModel()->NodeCoordinate.get() : nullptr, *tiles);
            }
        }
    }
    // A preview standing on a tile touches that one tile, so its id goes in directly without a
    // look at corners.
    const auto addTilePreviews = [&](const auto& previews) {
        for (const auto* preview : previews) {
            if (auto* tiles = add(preview->Owner())) {
                tiles->insert(preview->HexId());
            }
        }
    };
    addTilePreviews(board.RaidPreviews());
    addTilePreviews(board.UnraidPreviews());
    addTilePreviews(Merchant().Previews());
    return places;
}

BoardFraming UIGameScreenView::OfferFraming() const
{
    // Starts from the island for the sake of its whole, then drops its items to make room for the
    // offer's.
    BoardFraming framing = IslandFraming();
    framing.items.clear();
    const Node& content = scene_->Content();
    std::vector<Vec2> centres;
    std::set<contract::Guid> tiles;
    for (const auto& place : OfferedPlaces()) {
        // The hit node is what matters here, as both the disc and the distances between centres
        // concern the finger.
        AddPlace(*place.hit, content, framing.items, centres);
        tiles.insert(place.tiles.begin(), place.tiles.end());
    }
    for (const auto& id : tiles) {
        if (const auto* hex = Board().GetHexById(id)) {
            AddTileMarks(*hex, content, framing.items);
        }
    }
    // Two previews of one corner (a village and a city offered together) are one place to a finger.
    float closest = -1;
    // Compares each pair once. The distances are in the content's units, so the present zoom does
    // not change them.
    for (std::size_t i = 0; i < centres.size(); ++i) {
        for (std::size_t j = i + 1; j < centres.size(); ++j) {
            const float d = (centres[i] - centres[j]).Length();
            // A negative closest means no pair has been found yet; pairs at most one unit apart
            // are passed over as the same place.
            if (d > 1 && (closest < 0 || d < closest)) {
                closest = d;
            }
        }
    }
    // With fewer than two separate places there is no distance to keep, and atLeast stays as the
    // framing set it.
    if (closest > 0) {
        // The scale at which the closest pair stands one touch size apart: places 40 units apart
        // need twice the scale of places 80 apart.
        framing.atLeast = TouchArea::TouchSize / closest;
    }
    return framing;
}

// Takes the drawn nodes, not the hit areas: the bubble should leave visible what the place shows.
std::vector<platform::ui::NodeRef> UIGameScreenView::BubbleAvoids() const
{
    std::vector<platform::ui::NodeRef> avoid;
    for (const auto& place : OfferedPlaces()) {
        avoid.push_back(place.drawn->Ref());
    }
    return avoid;
}

// Number tokens and port icons of the whole board, not just of the offered tiles. Unlike
// AddTileMarks, it leaves out the port links and does not ask whether a node is shown.
std::vector<platform::ui::NodeRef> UIGameScreenView::BoardMarks() const
{
    std::vector<platform::ui::NodeRef> marks;
    for (const auto* hex : Board().HexViews()) {
        if (const auto* land = dynamic_cast<const UIResourceHexView*>(hex); land && land->land.numberImage) {
            marks.push_back(land->land.numberImage->Ref());
        }
        if (const auto* port = dynamic_cast<const UISeaPortHexView*>(hex); port != nullptr && port->portIcon) {
            marks.push_back(port->portIcon->Owner().Ref());
        }
    }
    return marks;
}

// The list is gathered at the time of the call, so places offered later are avoided only after
// another call. A bubble without an anchor is left alone.
void UIGameScreenView::KeepBubbleClear(Node& bubble, bool ofMarks)
{
    if (auto* anchor = bubble.GetComponent<BubbleAnchor>()) {
        auto avoid = BubbleAvoids();
        if (ofMarks) {
            auto marks = BoardMarks();
            avoid.insert(avoid.end(), marks.begin(), marks.end());
        }
        anchor->Avoid(std::move(avoid));
    }
}

void UIGameScreenView::MeasureFreeArea(std::function<void()> then)
{
    // The free area best for the island's shape, which every framing shows or lies within.
    const auto aspect = [this] {
        // The zeros mean nothing until any is set: the first item replaces them. Otherwise an
        // island from x 300 to 500 would be measured from 0 to 500.
        float low = 0, high = 0, top = 0, bottom = 0;
        bool any = false;
        for (const auto& item : IslandFraming().items) {
            low = any ? std::min(low, item.rect.x) : item.rect.x;
            high = any ? std::max(high, item.rect.Right()) : item.rect.Right();
            top = any ? std::min(top, item.rect.y) : item.rect.y;
            bottom = any ? std::max(bottom, item.rect.Bottom()) : item.rect.Bottom();
            any = true;
        }
        // Width over height, so 900 by 600 gives 1.5. With no items, or with no height to divide
        // by, the shape counts as square.
        return any && bottom > top ? (high - low) / (bottom - top) : 1.0f;
    };
    // The shape goes over as a function, so the island is measured when the free area asks for it.
    // The FreeArea part has to carry a BoardFreeArea.
    Part(GameScreenWidget::FreeArea).GetComponent<BoardFreeArea>()->Measure(aspect, std::move(then));
}

// There is one slot for the refit, so a new one replaces the last.
void UIGameScreenView::SetFreeAreaRefit(std::function<void()> refit)
{
    Part(GameScreenWidget::FreeArea).GetComponent<BoardFreeArea>()->refit = std::move(refit);
}

} // namespace gui::board

/*
 * Builds a fixed UI scene as a tree of nodes under the canvas root and returns a TestScene with
 * bare pointers into that tree. The backdrop, the board and the panel are created in that order.
 * The button's handler and the link recorder write their clicks back into the TestScene, so it has
 * to stay alive while they can run. Row and Label give the panel its regular shape: rows with a
 * preferred height that the layout group stacks, and text stretched over them.
 */
#include "platform/viewer/test_scene.hpp"

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

#include <string>

namespace platform::viewer {

using namespace platform::ui;

namespace {

const Color Sea1 = Color::FromRgb(0x1f4e79);
const Color Sea2 = Color::FromRgb(0x2e75b6);
const Color PanelColor = Color::FromRgb(0x1b1f2a, 0.92f);
const Color Accent = Color::FromRgb(0xf2b705);
const Color Refuse = Color::FromRgb(0xc0392b);
const Color TextColor = Color::FromRgb(0xf2f2f2);
const Color Field = Color::FromRgb(0x0f131c);
const Color Control = Color::FromRgb(0x2a3040);

// The sea: a vertical gradient through the vertex colours of the background.
class SeaGradient final : public Cloneable<SeaGradient, MeshEffect>
{
  public:
    void ModifyMesh(std::span<render::Vertex> vertices, const Rect& rect) const override
    {
        for (auto& v : vertices) {
            // The result is multiplied in, so the white image of the backdrop takes the gradient
            // unchanged. With rect.y 0 and height 1000, a vertex at y 1000 gets t = 1 and Sea1,
            // one at y 0 gets Sea2; a rect without height gives t = 0 instead of a division by
            // zero.
            const float t = rect.h > 0 ? (v.position.y - rect.y) / rect.h : 0; // 0 at the bottom
            v.color = v.color * Lerp(Sea2, Sea1, t);
        }
    }
};

// Records the target of a clicked link in a vector it does not own. The vector must outlive the
// component, and the component must sit on the node that holds the Text, since the click looks for
// the Text through Owner().
class LinkRecorder final : public Cloneable<LinkRecorder>, public IPointerClickHandler
{
  public:
    explicit LinkRecorder(std::vector<std::string>& opened) : opened_(&opened) {}
    void OnPointerClick(PointerEventData& data) override
    {
        if (auto link = Owner().GetComponent<Text>()->FindLinkAt(data.position)) {
            opened_->push_back(*link);
        }
    }

  private:
    std::vector<std::string>* opened_;
};

Node& Row(Node& parent, const char* name, float height)
{
    Node& n = parent.CreateChild(name);
    n.AddComponent<LayoutElement>().preferredHeight = height;
    return n;
}

// The inset goes in as both the first and the third Stretch argument, so the right-aligned arrow
// of the drop-down uses it as well as the left-aligned labels.
Text& Label(Node& parent, const char* name, std::string text, FontSpec font, Color color, Alignment alignment,
            float insetLeft = 0)
{
    Node& n = parent.CreateChild(name);
    n.Stretch(insetLeft, 0, insetLeft, 0);
    auto& t = n.AddComponent<Text>(std::move(text), font, color);
    t.SetAlignment(alignment);
    return t;
}

// Picked with index % 7, so the number of entries and that 7 must change together. The board is
// also 7 columns wide, hence index % 7 equals the column: tile 9, in row 1 and column 2, takes
// entry 2 like tile 2 in row 0.
const Color Terrains[] = {
    Color::FromRgb(0x2e7d32), Color::FromRgb(0xf9a825), Color::FromRgb(0xc1440e), Color::FromRgb(0x78909c),
    Color::FromRgb(0x9ccc65), Color::FromRgb(0xffd54f), Color::FromRgb(0x8d6e63),
};

Color Darker(Color c)
{
    return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
}

void BuildBoard(Node& root, TestScene& scene)
{
    Node& board = root.CreateChild("Board");
    board.Stretch();
    auto& camera = board.AddComponent<WorldView>();
    Node& world = board.CreateChild("World");
    world.SetSize({1000, 800});
    camera.content = world.Ref();
    // Grid units to canvas units: a hex of radius 10 grid units fills a 120 square.
    constexpr float k = HexSize / 20.0f;
    int index = 0;
    for (int row = 0; row < BoardRows; ++row) {
        for (int col = 0; col < BoardColumns; ++col, ++index) {
            // Columns lie 17.32 grid units apart, the width of a pointy hexagon of radius 10, and
            // even rows shift right by half of that. With k = 6, column 1 of row 0 starts at
            // (17.32 + 8.66) * 6 = 155.9.
            const float px = (17.320509f * static_cast<float>(col) + (row % 2 == 0 ? 8.6602545f : 0.0f)) * k;
            const float py = 15.0f * static_cast<float>(row) * k;
            Node& tile = world.CreateChild("Hex " + std::to_string(col) + "," + std::to_string(row));
            tile.SetAnchors({0, 1}, {0, 1});
            tile.EditTransform().pivot = {0, 1};
            tile.SetAnchoredPosition({px, -py});
            tile.SetSize({HexSize, HexSize});
            auto& hex = tile.AddComponent<PolygonGraphic>();
            hex.points = PolygonGraphic::PointyHexagon();
            hex.fill = Terrains[index % 7];
            hex.edge = Darker(hex.fill);
            hex.edgeWidth = 4;
            if (index % 3 == 1) {
                // Every third tile, from index 1 on, gets a number from 2 to 12: index 4 gives 2 +
                // 4 = 6, index 13 gives 2 + 2 = 4.
                const int number = 2 + index % 11;
                Node& badge = tile.CreateChild("Number");
                badge.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                badge.SetSize({56, 56});
                badge.AddComponent<Image>(Color::FromRgb(0xf2f2f2), 28.0f);
                auto& t =
                    Label(badge, "Text", std::to_string(number), FontSpec{28, true},
                          number == 6 || number == 8 ? Refuse : Color::FromRgb(0x1b1f2a), Alignment::MiddleCenter);
                t.SetWrap(false);
            }
            // The three vectors grow together: entry row * BoardColumns + col describes the same
            // tile in each. Centres keep y pointing down, so the first tile, at px 52, is stored
            // as about (112, 60).
            scene.tiles.push_back(&tile);
            scene.tileCentres.push_back({px + HexSize * 0.5f, py + HexSize * 0.5f});
            scene.tileColors.push_back(hex.fill);
        }
    }
    // Show the grid to the right of the panel, slightly enlarged.
    camera.SetZoom(1.1f);
    camera.SetCenter({250, 330});
    scene.board = &board;
    scene.camera = &camera;
}

} // namespace

std::unique_ptr<TestScene> BuildTestScene(Canvas& canvas, assets::SpriteCatalog& sprites)
{
    // Made on the heap first because the click handler and LinkRecorder keep addresses inside it;
    // returning the unique_ptr moves only the pointer.
    auto owned = std::make_unique<TestScene>();
    TestScene& scene = *owned;
    Node& root = canvas.Root();

    Node& sea = root.CreateChild("Sea");
    sea.Stretch();
    // White leaves the gradient's colours as they are, and without raycastTarget the backdrop
    // takes no pointer hits.
    sea.AddComponent<Image>(Color{1, 1, 1, 1}).raycastTarget = false;
    sea.AddComponent<SeaGradient>();

    BuildBoard(root, scene);

    Node& panel = root.CreateChild("Panel");
    panel.SetAnchors({0, 1}, {0, 1});
    panel.EditTransform().pivot = {0, 1};
    panel.SetAnchoredPosition({40, -40});
    panel.SetSize({640, 1000});
    panel.AddComponent<Image>(PanelColor, 16.0f);
    auto& layout = panel.AddComponent<VerticalLayoutGroup>();
    // The seven rows take 810 units, their six gaps 120 and the padding 64: 994 of the panel's
    // 1000, so a further row needs a taller panel.
    layout.padding = {32, 32, 32, 32};
    layout.spacing = 20;
    layout.controlChildWidth = layout.forceExpandWidth = true;
    layout.controlChildHeight = true;
    scene.panel = &panel;

    Node& title = Row(panel, "Title", 48);
    Label(title, "Text", "Brimholt", FontSpec{36, true}, TextColor, Alignment::MiddleLeft);
    scene.title = title.Find("Text");

    Node& button = Row(panel, "Button", 88);
    button.AddComponent<Image>(Accent, 12.0f);
    auto& b = button.AddComponent<Button>();
    b.targetGraphic = button.Ref();
    scene.subscriptions.Add(b.OnClick().Subscribe([&scene] { ++scene.clicks; }));
    Label(button, "Label", "Confirm", FontSpec{28, true}, Color::FromRgb(0x1b1f2a), Alignment::MiddleCenter);
    scene.button = &button;
    scene.buttonLabel = button.Find("Label");

    Node& toggleRow = Row(panel, "Toggle", 88);
    toggleRow.AddComponent<Image>(Color{0, 0, 0, 0});
    auto& toggle = toggleRow.AddComponent<Toggle>();
    Node& box = toggleRow.CreateChild("Box");
    box.SetAnchors({0, 0.5f}, {0, 0.5f});
    box.EditTransform().pivot = {0, 0.5f};
    box.SetSize({88, 88});
    box.AddComponent<Image>(Control, 8.0f);
    Node& check = box.CreateChild("Check");
    check.Stretch(12, 12, 12, 12);
    check.AddComponent<Image>(sprites.Register("ui/check.svg"), Color{1, 1, 1, 1});
    toggle.targetGraphic = box.Ref();
    toggle.graphic = check.Ref();
    toggle.SetIsOn(true, false);
    // The inset of 112 is the box's 88 plus a gap of 24.
    Label(toggleRow, "Label", "Sound", FontSpec{28, false}, TextColor, Alignment::MiddleLeft, 112);
    scene.toggle = &toggleRow;
    scene.toggleCheck = &check;

    Node& dropdownRow = Row(panel, "Dropdown", 88);
    dropdownRow.AddComponent<Image>(Control, 8.0f);
    auto& dropdown = dropdownRow.AddComponent<Dropdown>();
    dropdown.targetGraphic = dropdownRow.Ref();
    Text& caption = Label(dropdownRow, "Caption", "", FontSpec{28, false}, TextColor, Alignment::MiddleLeft, 24);
    dropdown.captionText = caption.Owner().Ref();
    Label(dropdownRow, "Arrow", "\xE2\x96\xBC", FontSpec{24, false}, Accent, Alignment::MiddleRight, 24);
    dropdown.SetOptions({"Forest", "Field", "Hills", "Mountain", "Pasture"});
    scene.dropdown = &dropdownRow;

    Node& fieldRow = Row(panel, "Field", 88);
    fieldRow.AddComponent<Image>(Field, 8.0f);
    auto& field = fieldRow.AddComponent<InputField>();
    field.targetGraphic = fieldRow.Ref();
    Text& value = Label(fieldRow, "Text", "", FontSpec{28, false}, TextColor, Alignment::MiddleLeft, 24);
    value.SetWrap(false);
    Text& hint = Label(fieldRow, "Placeholder", "Your name", FontSpec{28, false}, TextColor.WithAlpha(0.4f),
                       Alignment::MiddleLeft, 24);
    field.textComponent = value.Owner().Ref();
    field.placeholder = hint.Owner().Ref();
    field.characterLimit = 24;
    field.SetText("Ada");
    scene.field = &fieldRow;
    scene.fieldText = &value.Owner();

    Node& rich = Row(panel, "Rich text", 80);
    Text& richText = Label(rich, "Text",
                           "Read the <b>rules</b> and our <link=\"https://example.org/privacy\"><color=#f2b705>"
                           "privacy policy</color></link> before you play.",
                           FontSpec{28, false}, TextColor, Alignment::UpperLeft);
    // The text must take pointer hits here, or the recorder on the same node would get no clicks.
    richText.raycastTarget = true;
    rich.Find("Text")->AddComponent<LinkRecorder>(scene.openedLinks);
    scene.richText = rich.Find("Text");

    Node& list = Row(panel, "List", 330);
    list.AddComponent<Image>(Field, 8.0f);
    list.AddComponent<Mask>();
    auto& scroll = list.AddComponent<ScrollRect>();
    Node& content = list.CreateChild("Content");
    // The width is the panel's 640 less its padding of 64. The height starts at 0 and comes from
    // fitHeight: 50 rows of 60, 49 gaps of 4 and padding of 16 make 3212, against a window of 330.
    content.SetSize({576, 0});
    auto& rows = content.AddComponent<VerticalLayoutGroup>();
    rows.padding = {8, 8, 8, 8};
    rows.spacing = 4;
    rows.controlChildWidth = rows.forceExpandWidth = true;
    rows.controlChildHeight = true;
    rows.fitHeight = true;
    for (int i = 0; i < ListRows; ++i) {
        Node& item = Row(content, "Item", 60);
        item.AddComponent<Image>(i % 2 == 0 ? Control : Color::FromRgb(0x323a4d), 6.0f);
        auto& ib = item.AddComponent<Button>();
        ib.targetGraphic = item.Ref();
        Label(item, "Label", "Item " + std::to_string(i + 1), FontSpec{22, false}, TextColor, Alignment::MiddleLeft, 16)
            .SetWrap(false);
    }
    scroll.content = content.Ref();
    scene.list = &list;
    scene.listContent = &content;
    return owned;
}

} // namespace platform::viewer

/*
 * Draws the debug console as a node tree and keeps its window in step with the console's visible
 * flag. The key, the corner button and the close button change just that flag; the console then
 * notifies OnVisibility, which shows or hides the window and, on showing, rebuilds the current
 * page from the console's lists. A rebuild drops the row subscriptions, destroys the rows and
 * makes new ones. The window's own buttons keep their subscriptions in a separate list, so they
 * survive every rebuild.
 */
#include "testers/debug_panel/debug_panel.hpp"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "testers/tweak_controller.hpp"

namespace testers {

namespace {

namespace look = gui::look;
namespace widgets = gui::widgets;
using gui::Place;
using platform::console::ConsoleOption;
using platform::console::OptionKind;
using platform::ui::Node;
using W = gui::Widget<DebugPanelWidget>;

// Touch is the side of the square buttons and also the height of the tab strip and of the option
// rows. With Touch at 88 the page starts 2 * 24 + 88 = 136 below the window's top: the strip with
// a margin above and below it. The strip and the page content are both 1040 - 2 * 24 = 992 wide.
constexpr float Touch = look::MinTouchTarget;
constexpr float Margin = 24;
constexpr float WindowWidth = 1040;
constexpr float TabWidth = 300;
constexpr float ValueWidth = 160;
constexpr float ChoiceWidth = 420;
constexpr float HeaderHeight = 56;
constexpr float InfoLineHeight = 48;
// Negative because y grows upwards: the button hangs this far below its anchor, the middle of the
// left edge.
constexpr float CornerButtonDrop = -200;

// Opens and closes the console with its key.
class ConsoleKeyWatcher final : public platform::ui::Cloneable<ConsoleKeyWatcher>
{
  public:
    ConsoleKeyWatcher(std::shared_ptr<const platform::input::InputState> input, std::function<void()> toggle)
        : input_(std::move(input)), toggle_(std::move(toggle))
    {
    }
    void Update(double) override
    {
        // A null input or an empty toggle turns the watcher into a no-op. The watcher sits on the
        // panel's root, which stays active while the window is hidden, so the key can also open a
        // closed console.
        if (input_ && input_->ConsoleKey() && toggle_) {
            toggle_();
        }
    }

  private:
    std::shared_ptr<const platform::input::InputState> input_;
    std::function<void()> toggle_;
};

// Sets just the height; the width comes from the column's vertical layout, which stretches every
// row to the full content width.
Node& RowOf(Node& parent, const std::string& name, float height)
{
    Node& row = parent.CreateChild(name);
    row.AddComponent<platform::ui::LayoutElement>().preferredHeight = height;
    return row;
}

platform::ui::Text& TextIn(Node& node, std::string text, float size, bool bold, platform::ui::Alignment alignment,
                           platform::ui::Color color = look::Text)
{
    auto& label = node.AddComponent<platform::ui::Text>(std::move(text), platform::ui::FontSpec{size, bold}, color);
    label.SetAlignment(alignment);
    // Rows have a fixed preferred height, so a long text has to stay on one line instead of
    // growing downwards out of its row.
    label.SetWrap(false);
    return label;
}

// A cell of a row's horizontal layout with a fixed width (or the rest of the row when flexible).
Node& Cell(Node& row, const std::string& name, float width, bool flexible = false)
{
    Node& cell = row.CreateChild(name);
    auto& element = cell.AddComponent<platform::ui::LayoutElement>();
    element.preferredWidth = width;
    if (flexible) {
        element.flexibleWidth = 1;
    }
    return cell;
}

// StateButton yields a setup function for a widget spec; here it is applied directly to a node
// that already exists. That serves both the row cells and the two tabs, whose nodes come bare from
// the spec. The setup adds the UIButtonWithStates that is dereferenced here, along with the
// "Normal" and "Label" children that Rebuild recolours.
platform::ui::Button& ButtonIn(Node& node, const std::string& label, platform::ui::Color face = look::Control,
                               platform::ui::Color text = look::Text)
{
    widgets::StateButton(face, text, label)(node);
    return *node.GetComponent<gui::UIButtonWithStates>();
}

// Brings a wanted value into the option's range, then into what 32 bits can hold. The sum arrives
// as 64 bits so that a step past the end cannot overflow first: 2147483647 + 1 without a range
// comes back as 2147483647, and 8 + 5 in a range of 0 to 10 comes back as 10. The range's Min must
// not exceed its Max, as std::clamp requires.
std::int32_t Clamp(std::int64_t value, const ConsoleOption& option)
{
    if (option.Range) {
        value = std::clamp<std::int64_t>(value, option.Range->Min, option.Range->Max);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

DebugPanel::DebugPanel(Node& layer, std::shared_ptr<platform::console::DebugConsole> console,
                       std::shared_ptr<const platform::input::InputState> input, Node* cornerLayer)
    : console_(std::move(console))
{
    // Everything hangs under this one node, so destroying it removes the whole panel except a
    // corner button that was moved to another layer.
    Node& root = layer.CreateChild("DebugPanel");
    root_ = root.Ref();
    const W spec{
        .name = "DebugPanel",
        .place = Place::Stretch(),
        .children =
            {
                W{.name = "CornerButton",
                  .id = DebugPanelWidget::CornerButton,
                  // On the left edge below the middle: the screens keep their corners for their own menus, and
                  // the game screen its players row, log and hand there.
                  .place = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Margin, CornerButtonDrop}, {Touch, Touch}},
                  .setup = widgets::GlyphButton("\xE2\x9A\x99")},
                W{.name = "Window",
                  .id = DebugPanelWidget::Window,
                  .place = {{1, 0}, {1, 1}, {1, 0.5f}, {-Margin, 0}, {WindowWidth, -2 * Margin}},
                  .setup = widgets::Panel(),
                  .children = {W{.name = "Tabs",
                                 .place = Place::Top(Touch, Margin, Margin),
                                 .children = {W{.name = "OptionsTab",
                                                .id = DebugPanelWidget::OptionsTab,
                                                .place = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {TabWidth, Touch}}},
                                              W{.name = "InfoTab",
                                                .id = DebugPanelWidget::InfoTab,
                                                .place = {{0, 0.5f},
                                                          {0, 0.5f},
                                                          {0, 0.5f},
                                                          {TabWidth + 16, 0},
                                                          {TabWidth, Touch}}},
                                              W{.name = "Close",
                                                .id = DebugPanelWidget::CloseButton,
                                                .place = {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {}, {Touch, Touch}},
                                                .setup =
                                                    widgets::GlyphButton("\xC3\x97")}}},
                               W{
                                   .name = "Page",
                                   .id = DebugPanelWidget::Page,
                                   .place = Place::Stretch(Margin, 2 * Margin + Touch, Margin, Margin),
                                   .setup =
                                       [](Node& node) {
                                           node.AddComponent<platform::ui::Image>(look::Control.WithAlpha(0.5f), 8.0f);
                                           // Cuts off the rows that scroll beyond the page's
                                           // frame.
                                           node.AddComponent<platform::ui::Mask>();
                                           node.AddComponent<platform::ui::ScrollRect>();
                                       },
                                   .children = {W{.name = "Content",
                                                  .id = DebugPanelWidget::PageContent,
                                                  .place = {{0, 1}, {0, 1}, {0, 1}, {}, {WindowWidth - 2 * Margin, 0}},
                                                  .setup =
                                                      [](Node& node) {
                                                          auto& rows =
                                                              node.AddComponent<platform::ui::VerticalLayoutGroup>();
                                                          rows.padding = {16, 16, 16, 16};
                                                          rows.spacing = 8;
                                                          // Rows get their width from the column and their
                                                          // height from their own LayoutElement, so RowOf has
                                                          // to set a preferred height.
                                                          rows.controlChildWidth = rows.forceExpandWidth = true;
                                                          rows.controlChildHeight = true;
                                                          // The content is placed with height 0 and grows with
                                                          // its rows; the scroll area takes its extent from
                                                          // that height.
                                                          rows.fitHeight = true;
                                                      }}}}},
                  .active = false}}};
    auto& parts = gui::Build(root, spec);
    // Linked after Build because the page and its content are separate nodes of the spec and both
    // must exist first.
    parts.Get<platform::ui::ScrollRect>(DebugPanelWidget::Page).content =
        parts.Node(DebugPanelWidget::PageContent).Ref();
    if (cornerLayer != nullptr && cornerLayer != &layer) {
        // Under everything shown later in its layer: each popup opened there covers it.
        Node& corner = parts.Node(DebugPanelWidget::CornerButton);
        corner.SetParent(*cornerLayer, false);
        corner.SetAsFirstSibling();
        // Remembered only when the button has left the root's tree, since the destructor must then
        // destroy it separately. Lookup by widget id still finds it after the move, as the
        // subscription to its click below shows.
        corner_ = corner.Ref();
    }

    // Flips the console's flag and leaves the window alone. The window follows through
    // OnVisibilityChanged, so code elsewhere that shows or hides the console moves it in the same
    // way.
    auto toggle = [this] { console_->SetVisible(!console_->IsVisible()); };
    root.AddComponent<ConsoleKeyWatcher>(std::move(input), toggle);
    frame_.Add(parts.Get<platform::ui::Button>(DebugPanelWidget::CornerButton).OnClick().Subscribe(toggle));
    frame_.Add(parts.Get<platform::ui::Button>(DebugPanelWidget::CloseButton).OnClick().Subscribe([this] {
        console_->SetVisible(false);
    }));
    // The tabs must be turned into buttons before the first Rebuild, which looks up their "Normal"
    // and "Label" children without a null check.
    frame_.Add(ButtonIn(parts.Node(DebugPanelWidget::OptionsTab), "Options").OnClick().Subscribe([this] {
        ShowPage(DebugPanelPage::Options);
    }));
    frame_.Add(ButtonIn(parts.Node(DebugPanelWidget::InfoTab), "Information").OnClick().Subscribe([this] {
        ShowPage(DebugPanelPage::Information);
    }));
    visibility_ = console_->OnVisibilityChanged([this](bool visible) { OnVisibility(visible); });
    // The spec creates the window inactive, and a console that is already visible sends no change
    // for it, so the present state is applied once by hand.
    OnVisibility(console_->IsVisible());
}

// Subscriptions go first, so that no click can reach a panel whose nodes are being destroyed. Both
// node references are checked because a layer may have gone earlier and taken its node along;
// corner_ is also null when the button stayed under the root.
DebugPanel::~DebugPanel()
{
    controls_.Clear();
    frame_.Clear();
    if (Node* corner = corner_.Get()) {
        corner->Destroy();
    }
    if (Node* root = root_.Get()) {
        root->Destroy();
    }
}

const gui::WidgetIds<DebugPanelWidget>& DebugPanel::Parts() const
{
    // Needs a living root: Root() dereferences the reference unchecked, which is why OnVisibility
    // tests it before coming here.
    return *Root().GetComponent<gui::WidgetIds<DebugPanelWidget>>();
}

void DebugPanel::ShowPage(DebugPanelPage page)
{
    // The page is kept while the console is closed, so it reopens on the tab last chosen.
    page_ = page;
    Rebuild();
}

void DebugPanel::OnVisibility(bool visible)
{
    // The console is shared and may outlive the nodes; a change reported after the root has gone
    // is ignored.
    if (root_.Get() == nullptr) {
        return;
    }
    Parts().Node(DebugPanelWidget::Window).SetActive(visible);
    if (visible) {
        Rebuild();
    }
}

// Called from tab clicks as well as on opening. It clears controls_ but not frame_, so the
// subscription of the tab being clicked is not dropped in the middle of its own call.
void DebugPanel::Rebuild()
{
    const auto& parts = Parts();
    // Must come before the nodes are destroyed: the handlers of number rows hold a reference to
    // the text in their row.
    controls_.Clear();
    Node& content = parts.Node(DebugPanelWidget::PageContent);
    // Takes the last child each time and relies on Destroy lowering ChildCount at once; a deferred
    // removal would make this loop endless.
    while (content.ChildCount() > 0) {
        content.Child(content.ChildCount() - 1)->Destroy();
    }
    parts.Get<platform::ui::ScrollRect>(DebugPanelWidget::Page).SetNormalizedPosition({0, 0});
    const bool options = page_ == DebugPanelPage::Options;
    auto& optionsTab = parts.Node(DebugPanelWidget::OptionsTab);
    auto& infoTab = parts.Node(DebugPanelWidget::InfoTab);
    // The chosen tab gets the accent face with its matching text colour and the other one the
    // plain pair, so all four colours are set on every rebuild.
    optionsTab.Find("Normal")->GetComponent<platform::ui::Image>()->SetColor(options ? look::Accent : look::Control);
    infoTab.Find("Normal")->GetComponent<platform::ui::Image>()->SetColor(options ? look::Control : look::Accent);
    optionsTab.Find("Label")->GetComponent<platform::ui::Text>()->SetColor(options ? look::OnAccent : look::Text);
    infoTab.Find("Label")->GetComponent<platform::ui::Text>()->SetColor(options ? look::Text : look::OnAccent);
    if (options) {
        BuildOptions(content);
    } else {
        BuildInformation(content);
    }
}

void DebugPanel::BuildOptions(Node& content)
{
    std::string category;
    int index = 0;
    for (const auto& option : console_->OptionsPage()) {
        // A header appears whenever the category differs from the previous option's, so options of
        // one category must be adjacent: A, A, B gives two headers, while A, B, A gives three.
        if (option.Category != category) {
            category = option.Category;
            Node& header = RowOf(content, "Category " + category, HeaderHeight);
            TextIn(header, category, look::CaptionSize, true, platform::ui::Alignment::LowerLeft, look::Accent);
        }
        // The running index keeps row names distinct when two options share a label; headers are
        // not counted.
        Node& row = RowOf(content, "Entry " + std::to_string(index++) + " " + option.Label, Touch);
        auto& layout = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
        layout.spacing = 12;
        layout.controlChildHeight = layout.forceExpandHeight = true;
        layout.controlChildWidth = true;
        layout.childAlignment = platform::ui::Alignment::MiddleLeft;
        // A button option fills the whole row and carries its label itself, so it skips the label
        // cell and the value controls below.
        if (option.Kind == OptionKind::Button) {
            Node& cell = Cell(row, "Button", 0, true);
            auto& button = ButtonIn(cell, option.Label);
            controls_.Add(button.OnClick().Subscribe([press = option.Press] {
                if (press) {
                    press();
                }
            }));
            continue;
        }
        TextIn(Cell(row, "Label", 0, true), option.Label, look::BodySize, false, platform::ui::Alignment::MiddleLeft);
        switch (option.Kind) {
        case OptionKind::Number: {
            auto& minus = ButtonIn(Cell(row, "Minus", Touch), "\xE2\x88\x92");
            auto& value = TextIn(Cell(row, "Value", ValueWidth), std::to_string(option.Get()), look::BodySize, true,
                                 platform::ui::Alignment::MiddleCenter);
            auto& plus = ButtonIn(Cell(row, "Plus", Touch), "+");
            // Without a range the buttons move the value by 1.
            const auto step = option.Range ? option.Range->Step : 1;
            // The option is copied because the console's list need not live as long as the row,
            // while the text is held by reference and lives until the next rebuild. The value is
            // read again after Set, so the row shows what the option really holds, even if its
            // setter adjusted the number.
            auto change = [option, &value](std::int32_t by) {
                option.Set(Clamp(static_cast<std::int64_t>(option.Get()) + by, option));
                value.SetText(std::to_string(option.Get()));
            };
            controls_.Add(minus.OnClick().Subscribe([change, step] { change(-step); }));
            controls_.Add(plus.OnClick().Subscribe([change, step] { change(step); }));
            break;
        }
        case OptionKind::Switch: {
            Node& box = Cell(row, "Switch", Touch);
            box.AddComponent<platform::ui::Image>(look::Control, 8.0f);
            auto& toggle = box.AddComponent<platform::ui::Toggle>();
            toggle.targetGraphic = box.Ref();
            Node& check = box.CreateChild("Check");
            check.Stretch(20, 20, 20, 20);
            check.AddComponent<platform::ui::Image>(look::Accent, 6.0f).raycastTarget = false;
            toggle.graphic = check.Ref();
            // The state is set before the handler is subscribed, so drawing the row does not write
            // to the option. Any non-zero value shows as on, but a click writes just 1 or 0: a 5
            // becomes 0, then 1.
            toggle.SetIsOn(option.Get() != 0, false);
            controls_.Add(toggle.ValueChanged().Subscribe([set = option.Set](bool on) { set(on ? 1 : 0); }));
            break;
        }
        case OptionKind::DropDown: {
            Node& box = Cell(row, "Choice", ChoiceWidth);
            box.AddComponent<platform::ui::Image>(look::Control, 8.0f);
            auto& dropdown = box.AddComponent<platform::ui::Dropdown>();
            dropdown.targetGraphic = box.Ref();
            Node& caption = box.CreateChild("Caption");
            caption.Stretch(16, 0, 16, 0);
            TextIn(caption, "", look::BodySize, false, platform::ui::Alignment::MiddleLeft);
            dropdown.captionText = caption.Ref();
            // A value that names no member (the fields' start) shows as a dash until one is chosen.
            auto choices = option.Choices;
            const auto current = option.Get();
            auto selected = std::find_if(choices.begin(), choices.end(),
                                         [current](const auto& choice) { return choice.Value == current; });
            const bool named = selected != choices.end();
            // With choices 1, 2, 3 and a current value of 0, the dash is put in front with value
            // 0, so index 0 is selected and index 2 now means value 2. Inserting invalidates the
            // old iterator, hence the new assignment to selected.
            if (!named) {
                choices.insert(choices.begin(), {"\xE2\x80\x94", current});
                selected = choices.begin();
            }
            std::vector<std::string> names;
            for (const auto& choice : choices) {
                names.push_back(choice.Name);
            }
            dropdown.SetOptions(std::move(names));
            dropdown.SetValue(static_cast<int>(selected - choices.begin()), false);
            // The handler takes its own copy of choices with the dash included, so the drop-down's
            // index matches the list it was filled from. Picking the dash again writes back the
            // value the row started with.
            controls_.Add(dropdown.ValueChanged().Subscribe(
                [set = option.Set, choices](int chosen) { set(choices[static_cast<std::size_t>(chosen)].Value); }));
            break;
        }
        case OptionKind::Button:
            break;
        }
    }
}

void DebugPanel::BuildInformation(Node& content)
{
    std::string category;
    int index = 0;
    for (const auto& info : console_->Infos()) {
        if (info.Category != category) {
            category = info.Category;
            Node& header = RowOf(content, "Category " + category, HeaderHeight);
            TextIn(header, category, look::CaptionSize, true, platform::ui::Alignment::LowerLeft, look::Accent);
        }
        // The value is read once per rebuild, so an open page keeps its text until it is shown
        // again.
        std::istringstream lines(info.Value ? info.Value() : std::string());
        std::string line;
        bool first = true;
        // Gives each line of the value a row of its own, with the name on the first one only. The
        // test of first lets an empty value still produce one row with its name; "a\nb" gives two
        // rows, and a trailing line break adds none.
        while (std::getline(lines, line) || first) {
            Node& row = RowOf(content, "Info " + std::to_string(index++) + " " + info.Name, InfoLineHeight);
            auto& layout = row.AddComponent<platform::ui::HorizontalLayoutGroup>();
            layout.spacing = 12;
            layout.controlChildHeight = layout.forceExpandHeight = true;
            layout.controlChildWidth = true;
            TextIn(Cell(row, "Name", 360), first ? info.Name : std::string(), look::CaptionSize, true,
                   platform::ui::Alignment::MiddleLeft);
            TextIn(Cell(row, "Value", 0, true), line, look::CaptionSize, false, platform::ui::Alignment::MiddleLeft);
            first = false;
        }
    }
}

std::unique_ptr<DebugPanel> MakeDebugPanel(const app::BuildEnvironment& environment, Node& overlayLayer,
                                           std::shared_ptr<platform::console::DebugConsole> console,
                                           std::shared_ptr<const platform::input::InputState> input, Node* cornerLayer)
{
    // Uses the same check as TweakController::Initialize, so the panel and the cheats behind it
    // are present or absent together. Callers must expect null.
    if (!CheatsAllowed(environment)) {
        return nullptr;
    }
    return std::make_unique<DebugPanel>(overlayLayer, std::move(console), std::move(input), cornerLayer);
}

} // namespace testers

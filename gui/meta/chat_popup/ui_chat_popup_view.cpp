/*
 * Builds the chat popup's node tree and fills its scroll list with one copied template per
 * message. BuildTemplate prepares two inactive line templates, and AddAnotherMessage clones the
 * one that fits, activates it and writes the texts into its named children. UIChatLineFitter then
 * sets each line's height before layout, when the wrapped text can be measured. Typed text goes
 * the other way: the send button and the field's submit event both end in OnSendMessageClicked,
 * which raises the event that SendMessageClicked exposes. Initialize wires the buttons, while
 * Setup wires the field.
 */
#include "gui/meta/chat_popup/ui_chat_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = ChatPopupWidget;
using W = Widget<Id>;

namespace {

constexpr Vec2 PanelSize{1400, 960};
constexpr float LineWidth = PanelSize.x - 2 * widgets::PopupInset;
constexpr float BubbleWidth = 880;
constexpr float BubblePadding = 20;
constexpr float AvatarSize = 80;
constexpr float HeaderHeight = 44;
const platform::ui::Color OwnBubble = look::BlueFace;
const platform::ui::Color OtherBubble = platform::ui::Color::FromRgb(0x2a3040);

// Both anchors sit on one point, so nothing stretches with the parent and sizeDelta is the node's
// actual size.
Node& Child(Node& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    Node& node = parent.CreateChild(name);
    auto& t = node.EditTransform();
    t.anchorMin = t.anchorMax = anchor;
    t.pivot = pivot;
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return node;
}

// A bubble down the line's height with the wrapped, never-markup text in it.
Node& Bubble(Node& line, float x, float top, bool own)
{
    Node& bubble = line.CreateChild("Bubble");
    auto& t = bubble.EditTransform();
    // The anchors span the line's height at its right or left edge, so the bubble grows by itself
    // when the fitter makes the line taller.
    t.anchorMin = {own ? 1.0f : 0.0f, 0};
    t.anchorMax = {own ? 1.0f : 0.0f, 1};
    t.pivot = {own ? 1.0f : 0.0f, 1};
    t.anchoredPosition = {x, -top};
    // With stretched anchors the height is the line's height plus this value: a top of 44 in a
    // line of 144 gives a bubble 100 tall, from 44 below the line's top to its bottom.
    t.sizeDelta = {BubbleWidth, -top};
    bubble.AddComponent<platform::ui::Image>(own ? OwnBubble : OtherBubble, look::PanelRadius).raycastTarget = false;
    // The width of 880 - 2 * 20 = 840 is what the text wraps at; the height is a first value that
    // the fitter replaces.
    Node& text = Child(bubble, "Text", {0, 1}, {0, 1}, {BubblePadding, -BubblePadding},
                       {BubbleWidth - 2 * BubblePadding, look::BodySize * 1.3f});
    auto& label = text.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::BodySize, false});
    label.SetAlignment(platform::ui::Alignment::UpperLeft);
    label.SetRichText(false); // a player's text is never markup
    return text;
}

// The player's own line has no avatar, name or time node, so code that fills a line must not look
// for them here.
WidgetSetup MyLine()
{
    return [](Node& line) {
        Node& text = Bubble(line, 0, 0, true);
        auto& fitter = line.AddComponent<UIChatLineFitter>();
        // The reference points into the template; RemapReferences turns it to the copy's own text
        // node when the line is cloned.
        fitter.text = text.Ref();
        fitter.top = BubblePadding;
        fitter.bottom = BubblePadding;
        fitter.minHeight = 72;
    };
}

// Another player's line holds the avatar on the left and, beside it, a header row with name and
// time above the bubble. The child names "Name", "Time" and "Bubble" are siblings under the line,
// and AddAnotherMessage finds its targets by such names, so a renamed node must be renamed there
// too.
WidgetSetup OtherLine()
{
    return [](Node& line) {
        auto& avatar = line.AddComponent<UIAvatarView>();
        Node& icon = Child(line, "Icon", {0, 1}, {0, 1}, {0, 0}, {AvatarSize, AvatarSize});
        widgets::AddAvatarDisc(icon, avatar, AvatarSize);
        // 80 + 24 = 104 is the left edge shared by name and bubble. The name ends at 104 + 560 =
        // 664 and the time starts at 684, which leaves 20 between them.
        const float x = AvatarSize + 24;
        Node& name = Child(line, "Name", {0, 1}, {0, 1}, {x, 0}, {560, HeaderHeight});
        auto& nameText = name.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true});
        nameText.SetAlignment(platform::ui::Alignment::MiddleLeft);
        nameText.SetRichText(false); // a player's name is never markup
        nameText.SetWrap(false);
        Node& time = Child(line, "Time", {0, 1}, {0, 1}, {x + 580, 0}, {120, HeaderHeight});
        time.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, false},
                                              platform::ui::Color::FromRgb(0xf2f2f2, 0.7f))
            .SetAlignment(platform::ui::Alignment::MiddleLeft);
        Node& text = Bubble(line, x, HeaderHeight, false);
        avatar.playerNameText = name.Ref();
        auto& fitter = line.AddComponent<UIChatLineFitter>();
        fitter.text = text.Ref();
        // The text starts below the header and the bubble's padding, 44 + 20 = 64 down; a text 60
        // tall therefore makes a line of 64 + 60 + 20 = 144.
        fitter.top = HeaderHeight + BubblePadding;
        fitter.bottom = BubblePadding;
        fitter.minHeight = AvatarSize;
    };
}

// Finds a node by a path of child names and returns its T. For "Bubble/Text" the first pass takes
// "Bubble" and leaves "Text", and the second finds no slash and ends the walk. Among siblings of
// the same name the last one wins. A missing name throws; the node that is found must carry a T,
// since the result is dereferenced without a test.
template <class T> T& In(Node& line, const char* path)
{
    Node* node = &line;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const auto name = rest.substr(0, slash);
        Node* next = nullptr;
        for (std::size_t i = 0; i < node->ChildCount(); ++i) {
            if (node->Child(i)->Name() == name) {
                next = node->Child(i);
            }
        }
        if (next == nullptr) {
            throw std::logic_error("A chat line has no " + std::string(path));
        }
        node = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return *node->GetComponent<T>();
}

} // namespace

void UIChatLineFitter::PreLayout(platform::ui::LayoutContext& context)
{
    Node* node = text.Get();
    auto* label = node != nullptr ? node->GetComponent<platform::ui::Text>() : nullptr;
    // Without a text or a measurer the sizes stay as they are, and a later pass can still set
    // them.
    if (label == nullptr || context.measurer == nullptr) {
        return;
    }
    // Flowing the text is the dear part: only a new text or width flows it again.
    const float width = node->LocalSize().x;
    // The height starts at -1, which forces a measurement on the first pass even when the text is
    // empty and so equals the stored one.
    if (label->GetText() != measuredText_ || width != measuredWidth_ || measuredHeight_ < 0) {
        measuredText_ = label->GetText();
        measuredWidth_ = width;
        measuredHeight_ = label->PreferredSize(*context.measurer).y;
    }
    const float height = measuredHeight_;
    // The stored height is written again on each pass, measured or not. Changing just the height
    // keeps the width, and with it the wrapping, the same.
    node->EditTransform().sizeDelta.y = height;
    // For the player's own line a text 30 tall gives 20 + 30 + 20 = 70 and is raised to the
    // minimum of 72, while one 60 tall gives 100.
    Owner().EditTransform().sizeDelta.y = std::max(minHeight, top + height + bottom);
}

std::unique_ptr<Node> UIChatPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    const auto menu = [](const char* key) { return app::LocalizationProvider::GetMainMenuString(key); };
    // The two line templates are built inactive and serve as models to clone. The input leaves 280
    // free before the right inset, which holds the 260-wide send button and a gap of 20.
    std::vector<W> parts = {
        W{.name = "Lines",
          .id = Id::Lines,
          .place = Place::Stretch(widgets::PopupInset, widgets::PopupHeader, widgets::PopupInset, 176),
          .setup = lobby::ScrollList(20)},
        W{.name = "MyLine",
          .id = Id::MyTemplate,
          .place = {{0, 1}, {0, 1}, {0, 1}, {}, {LineWidth, 72}},
          .setup = MyLine(),
          .active = false},
        W{.name = "OtherLine",
          .id = Id::OtherTemplate,
          .place = {{0, 1}, {0, 1}, {0, 1}, {}, {LineWidth, 96}},
          .setup = OtherLine(),
          .active = false},
        W{.name = "Input",
          .id = Id::Input,
          .place = {{0, 0},
                    {1, 0},
                    {0, 0},
                    {widgets::PopupInset, widgets::PopupInset},
                    {-2 * widgets::PopupInset - 280, 104}},
          .setup = lobby::TextField(menu("chat_placeholder"))},
        W{.name = "Send",
          .id = Id::Send,
          .place = {{1, 0}, {1, 0}, {1, 0}, {-widgets::PopupInset, widgets::PopupInset}, {260, 104}},
          .setup = widgets::StateButton(look::Accent, look::OnAccent, menu("chat_send"))},
    };
    const auto spec = widgets::PopupFrame<Id>("UIChatPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                              PanelSize, menu("chat_title"), std::move(parts));
    const auto& ids = Build(*root, spec);
    ids.Get<platform::ui::InputField>(Id::Input).characterLimit = 200;
    // The view is added to the root because Parts() reads the widget ids from the view's own node.
    auto& view = root->AddComponent<UIChatPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIChatPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    // Cleared first, so that running Initialize again does not subscribe a second time and send a
    // message twice per click.
    handlers_.Clear();
    const auto& parts = Parts();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::Send).OnClick().Subscribe([this] { OnSendMessageClicked(); }));
}

// The pointers belong to the scroll content and become invalid once Setup rebuilds the list.
std::vector<Node*> UIChatPopupView::Lines() const
{
    std::vector<Node*> lines;
    Node& content = lobby::ScrollContent(Parts().Node(Id::Lines));
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        lines.push_back(content.Child(i));
    }
    return lines;
}

void UIChatPopupView::Setup(const std::vector<UIMessageData>& messages)
{
    Node& content = lobby::ScrollContent(Parts().Node(Id::Lines));
    // The loop ends only if Destroy takes the child out of its parent at once, since the count is
    // read again on each pass.
    while (content.ChildCount() > 0) {
        content.Child(content.ChildCount() - 1)->Destroy();
    }
    for (const auto& message : messages) {
        AddAnotherMessage(message);
    }
    auto& input = Parts().Get<platform::ui::InputField>(Id::Input);
    // The field's subscriptions have their own list, so each Setup can renew them without touching
    // the button handlers from Initialize.
    input_.Clear();
    input_.Add(input.Submitted().Subscribe([this](const std::string&) { OnSendMessageClicked(); }));
    input_.Add(input.ValueChanged().Subscribe([this](const std::string& text) { FilterCharacters(text); }));
}

void UIChatPopupView::AddAnotherMessage(const UIMessageData& message)
{
    const auto& parts = Parts();
    Node& content = lobby::ScrollContent(parts.Node(Id::Lines));
    Node& line = content.AddChild(parts.Node(message.IsMyMessage ? Id::MyTemplate : Id::OtherTemplate).Clone());
    // The template is inactive and so is its copy; without this the new line would stay hidden.
    line.SetActive(true);
    In<platform::ui::Text>(line, "Bubble/Text").SetText(message.Message);
    if (!message.IsMyMessage) {
        auto& avatar = *line.GetComponent<UIAvatarView>();
        // Without an avatar model the copy keeps the icon that the template has.
        if (message.Avatar) {
            avatar.SetIcon(message.Avatar->AvatarIcon);
        }
        avatar.SetName(message.UserName);
        In<platform::ui::Text>(line, "Time").SetText(ShortTime(message.SendTime));
    }
    // The newest line in view.
    parts.Get<platform::ui::ScrollRect>(Id::Lines).SetNormalizedPosition({0, 1});
}

void UIChatPopupView::OnSendMessageClicked()
{
    auto& input = Parts().Get<platform::ui::InputField>(Id::Input);
    // A copy is taken, so handlers of the event get a string of their own, whatever happens to the
    // field meanwhile.
    const std::string text = input.GetText();
    // A text of spaces, tabs and line breaks alone, or an empty one, is not sent and stays in the
    // field. Other text goes out as typed, with its outer spaces.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    send_.Raise(text);
    input.SetText("");
}

void UIChatPopupView::FilterCharacters(const std::string& text)
{
    auto& input = Parts().Get<platform::ui::InputField>(Id::Input);
    const auto missing = input.UnshownCharacters(text);
    // The field is rewritten just when something has to go. Should that raise another change, the
    // filtered text has nothing missing and the chain stops.
    if (!missing.empty()) {
        input.SetText(platform::ui::WithoutCharacters(text, missing));
    }
}

} // namespace gui

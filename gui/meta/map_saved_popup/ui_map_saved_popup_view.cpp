/*
 * Builds the popup's widget tree and links its three buttons to the view's events. BuildTemplate
 * makes an inactive template; Initialize later finds the buttons by widget id and subscribes to
 * their clicks. SetupView fills in the map's name, and Update runs the actions queued for the next
 * frame.
 */
#include "gui/meta/map_saved_popup/ui_map_saved_popup_view.hpp"

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = MapSavedPopupWidget;
using W = Widget<MapSavedPopupWidget>;

namespace {

constexpr Vec2 PanelSize{880, 560};
constexpr Vec2 ButtonSize{640, 96};

// `accent` picks a background and text colour as a pair, so the text always goes with its button:
// Accent with OnAccent, or Control with Text. Only the play button asks for the accent.
W Button(const char* name, Id id, bool accent, const char* text)
{
    return W{.name = name,
             .id = id,
             .place = Place::Sized(ButtonSize),
             .setup = widgets::StateButton(accent ? look::Accent : look::Control, accent ? look::OnAccent : look::Text,
                                           text)};
}

} // namespace

std::unique_ptr<Node> UIMapSavedPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    const W spec{
        .name = "UIMapSavedPopupView",
        .id = Id::Backdrop,
        .place = Place::Stretch(),
        .setup = widgets::Backdrop(),
        .children = {W{.name = "Panel",
                       .id = Id::Panel,
                       .place = Place::Centered(PanelSize),
                       .setup = widgets::PopupPanel(),
                       .children = {W{.name = "Title",
                                      .id = Id::Title,
                                      .place = Place::Top(64, 40, 40),
                                      .setup = widgets::Label("Map saved", look::TitleSize, true)},
                                    W{.name = "MapName",
                                      .id = Id::MapName,
                                      .place = Place::Top(56, 112, 40),
                                      .setup = widgets::Label("", look::BodySize, false,
                                                              platform::ui::Alignment::MiddleCenter, look::Accent)},
                                    W{.name = "Buttons",
                                      .place = Place::Bottom(3 * ButtonSize.y + 2 * 20, 40, 120),
                                      .setup =
                                          [](Node& node) {
                                              auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
                                              // The column's height above counts two gaps of this
                                              // size: 3 * 96 + 2 * 20 = 328. Another spacing or a
                                              // fourth button needs that sum changed as well, or
                                              // the buttons no longer fit the column exactly.
                                              column.spacing = 20;
                                              column.childAlignment = platform::ui::Alignment::MiddleCenter;
                                          },
                                      .children = {Button("PlayMap", Id::PlayMap, true, "Play this map"),
                                                   Button("CreateAnother", Id::CreateAnother, false,
                                                          "Make another map"),
                                                   Button("GoHome", Id::GoHome, false, "Main menu")}}}}},
        .active = false};
    auto root = std::make_unique<Node>();
    // The tree is built before the view component is added, since the ids it returns are needed to
    // name the panel as the animation root.
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMapSavedPopupView>(animations);
    // It shows and hides with its panel, as the other popups do.
    view.Look().animationRoot = ids.Node(Id::Panel).Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    return root;
}

void UIMapSavedPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    const auto& ids = Parts();
    // Old subscriptions are dropped first, so that running Initialize again does not make one
    // click raise its event twice.
    clicks_.Clear();
    // The buttons are looked up by id in this view's own parts, which is why this happens here and
    // not in BuildTemplate: a clone has to listen to its own buttons.
    clicks_.Add(ids.Get<UIButtonWithStates>(Id::PlayMap).OnClick().Subscribe([this] { OnPlayeMap(); }));
    clicks_.Add(ids.Get<UIButtonWithStates>(Id::CreateAnother).OnClick().Subscribe([this] { OnCreateAnother(); }));
    clicks_.Add(ids.Get<UIButtonWithStates>(Id::GoHome).OnClick().Subscribe([this] { OnGoGome(); }));
}

void UIMapSavedPopupView::SetupView(const std::string& mapName)
{
    // The label starts empty in the template, so the name shows only once this has been called.
    auto& name = Parts().Get<platform::ui::Text>(Id::MapName);
    name.SetRichText(false); // typed by the player, never markup
    name.SetText(mapName);
}

void UIMapSavedPopupView::Update(double deltaSeconds)
{
    UIFullScreenPopupView::Update(deltaSeconds);
    // The queue is emptied before anything runs. An action that calls RunNextFrame therefore lands
    // in the new queue and waits for the next update, and the loop is not disturbed by the vector
    // growing under it.
    auto due = std::move(nextFrame_);
    // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly.
    nextFrame_.clear();
    for (auto& action : due) {
        action();
    }
}

} // namespace gui

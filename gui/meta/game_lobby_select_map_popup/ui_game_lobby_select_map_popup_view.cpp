/*
 * Builds the map selection page from widget specs and runs its list of entries. A category press,
 * a new sorting or a finished search raises one request carrying all three choices, and
 * SetMapsList fills the list from the answer with entries taken from a pool. Previewing an entry
 * marks it, blanks the old picture and raises the map's id; the picture returns when SetMap is
 * called. BuildTemplate comes first, because the later code looks up the ids and components it
 * places on the nodes.
 */
#include "gui/meta/game_lobby_select_map_popup/ui_game_lobby_select_map_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/lobby/ui_lobby_map_preview.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using contract::MapSearchCategory;
using platform::ui::Node;
using Id = GameLobbySelectMapWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

// The page has two columns with margins of 40: the list side runs from 40 to 900, which is the
// entry width of 860, and the preview side from 940 to 1760. A change to either size means
// checking the fixed positions in BuildTemplate.
constexpr Vec2 PanelSize{1800, 1000};
constexpr float TabsY = 136;
constexpr Vec2 EntrySize{860, 104};

std::string MainMenu(const std::string& key)
{
    return app::LocalizationProvider::GetMainMenuString(key);
}

// Sets only the look; the labels are filled in by Initialize.
W Button(Id id, const char* name, Place place, bool accent = false)
{
    return W{.name = name,
             .id = id,
             .place = place,
             .setup = accent ? widgets::StateButton(look::Accent, look::OnAccent)
                             : widgets::StateButton(look::Control, look::Text)};
}

// A count with its caption under it, at the entry's right.
W Count(const char* name, float fromRight, const char* captionKey)
{
    // Anchored to the entry's right edge and 130 wide. With fromRight 16 it covers 146 to 16 units
    // from that edge, and with 150 it covers 280 to 150, so the two counts stay 4 apart and clear
    // of the 300 kept free beside the name. "Value" must stay the first child, as BuildTemplate
    // finds it by position.
    return W{
        .name = name,
        .place = {{1, 0}, {1, 1}, {1, 0.5f}, {-fromRight, 0}, {130, 0}},
        .children = {
            W{.name = "Value", .place = Place::Stretch(0, 8, 0, 44), .setup = widgets::Label("", look::BodySize, true)},
            W{.name = "Caption",
              .place = Place::Stretch(0, 56, 0, 8),
              .setup = widgets::Label(MainMenu(captionKey), look::CaptionSize)}}};
}

} // namespace

std::unique_ptr<Node> UIGameLobbySelectMapPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    // A pattern that is never shown itself: it stays inactive beside the list, and TakeEntry
    // clones it into the scroll content.
    const W entry{
        .name = "Entry",
        .id = Id::EntryTemplate,
        .place = TopLeft(0, 0, EntrySize.x, EntrySize.y),
        .setup = [](Node& node) { widgets::StateButton(look::Control, look::Text)(node); },
        .children = {W{.name = "Selected",
                       .place = {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {12, 0}},
                       .setup = widgets::Panel(look::Accent, 6),
                       .active = false},
                     W{.name = "Name",
                       .place = Place::Stretch(32, 10, 300, 46),
                       .setup = widgets::Label("", look::BodySize, true, platform::ui::Alignment::MiddleLeft)},
                     W{.name = "Info",
                       .place = Place::Stretch(32, 58, 300, 10),
                       .setup = widgets::Label("", look::CaptionSize, false, platform::ui::Alignment::MiddleLeft)},
                     Count("Players", 150, "lobby_map_players"), Count("Games", 16, "lobby_map_games")},
        .active = false};
    std::vector<W> parts = {
        Button(Id::TabPlayers, "TabPlayers", TopLeft(40, TabsY, 260, 88)),
        Button(Id::TabSettings, "TabSettings", TopLeft(320, TabsY, 260, 88)),
        Button(Id::TabMap, "TabMap", TopLeft(600, TabsY, 260, 88), true),
        Button(Id::Official, "Official", TopLeft(40, 250, 200, 88)),
        Button(Id::My, "My", TopLeft(260, 250, 200, 88)),
        Button(Id::Favorites, "Favorites", TopLeft(480, 250, 200, 88)),
        Button(Id::All, "All", TopLeft(700, 250, 200, 88)),
        W{.name = "Sorting", .id = Id::Sorting, .place = TopLeft(40, 360, 420, 88), .setup = widgets::DropdownBox()},
        W{.name = "Search",
          .id = Id::Search,
          .place = TopLeft(480, 360, 420, 88),
          .setup = lobby::TextField(MainMenu("lobby_map_search"))},
        W{.name = "List", .id = Id::List, .place = TopLeft(40, 470, EntrySize.x, 490), .setup = lobby::ScrollList(12)},
        entry,
        W{.name = "Preview",
          .id = Id::Preview,
          .place = TopLeft(940, 250, 820, 540),
          .setup = All({widgets::Panel(look::SeaDark, look::PanelRadius),
                        [](Node& node) { node.AddComponent<UILobbyMapPreview>(); }})},
        W{.name = "PreviewName",
          .id = Id::PreviewName,
          .place = TopLeft(940, 800, 820, 52),
          .setup = widgets::Label("", look::TitleSize, true)},
        Button(Id::Select, "Select", TopLeft(PanelSize.x - 40 - 400, 856, 400, 104), true),
    };
    const auto spec =
        widgets::PopupFrame<Id>("UIGameLobbySelectMapPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                PanelSize, {}, std::move(parts));
    const auto& ids = Build(*root, spec);
    // The entry's parts, by position in its spec.
    Node& e = ids.Node(Id::EntryTemplate);
    // Added after Build, since the child nodes it points to exist only from then on.
    auto& info = e.AddComponent<UISelectMapInfoView>();
    // Searches direct children only. A name missing from the spec throws while the template is
    // being built, rather than leaving a reference unset until a list is filled.
    const auto child = [&e](const char* name) -> Node& {
        for (std::size_t i = 0; i < e.ChildCount(); ++i) {
            if (e.Child(i)->Name() == name) {
                return *e.Child(i);
            }
        }
        throw std::logic_error(std::string("The map entry has no ") + name);
    };
    info.selectedMark = child("Selected").Ref();
    info.nameText = child("Name").Ref();
    info.infoText = child("Info").Ref();
    // Child 0 is the "Value" label made by Count; with the order changed, the number would
    // overwrite the caption.
    info.playersCountText = child("Players").Child(0)->Ref();
    info.gamesCountText = child("Games").Child(0)->Ref();
    auto& view = root->AddComponent<UIGameLobbySelectMapPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIGameLobbySelectMapPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    // The base runs on each call, but the wiring below must happen once, or a single click would
    // raise its event twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    const auto& parts = Parts();
    parts.Get<platform::ui::Text>(Id::Title).SetText(MainMenu("lobby_map_title"));
    const std::pair<Id, const char*> labels[] = {{Id::TabPlayers, "lobby_tab_players"},
                                                 {Id::TabSettings, "lobby_tab_settings"},
                                                 {Id::TabMap, "lobby_tab_map"},
                                                 {Id::Official, "lobby_map_official"},
                                                 {Id::My, "lobby_map_my"},
                                                 {Id::Favorites, "lobby_map_favorites"},
                                                 {Id::All, "lobby_map_all"},
                                                 {Id::Select, "lobby_map_select"}};
    for (const auto& [id, key] : labels) {
        parts.Get<UIButtonWithStates>(id).SetLabel(MainMenu(key));
    }
    // This page's own tab stays marked and gets no click handler below.
    parts.Get<UIButtonWithStates>(Id::TabMap).SetSelected(true);
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    // The numbers are positions in events_. Position 3 is raised by OnCategoryPressed and 4 by the
    // list entries, so a new button must not reuse them.
    const std::pair<Id, int> buttons[] = {{Id::Select, 0}, {Id::TabSettings, 1}, {Id::TabPlayers, 2}};
    for (const auto& [id, index] : buttons) {
        // The index is copied into the handler, which outlives the local array.
        handlers_.Add(parts.Get<UIButtonWithStates>(id).OnClick().Subscribe([this, i = index] { events_[i].Raise(); }));
    }
    const std::pair<Id, MapSearchCategory> categories[] = {{Id::Official, MapSearchCategory::Official},
                                                           {Id::My, MapSearchCategory::My},
                                                           {Id::Favorites, MapSearchCategory::Favorites},
                                                           {Id::All, MapSearchCategory::All}};
    for (const auto& [id, category] : categories) {
        handlers_.Add(
            parts.Get<UIButtonWithStates>(id).OnClick().Subscribe([this, c = category] { OnCategoryPressed(c); }));
    }
    // A new sorting or search asks for the list again; the page sorts and filters what comes back.
    handlers_.Add(
        parts.Get<platform::ui::Dropdown>(Id::Sorting).ValueChanged().Subscribe([this](int) { RequestList(); }));
    // Waits for the end of the edit, so typing a word costs one request and not one per letter.
    handlers_.Add(parts.Get<platform::ui::InputField>(Id::Search).EndEdit().Subscribe([this](const std::string&) {
        RequestList();
    }));
    parts.Node(Id::EntryTemplate).SetActive(false);
    ReleaseEntries();
    HidePreview();
}

void UIGameLobbySelectMapPopupView::OnShowCompleted()
{
    UIFullScreenPopupView::OnShowCompleted();
    // Loads the first list on the first show. When the page is shown again with an entry selected,
    // its category and list are left alone; if the last list was empty, nothing is selected and
    // the page returns to Official.
    if (selected_ == nullptr) {
        OnCategoryPressed(MapSearchCategory::Official);
    }
}

void UIGameLobbySelectMapPopupView::SetSortingTypes(const std::vector<std::string>& names, int selected)
{
    auto& dropdown = Parts().Get<platform::ui::Dropdown>(Id::Sorting);
    // The options go in first, so the index has an entry to refer to.
    dropdown.SetOptions(names);
    dropdown.SetValue(selected, false);
}

void UIGameLobbySelectMapPopupView::OnCategoryPressed(MapSearchCategory category)
{
    // Also raised when OnShowCompleted picks the first category, not just on a real press.
    events_[3].Raise();
    // Has to be set before RequestList, which reads the category from here. Pressing the current
    // category again is not skipped and fetches its list anew.
    category_ = category;
    const auto& parts = Parts();
    const std::pair<Id, MapSearchCategory> buttons[] = {{Id::Official, MapSearchCategory::Official},
                                                        {Id::My, MapSearchCategory::My},
                                                        {Id::Favorites, MapSearchCategory::Favorites},
                                                        {Id::All, MapSearchCategory::All}};
    for (const auto& [id, c] : buttons) {
        parts.Get<UIButtonWithStates>(id).SetSelected(c == category);
    }
    // The entry goes back to the pool and may soon stand for another map. A pointer left here
    // would make Preview take it for already selected and skip the request.
    selected_ = nullptr;
    ReleaseEntries();
    HidePreview();
    RequestList();
}

void UIGameLobbySelectMapPopupView::RequestList()
{
    const auto& parts = Parts();
    // The current choices are read at the moment of asking, so a change to one of them resends the
    // other two unchanged.
    listRequired_.Raise(category_, parts.Get<platform::ui::Dropdown>(Id::Sorting).Value(),
                        parts.Get<platform::ui::InputField>(Id::Search).GetText());
}

void UIGameLobbySelectMapPopupView::ReleaseEntries()
{
    // Pooled entries remain hidden children of the scroll content. The pool and entries_ hold
    // plain pointers only; the nodes belong to the tree.
    for (auto* entry : entries_) {
        entry->SetSelected(false);
        entry->Owner().SetActive(false);
        pool_.push_back(entry);
    }
    entries_.clear();
}

UISelectMapInfoView& UIGameLobbySelectMapPopupView::TakeEntry()
{
    UISelectMapInfoView* entry = nullptr;
    if (!pool_.empty()) {
        entry = pool_.back();
        pool_.pop_back();
    } else {
        Node& content = lobby::ScrollContent(Parts().Node(Id::List));
        Node& made = content.AddChild(Parts().Node(Id::EntryTemplate).Clone());
        entry = made.GetComponent<UISelectMapInfoView>();
        // Bound once, when the clone is made; a pooled entry keeps its handlers, so they are not
        // added again on reuse.
        entry->Bind([this](UISelectMapInfoView& pressed) { Preview(pressed); }, [this] { events_[4].Raise(); });
    }
    entry->SetSelected(false);
    entry->Owner().SetActive(true);
    // The pool gives back the last released entry first. After A, B and C are released, C is taken
    // for the first map, and moving each taken entry to the end shows C, B, A in the order of the
    // new maps instead of at their old places.
    entry->Owner().SetAsLastSibling();
    return *entry;
}

void UIGameLobbySelectMapPopupView::SetMapsList(const std::vector<contract::GameMapListItemDto>& maps)
{
    selected_ = nullptr;
    ReleaseEntries();
    HidePreview();
    // An empty list leaves the preview hidden and nothing selected, and front() below needs at
    // least one entry.
    if (maps.empty()) {
        return;
    }
    for (const auto& map : maps) {
        UISelectMapInfoView& entry = TakeEntry();
        entry.Setup(map);
        // The stored address stays valid when the vector grows, because the entry lives on its
        // node and not in the vector.
        entries_.push_back(&entry);
    }
    // Acts as a press on the top entry once the whole list stands, so a new list opens with its
    // first map being previewed.
    entries_.front()->OnClick(false);
}

void UIGameLobbySelectMapPopupView::Preview(UISelectMapInfoView& entry)
{
    // Pressing the selected entry again keeps its picture and sends no second request.
    if (selected_ == &entry) {
        return;
    }
    if (selected_ != nullptr) {
        selected_->SetSelected(false);
    }
    // The old picture is hidden and the selection changed before the event is raised, so a map
    // delivered during Raise is not blanked afterwards, and the former map's picture never stands
    // beside the new mark.
    HidePreview();
    selected_ = &entry;
    entry.SetSelected(true);
    previewed_.Raise(entry.MapLongId);
}

void UIGameLobbySelectMapPopupView::SetMap(const BrimholtGameplay::Models::MapModel& map)
{
    const auto& parts = Parts();
    parts.Node(Id::Preview).SetActive(true);
    parts.Get<UILobbyMapPreview>(Id::Preview).Show(&map);
    // Rich text is turned off before the name is set, so tags inside a map's name appear as plain
    // characters.
    parts.Get<platform::ui::Text>(Id::PreviewName).SetRichText(false);
    parts.Get<platform::ui::Text>(Id::PreviewName).SetText(map.Name);
}

void UIGameLobbySelectMapPopupView::HidePreview()
{
    // Only the node is switched off; the preview component is not given another map until the next
    // SetMap.
    Parts().Node(Id::Preview).SetActive(false);
    Parts().Get<platform::ui::Text>(Id::PreviewName).SetText("");
}

bool UIGameLobbySelectMapPopupView::IsPreviewShown() const
{
    // Reads the same switch that SetMap and HidePreview set, so it tells whether a map has arrived
    // for the current selection.
    return Parts().Node(Id::Preview).ActiveSelf();
}

} // namespace gui

/*
 * Builds the Maps tab's node tree and keeps its list of rows in step with the maps it is given.
 * BuildTemplate lays out the popup with one template row; Initialize, run on a live view, binds
 * the tabs and buttons and gives that row to the pool. SetMaps then swaps the shown rows for new
 * ones, so it needs Initialize to have run. Clicks travel from a row through its callbacks to the
 * view's events, and Update runs the actions put off to the next frame.
 */
#include "gui/meta/player_profile_maps_popup/ui_player_profile_maps_popup_view.hpp"

#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "gui/meta/profile/profile_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = PlayerProfileMapsWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

// The columns in Row are placed by hand against this size: Play starts at 1368 and is 240 wide, so
// it ends at 1608 and leaves 32 on the right, the same as the name's left margin. A change of
// width means moving the columns too.
constexpr Vec2 RowSize{1640, 136};
const platform::ui::Color CaptionColor = look::Text.WithAlpha(0.7f);

void Caption(Node& row, const char* name, float x, const std::string& text)
{
    Node& node = profile::Placed(row, name, TopLeft(x, 20, 180, 44));
    node.AddComponent<platform::ui::Text>(text, platform::ui::FontSpec{look::CaptionSize, false}, CaptionColor);
}

void Row(Node& row)
{
    // The row's face takes no pointer hits; the buttons have their own.
    row.AddComponent<platform::ui::Image>(profile::RowFace, look::ButtonRadius).raycastTarget = false;
    auto& view = row.AddComponent<UIPlayerProfileMapView>();
    view.nameText = profile::PlainText(row, "Name", TopLeft(32, 20, 620, 56), look::BodySize, true);
    view.infoText = profile::PlainText(row, "Info", TopLeft(32, 76, 620, 44), look::CaptionSize, false, CaptionColor);
    Caption(row, "PlayersCaption", 680, ProfileString("profile_maps_players"));
    view.playersText = profile::PlainText(row, "Players", TopLeft(680, 68, 180, 48), look::BodySize, true);
    Caption(row, "GamesCaption", 880, ProfileString("profile_maps_games"));
    view.gamesText = profile::PlainText(row, "Games", TopLeft(880, 68, 180, 48), look::BodySize, true);
    // The figures are centred under their captions, which share their left edge and width.
    for (auto* text : {&view.playersText, &view.gamesText}) {
        text->Get()->GetComponent<platform::ui::Text>()->SetAlignment(platform::ui::Alignment::MiddleCenter);
    }
    view.editButton =
        profile::TextButton(row, "Edit", TopLeft(1100, 24, 240, 88), false, ProfileString("profile_maps_edit"));
    view.playButton =
        profile::TextButton(row, "Play", TopLeft(1368, 24, 240, 88), true, ProfileString("profile_maps_play"));
}

} // namespace

std::unique_ptr<Node> UIPlayerProfileMapsPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    auto parts =
        ProfileListParts<Id>({Id::General, Id::Maps, Id::History, Id::Settings, Id::List, Id::Empty, Id::RowTemplate},
                             RowSize, "profile_maps_empty", Row);
    const auto spec =
        widgets::PopupFrame<Id>("UIPlayerProfileMapsPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                ProfilePanelSize, ProfileString("profile_title"), std::move(parts));
    // The parts must exist before the look is set up, since the panel and the close button are
    // found through these ids.
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIPlayerProfileMapsPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIPlayerProfileMapsPopupView::Initialize()
{
    UIPlayerProfilePopupView::Initialize();
    // An initialized pool marks a view that is already set up; going on would bind the tabs and
    // the settings button again.
    if (rows_.IsInitialized()) {
        return;
    }
    const auto& parts = Parts();
    InitializeTabs(parts, ProfileTabIds<Id>{Id::General, Id::Maps, Id::History, Id::Close}, ProfileTab::Maps);
    BindButton(parts, Id::Settings, settings_);
    rows_.Initialize(parts.Node(Id::RowTemplate), lobby::ScrollContent(parts.Node(Id::List)),
                     [this](UIPlayerProfileMapView& row) {
                         // The callbacks capture this view, so the rows must not outlive it; both
                         // lead to the events the mediator listens to.
                         row.Initialize([this](UIPlayerProfileMapView& played) { OnPlay(played); },
                                        [this](UIPlayerProfileMapView& edited) { OnEdit(edited); });
                     });
}

// Rows go back to the pool for reuse, so the pointers are forgotten at once: a kept one could
// later show another map.
void UIPlayerProfileMapsPopupView::ReleaseMaps()
{
    for (UIPlayerProfileMapView* row : shown_) {
        rows_.Release(*row);
    }
    shown_.clear();
}

void UIPlayerProfileMapsPopupView::SetMaps(const std::vector<contract::GameMapListItemDto>& maps)
{
    // Each list replaces the last. After three maps, a list of one returns three rows and takes
    // one; an empty list takes none and shows the empty notice.
    ReleaseMaps();
    for (const auto& map : maps) {
        UIPlayerProfileMapView& row = rows_.Get();
        row.Setup(map);
        shown_.push_back(&row);
    }
    Parts().Node(Id::Empty).SetActive(shown_.empty());
}

void UIPlayerProfileMapsPopupView::Update(double deltaSeconds)
{
    UIPlayerProfilePopupView::Update(deltaSeconds);
    // The queue is moved out before anything runs, so an action may call RunNextFrame without
    // disturbing this loop. What it adds waits for the following update.
    auto due = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& action : due) {
        action();
    }
}

} // namespace gui

/*
 * Builds the widget tree of the open-lobby popup and turns its controls into two events, one
 * asking for a list of live or daily games and one carrying a typed code. BuildTemplate lays out
 * the parts, links the toggles and adds the view; InitializeControls hooks up the buttons and sets
 * the starting toggles. Setup then picks the kind, GetGameList raises the request and SetLobbies
 * takes the answer. The toggles hold the chosen kind, so Setup has to run before GetGameList for
 * its choice to count.
 */
#include "gui/meta/join_games_popup/ui_join_games_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/game_lists/game_entry_layout.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

using platform::ui::Node;
using Id = JoinGamesWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

// The places in BuildTemplate are worked out for this size: the join button ends at 1360 + 360 =
// 1720, leaving the same 80 as on the left, and the list ends at 260 + 700 = 960, 40 above the
// bottom. Changing one means changing the others.
constexpr Vec2 PanelSize{1800, 1000};

// Called while the template is being built, so the template holds the texts as they read at that
// moment.
std::string MainMenu(const std::string& key)
{
    return app::LocalizationProvider::GetMainMenuString(key);
}

} // namespace

std::unique_ptr<Node> UIJoinGamesPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    // Kinds allows both toggles to be off, which InitializeControls makes use of. Empty shares the
    // list's top-left corner and starts inactive, so nothing claims an empty list before an answer
    // has come. Entry is inactive too, being the pattern for a row and not a row itself.
    std::vector<W> parts = {
        W{.name = "Kinds",
          .id = Id::Kinds,
          .place = TopLeft(80, 136, 440, 88),
          .setup = [](Node& node) { node.AddComponent<platform::ui::ToggleGroup>().allowSwitchOff = true; },
          .children = {W{.name = "Live",
                         .id = Id::Live,
                         .place = TopLeft(0, 0, 210, 88),
                         .setup = lobby::PairToggle(MainMenu("join_games_live"))},
                       W{.name = "Daily",
                         .id = Id::Daily,
                         .place = TopLeft(230, 0, 210, 88),
                         .setup = lobby::PairToggle(MainMenu("join_games_daily"))}}},
        W{.name = "Code",
          .id = Id::Code,
          .place = TopLeft(900, 136, 440, 88),
          .setup = lobby::TextField(MainMenu("join_games_code"))},
        W{.name = "JoinCode",
          .id = Id::JoinCode,
          .place = TopLeft(1360, 136, 360, 88),
          .setup = widgets::StateButton(look::Accent, look::OnAccent, MainMenu("join_games_join_code"))},
        W{.name = "List",
          .id = Id::List,
          .place = TopLeft(80, 260, GameEntrySize.x, 700),
          .setup = lobby::ScrollList(16)},
        W{.name = "Empty",
          .id = Id::Empty,
          .place = TopLeft(80, 260, GameEntrySize.x, 120),
          .setup = widgets::Label(MainMenu("join_games_empty"), look::BodySize),
          .active = false},
        W{.name = "Entry",
          .id = Id::EntryTemplate,
          .place = TopLeft(0, 0, GameEntrySize.x, GameEntrySize.y),
          .setup =
              [](Node& node) {
                  // The layout goes first because the wiring hands the nodes it returns to the
                  // view, which sits on the same node.
                  const GameEntryNodes nodes = LayOutGameEntry(node, false, MainMenu("game_list_join"));
                  WireGameEntry(node.AddComponent<UIJoinGameView>(), nodes);
              },
          .active = false},
    };
    // The frame brings the parts for these four ids, which is why InitializeControls can find
    // Close although the list above has no such part.
    const auto spec = widgets::PopupFrame<Id>("UIJoinGamesPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                              PanelSize, MainMenu("join_games_title"), std::move(parts));
    const auto& ids = Build(*root, spec);
    // A toggle's setup sees its own node alone, so the link to the group has to wait until Build
    // has made them all. Without it, switching one kind on would not switch the other off.
    for (const Id kind : {Id::Live, Id::Daily}) {
        ids.Get<platform::ui::Toggle>(kind).group = ids.Node(Id::Kinds).Ref();
    }
    // The view sits on the root because Parts() looks for the ids component on the view's own
    // node.
    auto& view = root->AddComponent<UIJoinGamesPopupView>(animations);
    WireGameListPopup(view, ids);
    return root;
}

void UIJoinGamesPopupView::InitializeControls()
{
    const auto& parts = Parts();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::JoinCode).OnClick().Subscribe([this] {
        auto& field = Parts().Get<platform::ui::InputField>(Id::Code);
        const std::string code = field.GetText();
        // An empty text or one of spaces and tabs alone raises nothing. Anything else is passed on
        // exactly as typed, surrounding spaces included.
        if (code.find_first_not_of(" \t") != std::string::npos) {
            joinWithCode_.Raise(code);
        }
    }));
    // Both toggles are put off before Live is put on, so the popup starts out as live until Setup
    // says otherwise.
    parts.Get<platform::ui::Toggle>(Id::Live).SetIsOn(false);
    parts.Get<platform::ui::Toggle>(Id::Daily).SetIsOn(false);
    parts.Get<platform::ui::Toggle>(Id::Live).SetIsOn(true, false);
}

// The kind is tested as bit flags, Live first, so a value with both bits counts as live. A value
// with neither bit leaves the toggles as they were, though the games have been released by then.
// The toggle of the other kind is switched off and locked.
void UIJoinGamesPopupView::Setup(contract::GameType gameType)
{
    ReleaseGames();
    const auto& parts = Parts();
    auto& live = parts.Get<platform::ui::Toggle>(Id::Live);
    auto& daily = parts.Get<platform::ui::Toggle>(Id::Daily);
    const auto bits = static_cast<std::int32_t>(gameType);
    if ((bits & static_cast<std::int32_t>(contract::GameType::Live)) != 0) {
        daily.SetIsOn(false, false);
        live.SetIsOn(true, false);
        daily.SetInteractable(false);
        live.SetInteractable(true);
    } else if ((bits & static_cast<std::int32_t>(contract::GameType::Daily)) != 0) {
        live.SetIsOn(false, false);
        daily.SetIsOn(true, false);
        live.SetInteractable(false);
        daily.SetInteractable(true);
    }
}

void UIJoinGamesPopupView::GetGameList()
{
    ReleaseGames();
    const bool live = Parts().Get<platform::ui::Toggle>(Id::Live).IsOn();
    // Daily stands for every state in which Live is off, including both toggles off.
    listRequired_.Raise(live ? contract::GameType::Live : contract::GameType::Daily);
}

void UIJoinGamesPopupView::SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games)
{
    // The qualified call runs the base's own version, where a plain one would call this override
    // again without end. The label is then set either way, so a filled list hides it after an
    // empty one.
    UISelectGamePopupView::SetLobbies(games);
    Parts().Node(Id::Empty).SetActive(games.empty());
}

} // namespace gui

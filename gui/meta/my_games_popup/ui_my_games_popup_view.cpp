#include "gui/meta/my_games_popup/ui_my_games_popup_view.hpp"

#include <fmt/format.h>

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/lobby/lobby_widgets.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using Id = MyGamesWidget;
using W = Widget<Id>;
using lobby::TopLeft;

namespace {

constexpr Vec2 PanelSize{1800, 1000};

std::string Title()
{
    return app::LocalizationProvider::GetMainMenuString("my_games_title");
}

} // namespace

std::unique_ptr<Node> UIMyGamesPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    std::vector<W> parts = {
        W{.name = "History",
          .id = Id::History,
          .place = TopLeft(80, 136, 300, 88),
          .setup = widgets::StateButton(look::Control, look::Text,
                                        app::LocalizationProvider::GetMainMenuString("my_games_history"))},
        W{.name = "List",
          .id = Id::List,
          .place = TopLeft(80, 250, GameEntrySize.x, 710),
          .setup = lobby::ScrollList(16)},
        W{.name = "Entry",
          .id = Id::EntryTemplate,
          .place = TopLeft(0, 0, GameEntrySize.x, GameEntrySize.y),
          .setup = GameEntrySetup(true),
          .active = false},
    };
    const auto spec = widgets::PopupFrame<Id>("UIMyGamesPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close},
                                              PanelSize, Title(), std::move(parts));
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMyGamesPopupView>(animations);
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIMyGamesPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    if (initialized_) {
        return;
    }
    initialized_ = true;
    const auto& parts = Parts();
    list_.Setup(lobby::ScrollContent(parts.Node(Id::List)), parts.Node(Id::EntryTemplate));
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(Id::Close)));
    handlers_.Add(parts.Get<UIButtonWithStates>(Id::History).OnClick().Subscribe([this] { history_.Raise(); }));
}

void UIMyGamesPopupView::OnShowCompleted()
{
    UIFullScreenPopupView::OnShowCompleted();
    ReleaseGames();
    listRequired_.Raise();
}

void UIMyGamesPopupView::SetupTimeLocalization(std::string day, std::string hour, std::string minute,
                                               std::string second)
{
    postfixes_ = {std::move(day), std::move(hour), std::move(minute), std::move(second)};
}

void UIMyGamesPopupView::SetLobbies(const std::vector<BrimholtGameplay::Models::GameInfoModel>& games)
{
    list_.SetLobbies(
        games, [this](const contract::Guid& id) { selected_.Raise(id); },
        [this](LobbyGameEntryView& entry) {
            entry.SetupTimeLocalization(postfixes_[0], postfixes_[1], postfixes_[2], postfixes_[3]);
        });
    Parts().Get<platform::ui::Text>(Id::Title).SetText(Title() + fmt::format(" ({0})", games.size()));
}

void UIMyGamesPopupView::AddPlayer(const contract::Guid& gameId, std::shared_ptr<UIGamePlayerAvatarModel> player)
{
    list_.AddPlayer(gameId, std::move(player));
}

void UIMyGamesPopupView::ReleaseGames()
{
    Parts().Get<platform::ui::Text>(Id::Title).SetText(Title());
    list_.ReleaseGames();
}

} // namespace gui

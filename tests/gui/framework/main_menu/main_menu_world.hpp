#pragma once
// The main menu over the headless GUI: the real menu, loading overlay and meta data, fakes of the state machine,
// the stored user and the hub front, stand-in screens for the keys the menu opens, a hand-moved UTC clock and the
// captured log.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/main_menu/ui_main_menu_mediator.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/ui/image.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "tests/gui/support/fake_user_repository.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {

// Always reports itself initialized and ignores state entries, so a count of quits is the only
// trace the menu leaves here.
class FakeStateMachine final : public app::states::IAppStateMachine
{
  public:
    int quits = 0;
    void Quit() override { ++quits; }
    bool IsInitialized() const override { return true; }
    void Initialize() override {}

  protected:
    void EnterState(const std::type_info&, std::shared_ptr<const app::states::IPayload>) override {}
};

// The hub front as the main menu meets it: the offer to go back into a game; its requests answer at once.
class FakeHub final : public app::multiplayer::IMultiplayerHubController
{
  public:
    bool hasGame = false;
    int reconnectOffers = 0;
    // Does nothing, so a test controls the outcome only through hasGame and reads it from
    // reconnectOffers.
    void InitAsync() override {}
    bool HasGameId() const override { return hasGame; }
    void ShowGameReconnect() override { ++reconnectOffers; }

    Task GetLobbiesAsync(contract::GameType) override { return Done(); }
    Task SendChatMessageAsync(const std::string&) override { return Done(); }
    Task JoinLobbyAsync(std::optional<contract::Guid>, std::optional<std::string>,
                        std::optional<contract::GameType>) override
    {
        return Done();
    }
    Task CreateLobbyAsync(const contract::GameOptionsDto&) override { return Done(); }
    Task KickPlayerAsync(const contract::Guid&) override { return Done(); }
    Task UpdateLobbyOptionsAsync(const contract::GameOptionsDto&) override { return Done(); }
    Task LeaveLobbyAsync() override { return Done(); }
    Task UpdateReadyStateAsync(bool) override { return Done(); }
    Task AddBotAsync(contract::BotDifficulty) override { return Done(); }
    Task LobbyStartGameAsync() override { return Done(); }
    Task LobbyCancelGameAsync() override { return Done(); }
    Task LeaveGameAsync() override { return Done(); }
    Task PlaceBuildingAsync(const contract::Guid&, const contract::NodeCoordinateDto&) override { return Done(); }
    Task PlaceRoadAsync(const contract::RoadCoordinateDto&) override { return Done(); }
    Task ResourceTradeAsync(const contract::ResourceTradingDto&) override { return Done(); }
    Task ThrowDiceAsync() override { return Done(); }
    Task UpgradeMilitaryAsync() override { return Done(); }
    Task UpgradeCultureAsync(contract::BrimholtCultureType) override { return Done(); }
    Task CompleteRoundAsync() override { return Done(); }
    Task GetAvailableBuildingPlacesAsync(const contract::Guid&) override { return Done(); }
    Task GetAvailableRaidPlacesAsync() override { return Done(); }
    Task ConnectToGameAsync(const contract::Guid&) override { return Done(); }
    Task SendLobbyChatMessageAsync(const std::string&) override { return Done(); }
    // Hands out the public member itself, so a test and the menu work with the same notifications
    // object.
    app::multiplayer::HubFrontNotifications& Notifications() override { return notifications; }

    app::multiplayer::HubFrontNotifications notifications;

  private:
    // Each call makes a new task that already has its result when it is returned, so no request on
    // this fake stays pending or fails.
    static Task Done()
    {
        Task task;
        task.TrySetResult();
        return task;
    }
};

// Log lines without their prefix.
class LogLines
{
  public:
    LogLines()
    {
        app::LogUtility::Reset();
        // The sink captures this, which is why copying is deleted and the destructor resets the
        // logger before the vector goes away.
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) {
            // Cuts after the first "]: ", so "[x]: Menu shown" is kept as "Menu shown"; a line
            // without that mark is kept whole.
            const auto start = line.find("]: ");
            lines.push_back(start == std::string::npos ? line : line.substr(start + 3));
        });
        app::LogConfiguration configuration;
        configuration.LogEnabled = true;
        app::LogUtility::Configure(configuration);
    }
    ~LogLines() { app::LogUtility::Reset(); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Matches a part anywhere within a single captured line, case-sensitively. An empty part
    // matches as soon as one line exists. The cut-off prefix can't be searched for.
    bool Has(const std::string& part) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines;
};

// One view interface per key: each screen is bound to its own template.
template <class Key> class IStubView : public virtual gui::IUIFullScreenPopupView
{
};

// A distinct type for each Key, so two stubbed screens never satisfy each other's view interface.
template <class Key> class StubView final : public gui::UIFullScreenPopupView, public virtual IStubView<Key>
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies as the exact StubView of this Key, so a cloned node tree still carries a view that
    // answers to IStubView of the same Key.
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<StubView>(*this); }
};

// Stands for a screen the menu opens; its group follows the key's row.
template <class Key> class StubScreen final : public gui::UIFullScreenPopupMediator<IStubView<Key>, Key>
{
  public:
    StubScreen(gui::MediatorContext context, gui::UIViewGroup group)
        : gui::UIFullScreenPopupMediator<IStubView<Key>, Key>(std::move(context)), group_(group)
    {
    }
    gui::UIViewGroup Group() const override { return group_; }
    // Only the Popup group stacks; a stub registered under another group reports itself as not
    // stacked.
    bool IsStacked() const override { return group_ == gui::UIViewGroup::Popup; }

  private:
    gui::UIViewGroup group_;
};

// The pictures of the assets as a screenshot draws them. The configuration names its pictures .png while the
// project draws them as .svg: the address is asked for with the .svg it stands for.
inline gui::PictureSource AssetPictures(ScreenshotHarness& screen)
{
    // Holds the harness by reference, so the returned source must not outlive it.
    return [&screen](const std::string& address) {
        std::string file = address;
        // The length test comes first because size() - 4 would wrap around for a shorter address.
        // For example "ui/a.png" has 8 characters, so the 4 from position 4 are replaced and
        // "ui/a.svg" is registered. A bare ".png" or an upper-case ending passes through
        // unchanged.
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) {
            file.replace(file.size() - 4, 4, ".svg");
        }
        return screen.Sprites().Register(file);
    };
}

// Harness has to supply the container, config, animations, Registry, Views, Manager, ViewObject
// and RunUntilIdle. Because it is a dependent base, its members are reached through this.
template <class Harness> class MenuWorld : public Harness
{
  public:
    // The arguments go on to the harness unchanged. The body runs after the fakes below exist, but
    // metaAssets and metaData stay null until it assigns them.
    template <class... Args> explicit MenuWorld(Args&&... args) : Harness(std::forward<Args>(args)...)
    {
        LoadStringTables();
        // Reads the project's own assets below BH_SOURCE_DIR, so the colours and avatars are those
        // of the real tables.
        metaAssets = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(
            platform::assets::TextAssetStore(std::filesystem::path(BH_SOURCE_DIR) / "assets")));
        // The service gets the same object that metaAssets points to, not a second load.
        metaData = std::make_shared<session::GameMetaDataService>(this->config, metaAssets);
        this->container.template BindInstance<app::states::IAppStateMachine>(states);
        this->container.template BindInstance<app::repositories::IUserRepository>(users);
        this->container.template BindInstance<session::IGameMetaDataService>(metaData);
        this->container.template BindInstance<app::multiplayer::IMultiplayerHubController>(hub);
        this->container.template BindInstance<platform::frame::FrameLoop>(loop);
        gui::RegisterLoadingOverlay(this->Registry(), this->animations);
        // Both callbacks read the world's fields at each call rather than at registration. A test
        // can therefore set pictures, avatarPicture or now after construction. Without pictures,
        // each address yields the one avatarPicture.
        gui::RegisterMainMenu(
            this->Registry(), this->animations,
            [this](const std::string& address) { return pictures ? pictures(address) : avatarPicture; },
            [this] { return now; });
        // A reference, so the edits below land in the user the repository holds and not in a copy.
        app::UserProfileModel& profile = *users->user;
        profile.Name = "Ada";
        profile.LoginType = app::AccountType::Email;
        // The colour is the second entry and the avatar the first. Taking the ids from the loaded
        // tables keeps them resolvable when the assets change, as long as two colours and one
        // avatar remain.
        profile.Settings = app::UserSettingsModel{metaData->PlayerColors().at(1).Id, {}, {}};
        profile.AvatarId = metaData->Avatars().at(0).Id;
    }

    template <class Key> void Stub(gui::UIViewGroup group = gui::UIViewGroup::Popup)
    {
        this->Registry().template Register<Key, IStubView<Key>, StubScreen<Key>>(
            [this] {
                // The factory captures this for the animations, so the world has to be alive
                // whenever a stub is built.
                auto root = std::make_unique<platform::ui::Node>("Stub");
                root->Stretch();
                root->AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 1});
                root->AddComponent<StubView<Key>>(this->animations);
                // Built inactive, so the opaque image covers nothing until the screen is shown.
                root->SetActive(false);
                return root;
            },
            [group](platform::di::Container& c) {
                // The group is captured by value because this runs when the container asks for the
                // mediator, after Stub has returned and its parameter is gone.
                return std::make_shared<StubScreen<Key>>(gui::MediatorContext::From(c), group);
            });
    }

    void ShowMenu()
    {
        // Showing only starts the work; running until idle lets it settle before a test looks at
        // the view.
        this->Views()->template ShowView<app::views::IUIMainMenuMediator>({});
        this->RunUntilIdle();
    }
    // Usable once ShowMenu has run, since the view object and its component are dereferenced
    // without a check.
    gui::UIMainMenuView& View()
    {
        return *this->template ViewObject<app::views::IUIMainMenuMediator>()
                    ->template GetComponent<gui::UIMainMenuView>();
    }
    platform::ui::Node& Part(gui::MainMenuWidget id) { return View().Parts().Node(id); }
    // Asks the manager by key type, so it works for stubbed screens as well as for the menu
    // itself.
    template <class Key> bool Shown() { return this->Manager().IsViewShownByKey(typeid(Key)); }

    // 24 * 365 * 50 is 438000 hours, or 18250 days after a default DateTime, which leaves room to
    // move the clock back as well as forward.
    app::DateTime now = app::DateTime{} + std::chrono::hours(24 * 365 * 50);
    platform::ui::SpriteId avatarPicture = platform::ui::NoSprite;
    gui::PictureSource pictures; // when set, instead of avatarPicture
    // Built after the Harness base and before the constructor body, so lines logged while the
    // harness itself is set up are not captured, while those from the registrations are.
    LogLines log;
    std::shared_ptr<FakeStateMachine> states = std::make_shared<FakeStateMachine>();
    std::shared_ptr<FakeUserRepository> users = std::make_shared<FakeUserRepository>();
    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
    // Only the menu's own quit reaches it; nothing steps it.
    std::shared_ptr<platform::frame::FrameLoop> loop = std::make_shared<platform::frame::FrameLoop>();
    // Read live by the meta data service: a test may change an entry before the menu shows.
    std::shared_ptr<app::config::MetaDataScriptable> metaAssets;
    std::shared_ptr<session::GameMetaDataService> metaData;
};

} // namespace bh_test

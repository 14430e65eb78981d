#pragma once
// The culture tracks side by side: for each, my level on a ladder of levels 0 to 6 with every player's chip at
// that player's level, the three building marks with their tooltips, the track's metropolis with its holder, and
// the upgrade button with its price, its trade sub-button and its top-level look. A tap on a level mark shows the
// players standing there, in at most four columns.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_trading_button.hpp"
#include "gui/game/culture_popup/culture_popup_models.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class CulturePopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Columns,
    BuildingTooltip,
    PlayersTooltip
};

inline constexpr int CultureLevelCount = 7; // levels 0 to 6

// The pictures the popup draws itself.
struct CulturePictures
{
    std::array<platform::ui::SpriteId, 3> trackGlyphs{};
    platform::ui::SpriteId tradeGlyph = 0, bankGlyph = 0, defaultAvatar = 0, defaultFrame = 0;
};

class IUICulturePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<contract::BrimholtCultureType>& Upgrade() = 0;
    virtual platform::events::Event<contract::BrimholtCultureType>& Trade() = 0;
    virtual void SetupCurrentPlayerLevel(const UICulturePlayerAvatarModel& model) = 0;
    virtual void SetupPlayerLevels(const UICulturePlayerAvatarModel& model) = 0;
    virtual void SetupUpgrade(const UICultureUpgradePredictionModel& model,
                              std::function<void(const ResourceAmounts&)> openAutoTrade) = 0;
    virtual void SetupMetropolises(const std::vector<UICultureMetropolisModel>& metropolises,
                                   platform::ui::SpriteId currentPlayerMetropolisSprite) = 0;
    // Every player's chips back to their pool.
    virtual void ReleasePlayers() = 0;
    // The pictures of the commodities that pay for the tracks, in track order.
    virtual void SetCommodityIcons(const std::array<platform::ui::SpriteId, 3>& icons) = 0;
};

class UICulturePopupView final : public UIFullScreenPopupView, public virtual IUICulturePopupView
{
  public:
    static constexpr int MaxColumns = 4; // of the players tooltip

    // One track's column.
    struct Panel
    {
        contract::BrimholtCultureType cultureType{};
        std::array<platform::ui::Node*, CultureLevelCount> levels{};  // the level marks
        std::array<platform::ui::Node*, CultureLevelCount> avatars{}; // the chips at each level
        std::array<platform::ui::Node*, 3> buildings{};
        UITradingButton* upgrade = nullptr;
        platform::ui::Node* price = nullptr;
        platform::ui::Node* maxState = nullptr;
        platform::ui::Node* bankTrade = nullptr;
        platform::ui::Node* levelCounter = nullptr;
        platform::ui::Node* temporaryMetropolis = nullptr;
        platform::ui::Node* permanentMetropolis = nullptr;
        int level = -1;
    };
    struct Opponent
    {
        UICulturePlayerAvatarModel model;
        std::array<UIAvatarView*, 3> chips{};
    };

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UICulturePopupView(const UICulturePopupView& other) : UIFullScreenPopupView(other), pictures_(other.pictures_) {}

    platform::events::Event<contract::BrimholtCultureType>& Upgrade() override { return upgrade_; }
    platform::events::Event<contract::BrimholtCultureType>& Trade() override { return trade_; }
    void Initialize() override;
    void SetupCurrentPlayerLevel(const UICulturePlayerAvatarModel& model) override;
    void SetupPlayerLevels(const UICulturePlayerAvatarModel& model) override;
    void SetupUpgrade(const UICultureUpgradePredictionModel& model,
                      std::function<void(const ResourceAmounts&)> openAutoTrade) override;
    void SetupMetropolises(const std::vector<UICultureMetropolisModel>& metropolises,
                           platform::ui::SpriteId currentPlayerMetropolisSprite) override;
    void ReleasePlayers() override;
    void SetCommodityIcons(const std::array<platform::ui::SpriteId, 3>& icons) override;

    void ShowBuildingTooltip(contract::BrimholtCultureType type, int index);
    void OnPlayerTooltipHolderClicked(contract::BrimholtCultureType type, int level);
    void OnCloseTooltips();

    const Panel& PanelOf(contract::BrimholtCultureType type) const { return panels_[TrackIndex(type)]; }
    const Opponent* OpponentOf(const contract::Guid& playerId) const;
    const std::vector<UIAvatarView*>& TooltipPlayers() const { return tooltipPlayers_; }
    int TooltipColumns() const;

    const WidgetIds<CulturePopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<CulturePopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UICulturePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             CulturePictures pictures = {});

  private:
    void SetCurrentPlayerLevel(Panel& panel, int level);
    void ReleaseTooltipPlayers();

    platform::events::Event<contract::BrimholtCultureType> upgrade_, trade_;
    CulturePictures pictures_;
    std::array<Panel, 3> panels_{};
    std::vector<Opponent> players_; // in the order they were first shown
    std::vector<UIAvatarView*> tooltipPlayers_;
    board::SceneObjectPool<UIAvatarView> chipPool_, tooltipChipPool_;
    std::unique_ptr<platform::ui::Node> chipTemplate_, tooltipChipTemplate_;
    platform::ui::Node* parking_ = nullptr;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui

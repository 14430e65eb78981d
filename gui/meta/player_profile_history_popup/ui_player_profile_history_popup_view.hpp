#pragma once
// The profile's History tab: the tab bar, the settings button and one pooled row per finished game, in the order
// received. Each chip shows a mock avatar: the history names no one.
#include <memory>
#include <random>
#include <vector>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_view_pool.hpp"
#include "gui/meta/chat_popup/chat_popup_types.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_view.hpp"
#include "gui/meta/profile/ui_player_profile_popup_view.hpp"

namespace gui {

class IUIPlayerProfileHistoryPopupView : public virtual IUIPlayerProfilePopupView
{
  public:
    virtual platform::events::Event<>& SettingsPressed() = 0;
    virtual void Setup(const std::vector<contract::PlayerGameHistoryDto>& gamesHistory) = 0;
    // The pictures the chips draw from, and their frame.
    virtual void SetMockAvatars(std::vector<platform::ui::SpriteId> icons, platform::ui::SpriteId frame) = 0;
};

class UIPlayerProfileHistoryPopupView final : public UIPlayerProfilePopupView,
                                              public virtual IUIPlayerProfileHistoryPopupView
{
  public:
    // The number of chips of a row, and of crowns of a chip (crown 0 is never lit).
    static constexpr std::size_t PlayerViews = 6;
    static constexpr std::size_t Crowns = 4;

    using UIPlayerProfilePopupView::UIPlayerProfilePopupView;
    UIPlayerProfileHistoryPopupView(const UIPlayerProfileHistoryPopupView& other) : UIPlayerProfilePopupView(other) {}

    platform::events::Event<>& SettingsPressed() override { return settings_; }
    void Setup(const std::vector<contract::PlayerGameHistoryDto>& gamesHistory) override;
    void SetMockAvatars(std::vector<platform::ui::SpriteId> icons, platform::ui::SpriteId frame) override;
    void OnSettingsPressed() { settings_.Raise(); }
    void ReleaseHistory();
    const std::vector<UIPlayerProfileHistoryView*>& Rows() const { return shown_; }
    const std::vector<platform::ui::SpriteId>& MockIcons() const { return mockIcons_; }
    // The zone the dates are written in; the device's by default.
    ZoneOffset zoneOffset = LocalZoneOffset;

    void Initialize() override;
    const WidgetIds<PlayerProfileHistoryWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<PlayerProfileHistoryWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPlayerProfileHistoryPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf);

  private:
    platform::events::Event<> settings_;
    widgets::UIViewPool<UIPlayerProfileHistoryView> rows_;
    std::vector<UIPlayerProfileHistoryView*> shown_;
    std::vector<platform::ui::SpriteId> mockIcons_;
    platform::ui::SpriteId mockFrame_ = platform::ui::NoSprite;
    std::mt19937 random_{std::random_device{}()};
};

} // namespace gui

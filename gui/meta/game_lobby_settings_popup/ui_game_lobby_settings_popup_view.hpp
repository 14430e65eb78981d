/*
 * Reads the lobby options off the page and reports its clicks, so that a caller can build a lobby
 * from the getters alone. The caller holds the interface, subscribes to its four events, supplies
 * the choices of the drop-downs and then asks for the current selection. The concrete class keeps
 * only the values behind the drop-downs and finds its widgets by id through the node it sits on.
 * Copies made by Clone start with events and lists of their own.
 */
#pragma once
// The lobby settings page's view: mode and visibility as pairs of toggles, drop-downs for the time per turn, the
// victory points, the immunity and the barbarians' delay, switches for the five rules, and the create button. Each
// drop-down keeps the values behind its labels, index for index.
#include <memory>
#include <string>
#include <vector>

#include "contract/game/player_records.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/game_lobby_settings_popup/game_lobby_settings_popup_types.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

class IUIGameLobbySettingsPopupView : public virtual IUIFullScreenPopupView
{
  public:
    using Event = platform::events::Event<>;

    virtual Event& CreateLobby() = 0;
    virtual Event& GoToSelectMapPage() = 0;
    virtual Event& GoToPlayersPage() = 0;
    virtual Event& OnToggleSwitched() = 0;

    virtual void Setup(const contract::GameOptionsDto& options, bool isLobbyCreated) = 0;
    // Values and labels must have the same length and order, since a selection is known by its
    // index: with values {10, 12} the second label has to describe 12. Both come by value, so a
    // caller can move them in.
    virtual void SetTimesPerTurnOptions(std::vector<contract::TimePerTurn> values, std::vector<std::string> labels) = 0;
    virtual void SetVictoryPointsOptions(std::vector<std::uint32_t> values, std::vector<std::string> labels) = 0;
    virtual void SetImmunityOptions(std::vector<contract::ImmunityType> values, std::vector<std::string> labels) = 0;
    virtual void SetBarbariansDelaysOptions(std::vector<std::uint32_t> values, std::vector<std::string> labels) = 0;
    virtual bool IsRanked() const = 0;
    virtual bool IsPublic() const = 0;
    virtual contract::TimePerTurn GetTimePerTurn() const = 0;
    virtual std::uint32_t GetVictoryPoints() const = 0;
    virtual contract::ImmunityType GetImmunity() const = 0;
    virtual std::uint32_t GetBarbariansDelay() const = 0;
    virtual bool IsCharity7RollsOn() const = 0;
    virtual bool IsStartingResourcesOn() const = 0;
    virtual bool IsRaidsOn() const = 0;
    virtual bool IsCultureOn() const = 0;
    virtual bool IsLucky7RaidOn() const = 0;
    virtual void SetFocused(bool focused) = 0;
    // The toggles of the two pairs, for the switch sound.
    virtual std::vector<platform::ui::Toggle*> GroupToggles() const = 0;
};

class UIGameLobbySettingsPopupView final : public UIFullScreenPopupView, public virtual IUIGameLobbySettingsPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies the base part only. The events, the four value lists and the handlers start empty in
    // the copy, so a clone shares no subscribers with its template and needs its drop-down options
    // set again.
    UIGameLobbySettingsPopupView(const UIGameLobbySettingsPopupView& other) : UIFullScreenPopupView(other) {}

    // The index is the only link between an event and its slot, so a new event needs a free index
    // and a larger events_ array.
    Event& CreateLobby() override { return events_[0]; }
    Event& GoToSelectMapPage() override { return events_[1]; }
    Event& GoToPlayersPage() override { return events_[2]; }
    Event& OnToggleSwitched() override { return events_[3]; }

    void Setup(const contract::GameOptionsDto& options, bool isLobbyCreated) override;
    void SetTimesPerTurnOptions(std::vector<contract::TimePerTurn> values, std::vector<std::string> labels) override;
    void SetVictoryPointsOptions(std::vector<std::uint32_t> values, std::vector<std::string> labels) override;
    void SetImmunityOptions(std::vector<contract::ImmunityType> values, std::vector<std::string> labels) override;
    void SetBarbariansDelaysOptions(std::vector<std::uint32_t> values, std::vector<std::string> labels) override;
    bool IsRanked() const override;
    bool IsPublic() const override;
    contract::TimePerTurn GetTimePerTurn() const override;
    std::uint32_t GetVictoryPoints() const override;
    contract::ImmunityType GetImmunity() const override;
    std::uint32_t GetBarbariansDelay() const override;
    // No field mirrors a switch: the five getters ask for the widget's state at each call, so
    // there is no stored copy to keep in step.
    bool IsCharity7RollsOn() const override { return IsOn(GameLobbySettingsWidget::CharitySevens); }
    bool IsStartingResourcesOn() const override { return IsOn(GameLobbySettingsWidget::StartingResources); }
    bool IsRaidsOn() const override { return IsOn(GameLobbySettingsWidget::Raids); }
    bool IsCultureOn() const override { return IsOn(GameLobbySettingsWidget::Culture); }
    bool IsLucky7RaidOn() const override { return IsOn(GameLobbySettingsWidget::LuckySevenRaid); }
    void SetFocused(bool focused) override;
    std::vector<platform::ui::Toggle*> GroupToggles() const override;

    // Refers to the view's own list, so the reference must not outlive the view.
    const std::vector<contract::TimePerTurn>& TimePerTurnValues() const { return timePerTurnValues_; }

    void Initialize() override;
    const WidgetIds<GameLobbySettingsWidget>& Parts() const
    {
        // The result is dereferenced without a check, so the owning node must already carry the
        // widget ids when a method needs a part.
        return *Owner().GetComponent<WidgetIds<GameLobbySettingsWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIGameLobbySettingsPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    bool IsOn(GameLobbySettingsWidget id) const;
    int Selected(GameLobbySettingsWidget id) const;
    // T is deduced from both the list and the value, so the two types must match exactly: an int
    // with a list of std::uint32_t does not compile.
    template <class T> void Select(GameLobbySettingsWidget id, const std::vector<T>& values, T value);

    Event events_[4];
    std::vector<contract::TimePerTurn> timePerTurnValues_;
    std::vector<std::uint32_t> victoryPointValues_;
    std::vector<contract::ImmunityType> immunityTypeValues_;
    std::vector<std::uint32_t> barbariansDelayValues_;
    // Declared last and therefore destroyed first, while the events and value lists above still
    // exist.
    platform::events::SubscriptionList handlers_;
};

} // namespace gui

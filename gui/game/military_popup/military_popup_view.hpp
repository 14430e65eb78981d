/*
 * Declares the military popup in three layers: a plain model of its numbers, the interface its
 * callers use, and the view that implements it. Setup takes a complete model together with a
 * callback for automatic trading, while three separate setters each take a single value: the
 * barbarians' step, their strength or the realm's strength. Presses travel the other way, through
 * two events that the view owns and exposes by reference. BuildTemplate hands over a node tree,
 * and Clone copies the view component through its hand-written copy constructor.
 */
#pragma once
// The military: the barbarian track with the realm's strength against the barbarians', the forecast of the next
// attack (who would lose a city, or who would win a victory point or a development card), my military power, the
// upgrade with its trade sub-button, and the raid.
#include <functional>
#include <memory>
#include <vector>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "gui/framework/widgets/ui_trading_button.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

enum class MilitaryPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Track,
    TrackSteps,
    RealmCaption,
    RealmStrength,
    BarbarianCaption,
    BarbarianStrength,
    ForecastCaption,
    ExpectedOutcomeWinVP,
    ExpectedOutcomeWinDevCard,
    ExpectedOutcomeLose,
    Players,
    YourMilitaryPower,
    Upgrade,
    Raid,
    Parking,
};

inline constexpr int BarbarianTrackSteps = 8; // step 0 to the attack at 7

// A default model has every number at 0 and all three permissions false, so a caller that fills in
// just some fields never grants an upgrade, a trade or a raid by accident.
struct UIMilitaryPopupModel
{
    std::int32_t BarbarianStep = 0;
    std::int32_t BarbarianStrength = 0;
    std::int32_t RealmStrength = 0;
    std::vector<std::shared_ptr<UIGamePlayerAvatarModel>> ExpectedOutcomePlayers;
    std::int32_t MyMilitaryPower = 0;
    bool CanMilitaryUpgrade = false;
    bool CanMilitaryTrade = false;
    bool CanRaid = false;
    ResourceAmounts RequiredResources;
};

class IUIMilitaryPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The reference points into the view itself, so it must not be used after the view is gone.
    virtual platform::events::Event<>& UpgradePressed() = 0;
    virtual platform::events::Event<>& RaidPressed() = 0;
    virtual void Setup(const UIMilitaryPopupModel& model,
                       std::function<void(const ResourceAmounts&)> openAutoTrade) = 0;
    virtual void SetBarbariansStep(std::int32_t step) = 0;
    virtual void SetBarbariansStrength(std::int32_t strength) = 0;
    virtual void SetRealmStrength(std::int32_t strength) = 0;
};

class UIMilitaryPopupView final : public UIFullScreenPopupView, public virtual IUIMilitaryPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIMilitaryPopupView(const UIMilitaryPopupView& other)
        : UIFullScreenPopupView(other), defaultAvatar_(other.defaultAvatar_)
    {
    }

    platform::events::Event<>& UpgradePressed() override { return upgradePressed_; }
    platform::events::Event<>& RaidPressed() override { return raidPressed_; }
    void Initialize() override;
    void Setup(const UIMilitaryPopupModel& model, std::function<void(const ResourceAmounts&)> openAutoTrade) override;
    void SetBarbariansStep(std::int32_t step) override;
    void SetBarbariansStrength(std::int32_t strength) override;
    void SetRealmStrength(std::int32_t strength) override;
    void ReleasePlayers();

    const std::vector<UIAvatarView*>& Players() const { return players_; }
    std::int32_t Step() const { return step_; }
    // Whether the realm is weaker than the barbarians, as the track shows it.
    bool InTrouble() const { return realm_ < barbarians_; }

    // Needs a WidgetIds component on the same node as this view, because the result of the lookup
    // is dereferenced directly.
    const WidgetIds<MilitaryPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<MilitaryPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIMilitaryPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::ui::SpriteId tradeGlyph = 0,
                                                             platform::ui::SpriteId defaultAvatar = 0,
                                                             platform::ui::SpriteId defaultFrame = 0);

  protected:
    void OnHideCompleted() override;

  private:
    platform::events::Event<> upgradePressed_, raidPressed_;
    // Raw pointers to chips. The copy constructor does not carry them over, so a clone starts with
    // an empty list and never points at the chips of its source.
    std::vector<UIAvatarView*> players_;
    board::SceneObjectPool<UIAvatarView> playersPool_;
    // A unique_ptr cannot be copied, so the view has no usable implicit copy constructor and Clone
    // depends on the one written out above.
    std::unique_ptr<platform::ui::Node> chipTemplate_;
    platform::ui::SpriteId defaultAvatar_ = 0, defaultFrame_ = 0;
    // InTrouble compares the last two strictly: a realm of 3 against barbarians of 3 is not in
    // trouble, a realm of 2 is. With all at 0, a new view is not in trouble either.
    std::int32_t step_ = 0, barbarians_ = 0, realm_ = 0;
    // Declared last and therefore destroyed first, so the subscriptions end while the events,
    // chips and pool above still exist.
    platform::events::SubscriptionList clicks_;
};

} // namespace gui

#pragma once
// The build popup's view: one button per building type (a type whose cost is not held looks disabled, and shows a
// trade sub-button when an automatic trade could supply it), the selected type's cost as a row of cards with the
// missing ones greyed, the hint while nothing is chosen, and the no-space warning. Only its panel takes the pointer,
// so the board around it stays usable.
#include <functional>
#include <memory>
#include <vector>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_building_button.hpp"
#include "gui/framework/widgets/ui_card_holder.hpp"
#include "gui/game/build_popup/build_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui::build_popup {

using OpenAutoTrade = std::function<void(const ResourceAmounts&)>;

class IUIBuildPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The configuration of the chosen type and whether the last prediction lets it be paid.
    virtual platform::events::Event<const contract::Guid&, bool>& BuildingSelected() = 0;
    virtual void Initialize(const UIBuildModel& model) = 0;
    using IUIView::Initialize;
    virtual void SetMyPlayer(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player) = 0;
    virtual void SetupInitialBuilding(contract::BuildingType type) = 0;
    virtual void SetBuildingPrediction(const BuildPlacingPrediction& prediction, OpenAutoTrade openAutoTrade) = 0;
    virtual void BuildingNotAvailable(contract::BuildingType type) = 0;
};

class UIBuildPopupView final : public UIFullScreenPopupView, public virtual IUIBuildPopupView
{
  public:
    UIBuildPopupView(UIAnimationProvider& animations, PictureSource pictureOf)
        : UIFullScreenPopupView(animations), pictureOf_(std::move(pictureOf))
    {
    }
    UIBuildPopupView(const UIBuildPopupView& other) : UIFullScreenPopupView(other), pictureOf_(other.pictureOf_) {}

    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             const PictureSource& pictureOf = {});
    const WidgetIds<BuildPopupWidget>& Parts() const { return *Owner().GetComponent<WidgetIds<BuildPopupWidget>>(); }
    static BuildPopupWidget WidgetOf(contract::BuildingType type);

    platform::events::Event<const contract::Guid&, bool>& BuildingSelected() override { return buildingSelected_; }
    void Initialize() override;
    void Initialize(const UIBuildModel& model) override;
    void SetMyPlayer(std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player) override;
    void SetupInitialBuilding(contract::BuildingType type) override;
    void SetBuildingPrediction(const BuildPlacingPrediction& prediction, OpenAutoTrade openAutoTrade) override;
    void BuildingNotAvailable(contract::BuildingType type) override;
    // A type button pressed, or the selection drawn again.
    void OnBuildingSelect(contract::BuildingType type);

    UIBuildingButton* Button(contract::BuildingType type) const;
    UIBuildingButton* Selected() const { return selected_; }
    const std::vector<UISimpleCardHolder*>& UsedCardHolders() const { return usedCardHolders_; }
    std::size_t PooledCardHolders() const { return cardHoldersPool_ ? cardHoldersPool_->CountInactive() : 0; }

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIBuildPopupView>(*this);
    }

  private:
    void ResetCardHolders();
    void Unselect();
    platform::ui::SpriteId Picture(const std::string& address) const;

    PictureSource pictureOf_;
    platform::events::Event<const contract::Guid&, bool> buildingSelected_;
    platform::events::SubscriptionList clicks_;
    std::map<contract::BuildingType, UIBuildingButton*> buildingButtons_;
    std::vector<UISimpleCardHolder*> usedCardHolders_;
    UIBuildModel model_;
    std::shared_ptr<const BrimholtGameplay::Models::GamePlayerModel> player_;
    UIBuildingButton* selected_ = nullptr;
    std::unique_ptr<board::SceneObjectPool<UISimpleCardHolder>> cardHoldersPool_;
};

} // namespace gui::build_popup

/*
 * Declares the page's interface and the component that implements it. User actions leave through
 * event accessors and content comes in through the three setters, so code that holds the interface
 * needs no knowledge of widgets. List entries are held by raw pointer in two vectors, one for
 * those on show and one for those kept for reuse, and selected_ is either null or the entry whose
 * map is previewed.
 */
#pragma once
// The lobby map selection page's view: the four category buttons, the sorting choice and the search field, the list
// of maps (pooled entries), the preview of the pressed map and the select button. Pressing the previewed entry
// again asks for nothing.
#include <memory>
#include <string>
#include <vector>

#include "contract/map/map_records.hpp"
#include "contract/map/map_types.hpp"
#include "engine/core/models/models.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/game_lobby_select_map_popup/game_lobby_select_map_popup_types.hpp"
#include "gui/meta/game_lobby_select_map_popup/ui_select_map_info_view.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIGameLobbySelectMapPopupView : public virtual IUIFullScreenPopupView
{
  public:
    using Event = platform::events::Event<>;

    virtual platform::events::Event<contract::MapSearchCategory, int, const std::string&>& MapsListRequired() = 0;
    virtual platform::events::Event<std::int64_t>& MapPreviewed() = 0;
    virtual Event& MapSelected() = 0;
    virtual Event& GoToGameSettingsPage() = 0;
    virtual Event& GoToPlayersPage() = 0;
    virtual Event& OnMapFilterPressed() = 0;
    virtual Event& OnMapListPressed() = 0;

    virtual void SetSortingTypes(const std::vector<std::string>& names, int selected) = 0;
    virtual void SetMapsList(const std::vector<contract::GameMapListItemDto>& maps) = 0;
    virtual void SetMap(const BrimholtGameplay::Models::MapModel& map) = 0;
};

class UIGameLobbySelectMapPopupView final : public UIFullScreenPopupView, public virtual IUIGameLobbySelectMapPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Passes only the base part on. The entry lists, selection, category, events and subscriptions
    // of a copy start from their defaults, because the source's pointers and handlers belong to
    // the source's own nodes.
    UIGameLobbySelectMapPopupView(const UIGameLobbySelectMapPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<contract::MapSearchCategory, int, const std::string&>& MapsListRequired() override
    {
        return listRequired_;
    }
    platform::events::Event<std::int64_t>& MapPreviewed() override { return previewed_; }
    // The events without arguments share one array, and the index is the only link between an
    // accessor and the code that raises it. Change a number here and the matching Raise must
    // change too.
    Event& MapSelected() override { return events_[0]; }
    Event& GoToGameSettingsPage() override { return events_[1]; }
    Event& GoToPlayersPage() override { return events_[2]; }
    Event& OnMapFilterPressed() override { return events_[3]; }
    Event& OnMapListPressed() override { return events_[4]; }

    void SetSortingTypes(const std::vector<std::string>& names, int selected) override;
    void SetMapsList(const std::vector<contract::GameMapListItemDto>& maps) override;
    void SetMap(const BrimholtGameplay::Models::MapModel& map) override;

    // Presses a category button.
    void OnCategoryPressed(contract::MapSearchCategory category);
    const std::vector<UISelectMapInfoView*>& Entries() const { return entries_; }
    // Null while nothing is selected, as on a new or cloned view, so check it before use.
    UISelectMapInfoView* SelectedEntry() const { return selected_; }
    contract::MapSearchCategory Category() const { return category_; }
    bool IsPreviewShown() const;

    void Initialize() override;
    void OnShowCompleted() override;
    const WidgetIds<GameLobbySelectMapWidget>& Parts() const
    {
        // The result is dereferenced without a check: the view's node must already carry its
        // WidgetIds component when this is called.
        return *Owner().GetComponent<WidgetIds<GameLobbySelectMapWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        // Goes through the copy constructor above, so a clone begins uninitialized and with no
        // entries.
        return std::make_unique<UIGameLobbySelectMapPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    void ReleaseEntries();
    void HidePreview();
    UISelectMapInfoView& TakeEntry();
    void Preview(UISelectMapInfoView& entry);
    void RequestList();

    platform::events::Event<contract::MapSearchCategory, int, const std::string&> listRequired_;
    platform::events::Event<std::int64_t> previewed_;
    Event events_[5];
    // These pointers don't own the entries; clearing a vector destroys no node.
    std::vector<UISelectMapInfoView*> entries_; // shown, in list order
    std::vector<UISelectMapInfoView*> pool_;    // hidden, for reuse
    UISelectMapInfoView* selected_ = nullptr;
    contract::MapSearchCategory category_ = contract::MapSearchCategory::Official;
    bool initialized_ = false;
    // Declared last and so destroyed first, while the events and lists its handlers may use still
    // exist.
    platform::events::SubscriptionList handlers_;
};

} // namespace gui

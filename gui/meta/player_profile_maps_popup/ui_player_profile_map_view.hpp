#pragma once
// One row of the Maps tab: the map's name, the game it is for, its seats and how often it was played, with Play and
// Edit buttons that hand the row to the tab.
#include <cstdint>
#include <functional>

#include "contract/map/map_records.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UIPlayerProfileMapView final : public platform::ui::Cloneable<UIPlayerProfileMapView>
{
  public:
    using RowCallback = std::function<void(UIPlayerProfileMapView&)>;

    platform::ui::NodeRef nameText, infoText, playersText, gamesText; // objects with a Text
    platform::ui::NodeRef playButton, editButton;                     // objects with a Button

    UIPlayerProfileMapView() = default;
    UIPlayerProfileMapView(const UIPlayerProfileMapView& other)
        : Cloneable(other), nameText(other.nameText), infoText(other.infoText), playersText(other.playersText),
          gamesText(other.gamesText), playButton(other.playButton), editButton(other.editButton)
    {
    }

    void Initialize(RowCallback onPlay, RowCallback onEdit);
    void Setup(const contract::GameMapListItemDto& map);
    void OnPlay();
    void OnEdit();
    contract::Guid MapId;
    std::int64_t MapLongId = 0;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    RowCallback onPlay_, onEdit_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui

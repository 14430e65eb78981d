#pragma once
// One map of the map page's list: name, the game's name, seats and games played; pressing it previews the map.
#include <cstdint>
#include <functional>

#include "contract/map/map_records.hpp"
#include "platform/events/subscription.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UISelectMapInfoView final : public platform::ui::Cloneable<UISelectMapInfoView>
{
  public:
    using Preview = std::function<void(UISelectMapInfoView&)>;

    platform::ui::NodeRef nameText, infoText, playersCountText, gamesCountText; // objects with a Text
    platform::ui::NodeRef selectedMark;                                         // shown while selected

    UISelectMapInfoView() = default;
    UISelectMapInfoView(const UISelectMapInfoView& other);

    contract::Guid MapId;
    std::int64_t MapLongId = 0;

    // onPreview on every press; onListPressed too when the press plays the list sound.
    void Bind(Preview onPreview, std::function<void()> onListPressed);
    void Setup(const contract::GameMapListItemDto& map);
    void OnClick(bool withSound);
    void SetSelected(bool selected);
    bool IsSelected() const;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    Preview onPreview_;
    std::function<void()> onListPressed_;
    platform::events::Subscription click_;
};

} // namespace gui

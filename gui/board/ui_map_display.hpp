// What every board shares: the shown data, tiles laid out on the grid inside the content area, the lookup of hex
// views and the forwarding of hex taps. Derived boards make and release the views.
#pragma once

#include "engine/core/board/grid_factory.hpp"
#include "gui/board/board_layout.hpp"
#include "gui/board/ui_base_hex_view.hpp"
#include "gui/board/ui_game_screen_data.hpp"

#include <string>
#include <vector>

namespace gui::board {

class UIMapDisplay
{
  public:
    static constexpr const char* GoldTileGuid = "0c56b1db-4bc8-4944-8d5d-552c0c0e2212";
    static constexpr const char* SeaTileGuid = "920ed337-a14b-4bf7-b76e-58ed8eb68822";
    static constexpr const char* RandomTileGuid = "08401ad3-f93a-40f2-ae1d-acfd40a075de";

    // The containers and designer values of the board's screen template.
    struct Template
    {
        platform::ui::Node* hexesContent = nullptr;
        platform::ui::Node* mainContent = nullptr;
        platform::ui::Node* parking = nullptr;
        BrimholtGameplay::Board::GridGenerationSettings settings{};
        BoardLayout layout{};
    };

    explicit UIMapDisplay(Template t) : template_(t) {}
    virtual ~UIMapDisplay() = default;
    UIMapDisplay(const UIMapDisplay&) = delete;
    UIMapDisplay& operator=(const UIMapDisplay&) = delete;

    virtual void Initialize() {}
    virtual void GenerateNewMap(int width, int height);
    virtual void UpdateHex(const contract::Guid& /*id*/) {}
    // Releases every view, sizes the content and sets the tiles up, those without a port first.
    virtual void UpdateView();

    void Setup(HexClick onHexClicked) { hexClicked_ = std::move(onHexClicked); }
    void SetupMapData(UIGameScreenData mapData);
    const BrimholtGameplay::Models::Map::MapModel* MapModel() const { return mapData_.Map.get(); }
    platform::ui::Node* MapContent() const { return template_.mainContent; }
    UIBaseHexView* GetHexById(const contract::Guid& hexId) const;
    const std::vector<UIBaseHexView*>& HexViews() const { return hexViews_; }

  protected:
    virtual void ReleaseHexes() {}
    virtual void SetupNewHex(const HexModel& /*hex*/) {}
    virtual void SetupHexView(UIBaseHexView& /*hexView*/) {}
    void OnHexClick(const contract::Guid& id) const;
    // Places a view by the layout maths.
    void Place(UIBaseHexView& view, const HexModel& hex) const;
    // The view and tile of an id, each logged as a warning when missing.
    std::pair<UIBaseHexView*, const HexModel*> FindForUpdate(const contract::Guid& id) const;

    Template template_;
    UIGameScreenData mapData_;
    std::vector<UIBaseHexView*> hexViews_;

  private:
    HexClick hexClicked_;
    BrimholtGameplay::Board::GridFactory gridFactory_;
};

} // namespace gui::board

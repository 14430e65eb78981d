/*
 * Builds the node tree of one game-list entry and hands back pointers to the parts a view has to
 * reach later. LayOutGameEntry places them at fixed offsets, mostly through Part, and leaves the
 * texts that differ per game empty; WireGameEntry then turns the pointers into the view's
 * references. The nodes belong to the entry, so the pointers hold only while it keeps those
 * children.
 */
#include "gui/meta/game_lists/game_entry_layout.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_timer_reverse.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;

namespace {

// The part hangs on the parent's left edge and stretches with its height, so height is added to
// the parent's own: in an entry 150 high, -100 gives 50. y shifts it from the parent's middle
// line, upwards when positive.
Node& Part(Node& parent, const char* name, float x, float width, float y = 0, float height = 0)
{
    Node& node = parent.CreateChild(name);
    auto& t = node.EditTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 1};
    t.pivot = {0, 0.5f};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {width, height};
    return node;
}

} // namespace

// Without isMyGame, timeBackground and countdown stay null, so a caller has to check them before
// use.
GameEntryNodes LayOutGameEntry(Node& node, bool isMyGame, const std::string& selectLabel)
{
    GameEntryNodes nodes;
    node.AddComponent<platform::ui::Image>(look::Control, look::PanelRadius).raycastTarget = false;
    const auto label = [&node](const char* name, float x, float width, float y, float size, bool bold,
                               platform::ui::Alignment alignment = platform::ui::Alignment::MiddleLeft,
                               platform::ui::Color color = look::Text) -> Node& {
        Node& part = Part(node, name, x, width, y, -100);
        auto& text = part.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{size, bold}, color);
        text.SetAlignment(alignment);
        text.SetWrap(false);
        return part;
    };
    nodes.mapName = &label("MapName", 24, 676, 28, 26, true);
    widgets::OneLineName(*nodes.mapName->GetComponent<platform::ui::Text>());
    nodes.star = &label("Star", 20, 44, -28, 36, true, platform::ui::Alignment::MiddleCenter, look::Accent);
    nodes.star->GetComponent<platform::ui::Text>()->SetText("\xe2\x98\x85");
    nodes.mapInfo = &label("Ranked", 70, 130, -28, look::CaptionSize, false);
    nodes.victoryPoints =
        &label("VictoryPoints", 210, 90, -28, look::BodySize, true, platform::ui::Alignment::MiddleRight);
    label("VictoryPointsCaption", 306, 50, -28, look::CaptionSize, false)
        .GetComponent<platform::ui::Text>()
        ->SetText(app::LocalizationProvider::GetMainMenuString("game_list_vp"));
    // Comes before the time and the countdown because later siblings draw over earlier ones. It
    // spans 362 to 708 and so encloses both, which together run from 370 to 700.
    if (isMyGame) {
        // Behind the time and the time left, in the entry's active or waiting colour.
        nodes.timeBackground = &Part(node, "TimeBackground", 362, 346, -28, -106);
        nodes.timeBackground->AddComponent<platform::ui::Image>(look::Panel, look::ButtonRadius).raycastTarget = false;
    }
    nodes.time = &label("Time", 370, 150, -28, look::BodySize, true);
    if (isMyGame) {
        nodes.countdown = &label("Countdown", 530, 170, -28, look::CaptionSize, false);
        nodes.countdown->AddComponent<UITimerReverse>();
    }
    for (int i = 0; i < GameEntrySeats; ++i) {
        GameEntrySeat seat;
        // Places step by 168, leaving gaps of 8: the last starts at 716 + 504 = 1220 and ends at
        // 1380, clear of the select button, which starts at 1420 in an entry 1640 wide.
        seat.seat = &Part(node, "Slot", 716 + static_cast<float>(i) * 168, 160, 0, -24);
        seat.empty = &seat.seat->CreateChild("Empty");
        seat.empty->EditTransform().anchorMin = seat.empty->EditTransform().anchorMax = {0.5f, 1};
        seat.empty->EditTransform().pivot = {0.5f, 1};
        seat.empty->EditTransform().sizeDelta = {72, 72};
        // A faint ring where a chip would stand, named beneath as a chip is, so a free seat reads as one.
        seat.empty->AddComponent<platform::ui::Image>(look::Text.WithAlpha(0.3f), 36).raycastTarget = false;
        // Opaque, so that it hides the middle of the faint disc behind it and only the rim shows.
        Node& hollow = seat.empty->CreateChild("Hollow");
        hollow.EditTransform().sizeDelta = {60, 60};
        hollow.AddComponent<platform::ui::Image>(look::Panel.WithAlpha(1), 30).raycastTarget = false;
        Node& free = seat.empty->CreateChild("Name");
        // Hangs below the panel: 72 for the panel, 14 of gap and 40 of text fill exactly the 126 a
        // place has in an entry 150 high.
        free.EditTransform().anchorMin = free.EditTransform().anchorMax = {0.5f, 0};
        free.EditTransform().pivot = {0.5f, 1};
        free.EditTransform().anchoredPosition = {0, -14};
        free.EditTransform().sizeDelta = {160, 40};
        auto& freeText = free.AddComponent<platform::ui::Text>(
            app::LocalizationProvider::GetMainMenuString("game_list_free_seat"),
            platform::ui::FontSpec{look::CaptionSize, false}, look::Text.WithAlpha(0.75f));
        freeText.SetWrap(false);
        // A sibling of the empty panel, so that either can be shown without the other.
        seat.avatar = &seat.seat->CreateChild("Avatar");
        seat.avatar->Stretch();
        nodes.seats.push_back(seat);
    }
    Node& button = node.CreateChild("Select");
    button.EditTransform().anchorMin = button.EditTransform().anchorMax = {1, 0.5f};
    button.EditTransform().pivot = {1, 0.5f};
    button.EditTransform().anchoredPosition = {-20, 0};
    button.EditTransform().sizeDelta = {200, 104};
    widgets::StateButton(look::Accent, look::OnAccent, selectLabel)(button);
    nodes.select = &button;
    return nodes;
}

} // namespace gui

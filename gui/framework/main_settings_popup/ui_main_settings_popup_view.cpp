/*
 * Builds the settings popup's node tree and connects its controls to the view's own events.
 * BuildTemplate lays out three rows, language, music and sound, inside the common popup frame and
 * adds the view to the root. Initialize then finds the parts by id, sets the texts and subscribes
 * to the switches. The setters write to the controls silently, so filling the popup does not look
 * like a choice by the player.
 */
#include "gui/framework/main_settings_popup/ui_main_settings_popup_view.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/framework/widgets/popup_frame.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<MainSettingsPopupWidget>;

namespace {

// Three rows of 96 with two gaps of 24 take 336 of the 520 height; the other 184 is left for the
// header and the bottom margin.
constexpr Vec2 PanelSize{1040, 520};
constexpr float RowHeight = 96;
constexpr float RowGap = 24;
constexpr Vec2 SwitchSize{176, 88};
constexpr Vec2 DropdownSize{480, 88};

// A row of the panel: its label on the left, its control on the right.
float RowY(int row)
{
    // Gives the row's centre, negative because it is measured down from the panel's top edge.
    // Centres lie 120 apart: 48 below the header for row 0, 168 for row 1 and 288 for row 2.
    return -widgets::PopupHeader - row * (RowHeight + RowGap) - RowHeight * 0.5f;
}

W RowLabel(MainSettingsPopupWidget id, const char* name, int row)
{
    // The label spans 80 to 440 from the panel's left edge.
    return W{.name = name,
             .id = id,
             .place = {{0, 1}, {0, 1}, {0, 0.5f}, {80, RowY(row)}, {360, RowHeight}},
             .setup = widgets::Label({}, look::BodySize, true, platform::ui::Alignment::MiddleLeft)};
}

Place RowControl(Vec2 size, int row)
{
    // Anchored to the right edge with a margin of 80, so controls of different widths line up on
    // the right. On the 1040 panel the 480 wide drop-down spans 480 to 960, which leaves 40
    // between it and the label.
    return {{1, 1}, {1, 1}, {1, 0.5f}, {-80, RowY(row)}, size};
}

} // namespace

std::unique_ptr<Node> UIMainSettingsPopupView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    using Id = MainSettingsPopupWidget;
    const auto spec = widgets::PopupFrame<Id>(
        "UIMainSettingsPopupView", {Id::Backdrop, Id::Panel, Id::Title, Id::Close}, PanelSize, {},
        {RowLabel(Id::LanguageLabel, "LanguageLabel", 0),
         W{.name = "Language",
           .id = Id::Language,
           .place = RowControl(DropdownSize, 0),
           .setup = widgets::DropdownBox()},
         RowLabel(Id::MusicLabel, "MusicLabel", 1),
         W{.name = "Music", .id = Id::Music, .place = RowControl(SwitchSize, 1), .setup = widgets::Switch()},
         RowLabel(Id::SoundLabel, "SoundLabel", 2),
         W{.name = "Sound", .id = Id::Sound, .place = RowControl(SwitchSize, 2), .setup = widgets::Switch()}});
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIMainSettingsPopupView>(animations);
    // Needs the panel and close nodes, so it has to follow Build.
    widgets::SetupPopupLook(view, ids.Node(Id::Panel), ids.Node(Id::Close));
    return root;
}

void UIMainSettingsPopupView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    using Id = MainSettingsPopupWidget;
    const auto& parts = Parts();
    const std::pair<Id, const char*> labels[] = {{Id::Title, "settings_title"},
                                                 {Id::LanguageLabel, "settings_language"},
                                                 {Id::MusicLabel, "settings_music"},
                                                 {Id::SoundLabel, "settings_sound"}};
    for (const auto& [id, key] : labels) {
        parts.Get<platform::ui::Text>(id).SetText(app::LocalizationProvider::GetMainMenuString(key));
    }
    // Drops earlier subscriptions so that a repeated Initialize does not raise each event twice.
    // It also drops the language callback, which therefore has to be set after Initialize.
    handlers_.Clear();
    handlers_.Add(widgets::CloseLikeBack(*this, parts.Node(MainSettingsPopupWidget::Close)));
    handlers_.Add(parts.Get<platform::ui::Toggle>(Id::Sound).ValueChanged().Subscribe(
        [this](bool on) { SoundToggleSwitched(on); }));
    handlers_.Add(parts.Get<platform::ui::Toggle>(Id::Music).ValueChanged().Subscribe(
        [this](bool on) { MusicToggleSwitched(on); }));
}

void UIMainSettingsPopupView::SetLanguageOptions(const std::vector<std::string>& names, int selectedIndex)
{
    auto& dropdown = Parts().Get<platform::ui::Dropdown>(MainSettingsPopupWidget::Language);
    // The options go in first because the index refers to the new list.
    dropdown.SetOptions(names);
    dropdown.SetValue(selectedIndex, false);
}

void UIMainSettingsPopupView::SetLanguageSelectionChangedCallback(std::function<void(int)> callback)
{
    handlers_.Add(Parts()
                      .Get<platform::ui::Dropdown>(MainSettingsPopupWidget::Language)
                      .ValueChanged()
                      .Subscribe(std::move(callback)));
}

// Both parameters are bool, so swapped arguments would still compile: sound comes first here,
// although the music switch is written first.
void UIMainSettingsPopupView::SetSelectors(bool sound, bool music)
{
    Parts().Get<platform::ui::Toggle>(MainSettingsPopupWidget::Music).SetIsOn(music, false);
    Parts().Get<platform::ui::Toggle>(MainSettingsPopupWidget::Sound).SetIsOn(sound, false);
}

} // namespace gui

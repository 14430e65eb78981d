/*
 * Supplies the building blocks of the lobby screens: places, setups that furnish a node when they
 * are run, and texts looked up by option value. The setups written here capture their arguments by
 * value, so they can run long after the call that made them. Each adds its graphics and children
 * and then hands the child that matters to the driving component, as with the toggle's graphic or
 * the scroll's content. ScrollContent depends on that last link.
 */
#include "gui/meta/lobby/lobby_widgets.hpp"

#include "app/localization/localization_provider.hpp"
#include "contract/codec/enum_names.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/meta/input_box.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui::lobby {

using platform::ui::Node;

// Anchors and pivot all lie at the parent's top-left corner, where y grows upwards, hence the
// minus: TopLeft(80, 136, 440, 88) gives the position {80, -136} and the size {440, 88}.
Place TopLeft(float x, float y, float width, float height)
{
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height}};
}

WidgetSetup AvatarChip(float iconSize)
{
    return [iconSize](Node& node) { AddChipParts(node, node.AddComponent<UIAvatarView>(), iconSize); };
}

void AddChipParts(Node& node, UIAvatarView& chip, float iconSize)
{
    // The circle hangs from the top edge and the name stands on the bottom edge, 40 high. To keep
    // them apart the node must be at least iconSize + 48 high, so 112 for an icon of 64, whose
    // circle measures 72.
    Node& color = node.CreateChild("Color");
    color.EditTransform().anchorMin = color.EditTransform().anchorMax = {0.5f, 1};
    color.EditTransform().pivot = {0.5f, 1};
    color.EditTransform().sizeDelta = {iconSize + 8, iconSize + 8};
    widgets::AddAvatarDisc(color, chip, iconSize + 8);
    Node& name = node.CreateChild("Name");
    name.EditTransform().anchorMin = {0, 0};
    name.EditTransform().anchorMax = {1, 0};
    name.EditTransform().pivot = {0.5f, 0};
    // The anchors span the parent's width, so a width of 0 here means exactly as wide as the
    // parent.
    name.EditTransform().sizeDelta = {0, 40};
    auto& label = name.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true});
    label.SetRichText(false); // a player's name is never markup
    label.SetWrap(false);
    chip.playerNameText = name.Ref();
}

WidgetSetup TextField(std::string placeholder)
{
    return InputBox(std::move(placeholder));
}

WidgetSetup PairToggle(std::string label)
{
    return [label = std::move(label)](Node& node) {
        node.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
        auto& toggle = node.AddComponent<platform::ui::Toggle>();
        Node& off = node.CreateChild("Label");
        off.Stretch();
        off.AddComponent<platform::ui::Text>(label, platform::ui::FontSpec{look::BodySize, true}, look::Text);
        // Created after the plain label, the accent face is drawn over it and hides it while on.
        // That is why the text is added a second time, in the colour that suits the accent.
        Node& on = node.CreateChild("On");
        on.Stretch();
        // The accent face takes no hits, so it does not come between the pointer and the control
        // face below.
        on.AddComponent<platform::ui::Image>(look::Accent, look::ButtonRadius).raycastTarget = false;
        Node& onLabel = on.CreateChild("Label");
        onLabel.Stretch();
        onLabel.AddComponent<platform::ui::Text>(label, platform::ui::FontSpec{look::BodySize, true}, look::OnAccent);
        // From here on the toggle shows or hides the whole "On" branch, label included, with its
        // state.
        toggle.graphic = on.Ref();
    };
}

WidgetSetup ScrollList(float spacing)
{
    return [spacing](Node& node) {
        // Invisible but needed: it gives the node a surface that takes drags in the gaps between
        // rows as well.
        node.AddComponent<platform::ui::Image>(platform::ui::Color{0, 0, 0, 0});
        node.AddComponent<platform::ui::Mask>();
        auto& scroll = node.AddComponent<platform::ui::ScrollRect>();
        Node& content = node.CreateChild("Content");
        // Pinned by its top edge and with the pivot there, the content grows downwards as rows are
        // added and the first row stays in place. The height starts at 0 and comes from the layout
        // group's fitHeight.
        content.EditTransform().anchorMin = {0, 1};
        content.EditTransform().anchorMax = {1, 1};
        content.EditTransform().pivot = {0.5f, 1};
        content.EditTransform().sizeDelta = {0, 0};
        auto& rows = content.AddComponent<platform::ui::VerticalLayoutGroup>();
        rows.spacing = spacing;
        rows.fitHeight = true;
        scroll.content = content.Ref();
    };
}

// The node must be one that a ScrollList setup has run on, since neither the component nor its
// content is checked for null.
Node& ScrollContent(Node& list)
{
    return *list.GetComponent<platform::ui::ScrollRect>()->content.Get();
}

std::string TimePerTurnText(contract::TimePerTurn time)
{
    return app::LocalizationProvider::GetMainMenuString("turn_time_" + contract::enum_name_or_number(time));
}

std::string ImmunityText(contract::ImmunityType immunity)
{
    using contract::ImmunityType;
    // These two values have texts under their names. All others go by number, with the number in
    // front: a value of 3 reads the key "3immunity_VP".
    if (immunity == ImmunityType::Off || immunity == ImmunityType::Always) {
        return app::LocalizationProvider::GetMainMenuString("immunity_" + std::string(contract::enum_name(immunity)));
    }
    return app::LocalizationProvider::GetMainMenuString(std::to_string(static_cast<int>(immunity)) + "immunity_VP");
}

} // namespace gui::lobby

/*
 * Builds the plain texts and buttons of the profile rows in code and hands back references to
 * them. The builders go through Placed for the layout, and SetText later fills a text through its
 * reference.
 */
#include "gui/meta/profile/profile_widgets.hpp"

#include "gui/framework/widgets/standard_widgets.hpp"
#include "platform/ui/text.hpp"

namespace gui::profile {

using platform::ui::Node;

Node& Placed(Node& parent, const char* name, Place place)
{
    Node& node = parent.CreateChild(name);
    platform::ui::RectTransform& t = node.EditTransform();
    t.anchorMin = place.anchorMin;
    t.anchorMax = place.anchorMax;
    t.pivot = place.pivot;
    t.anchoredPosition = place.position;
    t.sizeDelta = place.size;
    return node;
}

platform::ui::NodeRef PlainText(Node& parent, const char* name, Place place, float size, bool bold,
                                platform::ui::Color color)
{
    Node& node = Placed(parent, name, place);
    // The text starts empty and is filled through SetText.
    auto& text = node.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{size, bold}, color);
    text.SetAlignment(platform::ui::Alignment::MiddleLeft);
    text.SetWrap(false);
    text.SetRichText(false);
    return node.Ref();
}

platform::ui::NodeRef TextButton(Node& parent, const char* name, Place place, bool accent, const std::string& label)
{
    Node& node = Placed(parent, name, place);
    // StateButton yields a setup function, which is applied to the new object at once.
    widgets::StateButton(accent ? look::Accent : look::Control, accent ? look::OnAccent : look::Text, label)(node);
    return node.Ref();
}

void SetText(const platform::ui::NodeRef& ref, const std::string& text)
{
    // An unresolved reference, or an object without a Text of its own, leaves everything as it is;
    // children are not searched.
    if (Node* node = ref.Get()) {
        if (auto* label = node->GetComponent<platform::ui::Text>()) {
            label->SetText(text);
        }
    }
}

} // namespace gui::profile

/*
 * Keeps a second text equal to the first through a subscription to the origin's changes, held in
 * listening_ until the component is destroyed.
 */
#include "gui/framework/widgets/ui_text_with_duplicate.hpp"

#include "platform/ui/text.hpp"

namespace gui {

namespace {
platform::ui::Text* TextOf(const platform::ui::NodeRef& ref)
{
    platform::ui::Node* node = ref.Get();
    return node ? node->GetComponent<platform::ui::Text>() : nullptr;
}
} // namespace

void UITextWithDuplicate::OnEnable()
{
    // Enabling again must not subscribe twice.
    if (listening_.Active()) {
        return;
    }
    if (platform::ui::Text* text = TextOf(origin)) {
        listening_ = text->TextChanged().Subscribe([this] { Copy(); });
        // The subscription only covers later changes, so the text already there is copied now.
        Copy();
    }
}

void UITextWithDuplicate::Copy()
{
    platform::ui::Text* from = TextOf(origin);
    platform::ui::Text* to = TextOf(duplicate);
    if (from != nullptr && to != nullptr) {
        to->SetText(from->GetText());
    }
}

void UITextWithDuplicate::RemapReferences(const platform::ui::CloneMap& map)
{
    origin = Remap(origin, map);
    duplicate = Remap(duplicate, map);
}

} // namespace gui

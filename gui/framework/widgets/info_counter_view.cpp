/*
 * Writes a number into the badge's text and derives the badge's visibility from the same number.
 */
#include "gui/framework/widgets/info_counter_view.hpp"

#include <string>

#include "platform/ui/text.hpp"

namespace gui {

void InfoCounterView::SetCounter(std::int32_t n)
{
    if (auto* node = counterText.Get(); node && node->GetComponent<platform::ui::Text>()) {
        node->GetComponent<platform::ui::Text>()->SetText(std::to_string(n));
    }
    // With a threshold of 0, a count of 0 hides the badge and 1 shows it.
    if (hideIfLessOrEquals >= 0) {
        SetActive(n > hideIfLessOrEquals);
    }
}

} // namespace gui

/*
 * Turns a view layer into its enumerator's name for display, as a string literal the caller must
 * not free.
 */
#include "gui/framework/ui_view_types.hpp"

namespace gui {

const char* ToString(UIViewGroup group)
{
    switch (group) {
    case UIViewGroup::None:
        return "None";
    case UIViewGroup::Screen:
        return "Screen";
    case UIViewGroup::Popup:
        return "Popup";
    case UIViewGroup::TopPanel:
        return "TopPanel";
    case UIViewGroup::Overlay:
        return "Overlay";
    }
    // Reached by a number cast to the enum that matches no enumerator, such as 15.
    return "?";
}

} // namespace gui

#include "gui/framework/ui_component.hpp"

namespace gui {

namespace {
std::int32_t NextInstanceId()
{
    static std::int32_t last = 0; // main thread only
    return ++last;
}
} // namespace

void UIComponent::Initialize()
{
    id_ = NextInstanceId();
    isInteractable_ = true;
}

} // namespace gui

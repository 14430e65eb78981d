#pragma once
// The map editor screen, opened from the main menu through the loading overlay without payload.
#include "app/views/view_key.hpp"

namespace gui {

class IUIMapEditorMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    static constexpr std::string_view ViewName = "UIMapEditorView";
    virtual ~IUIMapEditorMediator() = default;
};

} // namespace gui

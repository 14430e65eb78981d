#pragma once

#include "gui/board/ui_map_display_editor.hpp"

namespace gui::board {

// Map previews in the lobby and the map choice.
class UIMapDisplayPreview final : public UIMapDisplayEditor
{
  public:
    using UIMapDisplayEditor::UIMapDisplayEditor;
};

} // namespace gui::board

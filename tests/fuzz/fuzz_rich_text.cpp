// Rich text markup (chat lines and string-table texts reach labels) is parsed, wrapped, hit-tested and drawn
// without crashing, whatever the bytes; typed text goes through a field the same way.
#include "platform/draw/draw_list.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class Measurer final : public platform::ui::ITextMeasurer
{
  public:
    float Width(const platform::ui::FontSpec& font, std::string_view utf8) override
    {
        return static_cast<float>(utf8.size()) * font.size * 0.5f;
    }
    float LineHeight(const platform::ui::FontSpec& font) override { return font.size * 1.2f; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::ui;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Measurer measurer;
    Canvas canvas;
    canvas.SetMeasurer(&measurer);
    Node& label = canvas.Root().CreateChild("label");
    label.SetSize({300, 200});
    auto& text = label.AddComponent<Text>(std::string(input), FontSpec{20, false});
    Node& fieldNode = canvas.Root().CreateChild("field");
    auto& field = fieldNode.AddComponent<InputField>();
    field.characterLimit = 16;
    field.OnFocus();
    field.OnTextInput(input);
    field.OnKey(IFocusHandler::Key::Backspace);
    canvas.Layout();
    platform::render::DrawList list;
    canvas.Draw(list);
    for (float y = 0; y < 1080; y += 97) {
        for (float x = 0; x < 1920; x += 131) {
            (void)text.FindLinkAt({x, y});
        }
    }
    return 0;
}

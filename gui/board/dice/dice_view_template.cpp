/*
 * Reads the view's settings from JSON and assembles its node tree from them. The loader starts
 * from the defaults built into the settings and replaces only what the JSON names, throwing on a
 * malformed value. Build creates the dice first, then the shadow plane and the camera, because the
 * overlay and the roll view take references to nodes that must already exist. The registered
 * factory repeats Build with the same settings for each view, but with a new seed.
 */
#include "gui/board/dice/dice_view_template.hpp"

#include "platform/graphics/material_renderer.hpp"

#include <nlohmann/json.hpp>

#include <random>

namespace gui::dice {

using nlohmann::json;
using platform::ui::Node;

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::invalid_argument("Dice view: " + what);
}

// An absent entry keeps the fallback; a present one must be a finite number above zero. A "Width"
// of 0 fails with "Dice view: Width is 0" and does not fall back to the default.
float Number(const json& object, const char* name, float fallback)
{
    if (!object.contains(name)) {
        return fallback;
    }
    const json& value = object.at(name);
    if (!value.is_number() || !std::isfinite(value.get<float>()) || value.get<float>() <= 0) {
        Fail(std::string(name) + " is " + value.dump());
    }
    return value.get<float>();
}

// Takes exactly three numbers, so [0,1] is refused. Unlike Number it accepts zero and negative
// values, since positions and directions need them.
platform::dice::Vec3 Vector(const json& object, const char* name, platform::dice::Vec3 fallback)
{
    if (!object.contains(name)) {
        return fallback;
    }
    const json& value = object.at(name);
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); })) {
        Fail(std::string(name) + " is " + value.dump());
    }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

} // namespace

DiceViewSettings LoadDiceViewSettings(const json& view)
{
    if (!view.is_object()) {
        Fail("not an object");
    }
    DiceViewSettings settings;
    // A missing section becomes an empty object, which leaves each of its defaults in place.
    const json table = view.value("Table", json::object());
    auto& t = settings.table;
    t.tableWidth = Number(table, "Width", t.tableWidth);
    t.tableDepth = Number(table, "Depth", t.tableDepth);
    t.wallHeight = Number(table, "WallHeight", t.wallHeight);
    t.dieSize = Number(table, "DieSize", t.dieSize);
    t.gravity = Number(table, "Gravity", t.gravity);
    const json camera = view.value("Camera", json::object());
    auto& c = settings.camera;
    c.position = Vector(camera, "Position", c.position);
    c.target = Vector(camera, "Target", c.target);
    c.fovDegrees = Number(camera, "FovDegrees", c.fovDegrees);
    c.light = Vector(camera, "Light", c.light);
    // The shadow material has no default here, so this section is the only one the JSON must
    // contain.
    if (!view.contains("ShadowPlane")) {
        Fail("no \"ShadowPlane\" material");
    }
    settings.shadowMaterial = ParseMaterial(view.at("ShadowPlane"));
    return settings;
}

std::unique_ptr<Node> DiceViewTemplate::Build(const DiceViewSettings& settings,
                                              std::shared_ptr<const IDiceSetData> diceSet, DiceViewServices services,
                                              DiceOverlay::SpriteLookup sprites, std::uint64_t seed)
{
    auto root = std::make_unique<Node>("DiceRollView");
    root->Stretch();
    auto& roller = root->AddComponent<platform::dice::PhysicsDiceRoller>(settings.table, seed);
    // White, red, event is also the order in which the throw lists its wanted faces and the roller
    // builder assigns its appearances; change it in all three places or in none.
    for (const char* name : {WhiteDice, RedDice, EventDice}) {
        Node& die = root->CreateChild(name);
        die.AddComponent<platform::dice::PhysicsDie>().SetSize(settings.table.dieSize);
        die.AddComponent<platform::graphics::MaterialRenderer>();
        roller.Dice().push_back(die.Ref());
    }
    Node& plane = root->CreateChild(ShadowPlane);
    // Each view gets its own copy, because the factory reuses one settings object for all views it
    // builds. Settings without a material give the renderer a null one.
    plane.AddComponent<platform::graphics::MaterialRenderer>(settings.shadowMaterial ? settings.shadowMaterial->Copy()
                                                                                     : nullptr);
    Node& camera = root->CreateChild(Camera);
    camera.Stretch();
    camera.AddComponent<DiceOverlay>(root->Ref(), plane.Ref(), settings.camera, std::move(sprites));
    // The switch acts on the camera's node rather than the root, so hiding the dice does not
    // deactivate the roller or the dice themselves.
    root->AddComponent<DiceTurnView>(camera.Ref());
    root->AddComponent<DiceRollView>(std::move(services),
                                     DiceRollView::Parts{root->Ref(), std::move(diceSet), root->Ref(), plane.Ref()});
    return root;
}

void DiceViewTemplate::Register(platform::ui::TemplateRegistry& registry, DiceViewSettings settings,
                                std::shared_ptr<const IDiceSetData> diceSet, DiceViewServices services,
                                DiceOverlay::SpriteLookup sprites)
{
    // The factory outlives this call and may run many times, so it captures by value and passes
    // copies on. The seed is drawn inside the lambda; drawn outside, all views would repeat the
    // same throws.
    registry.Register(Address, [=] { return Build(settings, diceSet, services, sprites, std::random_device{}()); });
}

} // namespace gui::dice

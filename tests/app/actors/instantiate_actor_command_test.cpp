// Scene actors: the tracker disposed once when the object goes, nothing done after it went, activity through the
// parents, and copies of a bound template that are new objects each time with trackers of their own, made by a
// command the common installer binds anew for every injection.
#include <gtest/gtest.h>

#include "app/actors/base_actor.hpp"
#include "app/actors/common_installer.hpp"
#include "app/actors/instantiate_actor_command.hpp"
#include "platform/di/container.hpp"
#include "platform/ui/component.hpp"

#include <optional>
#include <string>

namespace app {
namespace {

// The templates are bound and the copies asked for under this interface. IActor is a virtual base,
// so a class that reaches it virtually along several paths holds one IActor and not several.
class IChip : public virtual IActor
{
};

// Chip adds nothing of its own, so the tests below exercise what BaseActor and Cloneable give it.
// Cloneable takes Chip itself as a template argument and so knows the concrete type. As IChip is a
// virtual base here, getting from an IChip back to a Chip takes a dynamic_cast; a static_cast
// would not compile.
class Chip final : public platform::ui::Cloneable<Chip, BaseActor>, public virtual IChip
{
};

// The count lives outside the object, so a test can still read it when the tracker and its
// disposables are gone. The int must outlive the tracker that holds this.
struct CountDisposals final : IDisposable
{
    int* count;
    explicit CountDisposals(int* c) : count(c) {}
    // There is no guard against a second call, so a tracker that disposed twice would show as 2.
    void Dispose() override { ++*count; }
};

TEST(BaseActor, AfterItsObjectIsDestroyedNothingIsDoneAndTheTrackerWasDisposedOnce)
{
    // The chip and its node belong to the child that Destroy takes out of the root. For that
    // reason the checks afterwards read the counter and the root, and touch neither reference
    // again.
    platform::ui::Node root;
    platform::ui::Node& node = root.CreateChild("Chip");
    auto& chip = node.AddComponent<Chip>();
    int disposed = 0;
    chip.Tracker().Add(std::make_shared<CountDisposals>(&disposed));
    chip.Destroy();
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST(BaseActor, SetActiveAndDestroyDoNothingOnceDestroyed)
{
    // OnDestroy marks the actor as destroyed but leaves its node in the tree, which is what lets
    // the test look at the node afterwards. Had SetActive(false) still worked, ActiveSelf would be
    // false; had Destroy still worked, the root would have no child.
    platform::ui::Node root;
    platform::ui::Node& node = root.CreateChild("Chip");
    auto& chip = node.AddComponent<Chip>();
    chip.OnDestroy(); // the engine's notice, as when the object is being torn down
    EXPECT_TRUE(chip.IsDestroyed());
    chip.SetActive(false);
    chip.Destroy();
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST(BaseActor, AnActorUnderAnInactiveParentIsInactive)
{
    // The chip's own flag and its effective state differ. With the parent off, setting the chip's
    // flag changes nothing that IsActive reports, but the flag is kept: switching the parent on is
    // enough to make the chip active.
    platform::ui::Node root;
    platform::ui::Node& parent = root.CreateChild("Parent");
    auto& chip = parent.CreateChild("Chip").AddComponent<Chip>();
    parent.SetActive(false);
    chip.SetIsActive(true);
    EXPECT_FALSE(chip.IsActive());
    parent.SetActive(true);
    EXPECT_TRUE(chip.IsActive());
}

TEST(InstantiateActorCommand, CopiesTheBoundTemplateAnewWithSeparateTrackers)
{
    auto templates = std::make_shared<ActorTemplates>();
    auto registry = std::make_shared<platform::ui::TemplateRegistry>();
    // The registry is given a function that builds the prototype, and the templates map the
    // interface to an address. The two meet by that address, so the text here and in Bind must be
    // the same.
    registry->Register("chips/chip", [] {
        auto root = std::make_unique<platform::ui::Node>("Chip");
        root->AddComponent<Chip>();
        return root;
    });
    templates->Bind<IChip>("chips/chip");
    InstantiateActorCommand command(templates, registry);
    platform::ui::Node parent;
    IChip& first = command.Execute<IChip>(parent, false);
    IChip& second = command.Execute<IChip>(parent, false);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(parent.ChildCount(), 2u);
    // The first copy is still child 0 after the second was made, so copies are appended in the
    // order of the calls.
    EXPECT_EQ(&first.Transform(), parent.Child(0));
    auto& a = dynamic_cast<Chip&>(first);
    auto& b = dynamic_cast<Chip&>(second);
    int disposed = 0;
    a.Tracker().Add(std::make_shared<CountDisposals>(&disposed));
    EXPECT_EQ(b.Tracker().DisposablesCount(), 0u);
    // The prototype's tracker is looked at too: a copy that shared it would pass its disposables
    // on to later copies.
    EXPECT_EQ(registry->Prototype("chips/chip").GetComponent<Chip>()->Tracker().DisposablesCount(), 0u);
    a.Destroy();
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(b.Tracker().DisposablesCount(), 0u);
}

// The common installer binds the command as a new one for every injection; it copies from the templates bound
// beside it.
TEST(CommonInstaller, BindsTheCommandAnewForEveryInjection)
{
    platform::di::Container container;
    CommonInstaller common;
    // The installer runs before the templates and the registry are bound. That works because the
    // command's dependencies are looked up at Resolve, by which time both are there.
    container.Install(common);
    auto templates = std::make_shared<ActorTemplates>();
    auto registry = std::make_shared<platform::ui::TemplateRegistry>();
    registry->Register("chips/chip", [] {
        auto root = std::make_unique<platform::ui::Node>("Chip");
        root->AddComponent<Chip>();
        return root;
    });
    templates->Bind<IChip>("chips/chip");
    container.BindInstance<ActorTemplates>(templates);
    container.BindInstance<platform::ui::TemplateRegistry>(registry);

    EXPECT_TRUE(container.MakesAnew<IInstantiateActorCommand>());
    const auto first = container.Resolve<IInstantiateActorCommand>();
    const auto second = container.Resolve<IInstantiateActorCommand>();
    // Both results are still held here, so different addresses do mean two objects; a released one
    // could have had its address reused.
    EXPECT_NE(first.get(), second.get());
    platform::ui::Node parent;
    first->Execute<IChip>(parent, false);
    EXPECT_EQ(parent.ChildCount(), 1u);
}

// Members are initialised in the order they are declared, so the command must stay below the two
// pointers it is built from. The constructor body fills templates and registry after the command
// exists, and the command sees the entries because it shares the same objects.
struct ChipTemplates
{
    std::shared_ptr<ActorTemplates> templates = std::make_shared<ActorTemplates>();
    std::shared_ptr<platform::ui::TemplateRegistry> registry = std::make_shared<platform::ui::TemplateRegistry>();
    InstantiateActorCommand command{templates, registry};

    ChipTemplates()
    {
        for (const char* name : {"Plain", "Gold", "Blank"}) {
            // The name is captured by value as a pointer to a string literal, so it stays valid
            // when the loop and the constructor are over.
            registry->Register(std::string("chips/") + name, [name] {
                auto root = std::make_unique<platform::ui::Node>(name);
                root->SetAnchors({0, 0}, {0, 0});
                root->SetSize({40, 20});
                root->SetAnchoredPosition({100, 50});
                root->AddComponent<Chip>();
                return root;
            });
        }
        // One interface gets three bindings: one without an id, one under "gold" and one under the
        // empty text.
        templates->Bind<IChip>("chips/Plain");
        templates->Bind<IChip>("gold", "chips/Gold");
        templates->Bind<IChip>("", "chips/Blank");
    }
};

TEST(InstantiateActorCommand, MakesACopyWithoutAParentByTheBindingOrByItsId)
{
    ChipTemplates chips;
    // The first row has no id at all and the last has an empty one. They must lead to different
    // templates, which is why the id is an optional and not a plain string.
    const struct
    {
        std::optional<std::string> id;
        const char* name;
    } cases[] = {{std::nullopt, "Plain"}, {"gold", "Gold"}, {"", "Blank"}};
    for (const auto& c : cases) {
        auto copy = chips.command.Execute<IChip>(c.id);
        ASSERT_NE(copy.object, nullptr);
        EXPECT_EQ(copy.object->Parent(), nullptr);
        EXPECT_EQ(copy.object->Name(), c.name) << "an empty text is an id of its own";
        EXPECT_EQ(&copy.actor->Transform(), copy.object.get());
    }
    // An unknown id is an error and does not fall back to the binding without an id.
    EXPECT_THROW(chips.command.Execute<IChip>(std::string("silver")), platform::di::ResolutionError);
    // An id can be bound once per interface; a second Bind throws even though it names another
    // address.
    EXPECT_THROW(chips.templates->Bind<IChip>("gold", "chips/Plain"), platform::di::ResolutionError);
}

TEST(InstantiateActorCommand, UnderAParentTheCopyKeepsItsPlaceOnScreenOnlyWhenAskedTo)
{
    ChipTemplates chips;
    platform::ui::Node root("Screen");
    root.Stretch();
    platform::ui::Node& panel = root.CreateChild("Panel");
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetSize({400, 300});
    panel.SetAnchoredPosition({300, 200});
    platform::ui::LayoutContext context;
    // The panel needs its place on screen before a copy can be fitted into it, so the layout runs
    // once before the first Execute.
    root.Layout({0, 0, 1000, 800}, platform::ui::Affine{}, context);

    // Without a parent the chip's middle stands 100 across and 50 up the screen; it is 40 wide and 20 high.
    const auto screenOf = [&](IChip& chip) {
        // A copy just added has not been laid out yet, so the tree is laid out again before its
        // rectangle is read.
        root.Layout({0, 0, 1000, 800}, platform::ui::Affine{}, context);
        return chip.Transform().ScreenRect();
    };
    IChip& kept = chips.command.Execute<IChip>(panel, true);
    const auto keptRect = screenOf(kept);
    // The middle is at 100 and the width is 40, so the left edge is 100 - 20 = 80, the same as
    // without a parent.
    EXPECT_FLOAT_EQ(keptRect.x, 80);
    EXPECT_FLOAT_EQ(keptRect.w, 40);
    EXPECT_FLOAT_EQ(keptRect.h, 20);
    EXPECT_EQ(kept.Transform().Parent(), &panel);

    IChip& local = chips.command.Execute<IChip>(panel, false, std::string("gold"));
    EXPECT_EQ(local.Transform().Name(), "Gold");
    // The panel is 400 wide with its middle at 300, so its left edge is at 100. The copy that
    // keeps its local position therefore starts at 80 + 100 = 180.
    EXPECT_FLOAT_EQ(screenOf(local).x, keptRect.x + panel.ScreenRect().x) << "placed in the panel as in the screen";
    EXPECT_FLOAT_EQ(local.Transform().Transform().anchoredPosition.x, 100);
}

TEST(InstantiateActorCommand, AnUnboundInterfaceFailsWithTheResolutionError)
{
    // The templates are empty, so the lookup of the interface fails and no copy is made.
    InstantiateActorCommand command(std::make_shared<ActorTemplates>(),
                                    std::make_shared<platform::ui::TemplateRegistry>());
    platform::ui::Node parent;
    EXPECT_THROW(command.Execute<IChip>(parent, false), platform::di::ResolutionError);
}

} // namespace
} // namespace app

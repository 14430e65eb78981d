// Scene actors: the tracker disposed once when the object goes, nothing done after it went, activity through the
// parents, and copies of a bound template that are new objects each time with trackers of their own.
#include <gtest/gtest.h>

#include "app/actors/base_actor.hpp"
#include "app/actors/instantiate_actor_command.hpp"
#include "platform/di/container.hpp"

namespace app {
namespace {

class IChip : public virtual IActor
{
};

class Chip final : public platform::ui::Cloneable<Chip, BaseActor>, public virtual IChip
{
};

struct CountDisposals final : IDisposable
{
    int* count;
    explicit CountDisposals(int* c) : count(c) {}
    void Dispose() override { ++*count; }
};

TEST(BaseActor, AfterItsObjectIsDestroyedNothingIsDoneAndTheTrackerWasDisposedOnce)
{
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
    EXPECT_EQ(&first.Transform(), parent.Child(0));
    auto& a = dynamic_cast<Chip&>(first);
    auto& b = dynamic_cast<Chip&>(second);
    int disposed = 0;
    a.Tracker().Add(std::make_shared<CountDisposals>(&disposed));
    EXPECT_EQ(b.Tracker().DisposablesCount(), 0u);
    EXPECT_EQ(registry->Prototype("chips/chip").GetComponent<Chip>()->Tracker().DisposablesCount(), 0u);
    a.Destroy();
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(b.Tracker().DisposablesCount(), 0u);
}

TEST(InstantiateActorCommand, AnUnboundInterfaceFailsWithTheResolutionError)
{
    InstantiateActorCommand command(std::make_shared<ActorTemplates>(),
                                    std::make_shared<platform::ui::TemplateRegistry>());
    platform::ui::Node parent;
    EXPECT_THROW(command.Execute<IChip>(parent, false), platform::di::ResolutionError);
}

} // namespace
} // namespace app

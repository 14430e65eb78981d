/*
 * Checks how the container builds, shares and destroys objects, using a clock with two interfaces
 * and a service that depends on it. Factories receive the container and resolve their own
 * dependencies from it, so resolving the service also creates the clock. Destructors write to a
 * list owned by the test, which makes the order of destruction visible.
 */
#include "platform/di/container.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/context.hpp"

namespace platform::di {
namespace {

struct IClock
{
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct IName
{
    virtual ~IName() = default;
    virtual std::string Name() const = 0;
};
// Has two polymorphic bases, so its IClock and IName parts lie at different addresses. An alias
// therefore has to convert the pointer, not just reuse it.
struct Clock final : IClock, IName
{
    explicit Clock(std::vector<std::string>* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Clock() override
    {
        if (destroyed_ != nullptr) {
            destroyed_->push_back("clock");
        }
    }
    int Now() const override { return 42; }
    std::string Name() const override { return "clock"; }
    std::vector<std::string>* destroyed_;
};
struct Service
{
    Service(std::shared_ptr<IClock> c, std::vector<std::string>* destroyed) : clock(std::move(c)), destroyed_(destroyed)
    {
    }
    // A destructor's body runs before its members are released, so "service" is recorded while the
    // clock is still held.
    ~Service() { destroyed_->push_back("service"); }
    std::shared_ptr<IClock> clock;
    std::vector<std::string>* destroyed_;
};

TEST(Container, SingleBindingsAreBuiltOnceAndFactoriesForEveryInjection)
{
    Container container;
    int built = 0;
    container.BindSingle<IClock>([&](Container&) {
        ++built;
        return std::make_shared<Clock>();
    });
    container.BindFactory<std::string>(
        [](Container& c) { return std::make_shared<std::string>(std::to_string(c.Resolve<IClock>()->Now())); });
    EXPECT_EQ(built, 0); // lazily, on first resolution
    auto a = container.Resolve<IClock>();
    auto b = container.Resolve<IClock>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    auto s1 = container.Resolve<std::string>();
    auto s2 = container.Resolve<std::string>();
    // Compares the pointers, not the text: both strings are "42", but each resolution made its own
    // object.
    EXPECT_NE(s1, s2);
    EXPECT_EQ(*s1, "42");
}

TEST(Container, AliasesShareTheImplementationsSingleObject)
{
    Container container;
    container.BindSingle<Clock>([](Container&) { return std::make_shared<Clock>(); });
    container.BindAlias<IClock, Clock>();
    container.BindAlias<IName, Clock>();
    auto clock = container.Resolve<Clock>();
    // The cast gives the address of the interface part inside the one Clock, so equality proves
    // that the alias built no second object.
    EXPECT_EQ(container.Resolve<IClock>().get(), static_cast<IClock*>(clock.get()));
    EXPECT_EQ(container.Resolve<IName>().get(), static_cast<IName*>(clock.get()));
}

TEST(Container, ErrorsNameTheProblem)
{
    Container container;
    EXPECT_THROW(container.Resolve<IClock>(), ResolutionError);
    container.BindSingle<IClock>([](Container& c) {
        // Asks for the binding that is being built. The container has to notice this and throw, as
        // the factory would otherwise call itself without end.
        c.Resolve<IClock>(); // a cycle
        return std::make_shared<Clock>();
    });
    EXPECT_THROW(container.Resolve<IClock>(), ResolutionError);
    // The failed resolution leaves the binding in place, so a second one for the same type is
    // refused.
    EXPECT_THROW(container.BindSingle<IClock>([](Container&) { return std::make_shared<Clock>(); }), ResolutionError);
}

struct ClockInstaller final : IInstaller
{
    explicit ClockInstaller(std::vector<std::string>* d) : destroyed(d) {}
    void InstallBindings(Container& container) override
    {
        // Copied to a local so that the factories capture the pointer and not the installer. They
        // run later, on first resolution, and so do not depend on the installer still existing.
        auto* d = destroyed;
        container.BindSingle<IClock>([d](Container&) { return std::make_shared<Clock>(d); });
        container.BindSingle<Service>([d](Container& c) { return std::make_shared<Service>(c.Resolve<IClock>(), d); });
    }
    std::vector<std::string>* destroyed;
};

TEST(Context, InstallersFillTheRootAndObjectsEndInReverseCreationOrder)
{
    // Declared outside the scope because the destructors write to it while the context ends.
    std::vector<std::string> destroyed;
    {
        Context context;
        context.Install(std::make_unique<ClockInstaller>(&destroyed));
        EXPECT_TRUE(context.Root().HasBinding<Service>());
        EXPECT_EQ(context.Root().Resolve<Service>()->clock->Now(), 42);
    }
    // The service was requested first, but its factory resolved the clock before building it. The
    // clock is thus the older object and goes last.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"service", "clock"}));
}

} // namespace
} // namespace platform::di

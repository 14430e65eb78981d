#pragma once
// A small dependency-injection container. Bindings map an interface type to a factory that builds the object from
// the container (constructor injection: the factory resolves the constructor's arguments). A single-instance
// binding builds its object once, on first resolution, and keeps it as long as the container; a per-injection
// binding builds a new object for every resolution. Objects are released in the reverse order of their creation.
// Main thread only.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform::di {

class ResolutionError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class Container;

// A group of bindings installed together from the composition root.
class IInstaller
{
  public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

class Container
{
  public:
    template <typename T> using Factory = std::function<std::shared_ptr<T>(Container&)>;

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // One object for the container's lifetime, built on first use.
    template <typename T> void BindSingle(Factory<T> factory)
    {
        Add(typeid(T), true, [f = std::move(factory)](Container& c) { return std::shared_ptr<void>(f(c)); });
    }

    // A single instance unless something was bound under T before (a composition root's or a test's own).
    template <typename T> void BindSingleUnlessBound(Factory<T> factory)
    {
        if (!HasBinding<T>()) {
            BindSingle<T>(std::move(factory));
        }
    }

    // An object made elsewhere, bound as the single instance.
    template <typename T> void BindInstance(std::shared_ptr<T> instance)
    {
        Add(typeid(T), true, [instance](Container&) { return std::shared_ptr<void>(instance); });
    }

    // A new object for every resolution.
    template <typename T> void BindFactory(Factory<T> factory)
    {
        Add(typeid(T), false, [f = std::move(factory)](Container& c) { return std::shared_ptr<void>(f(c)); });
    }

    // Binds the interface to the object bound under Impl (one shared object for all its interfaces).
    template <typename Interface, typename Impl> void BindAlias()
    {
        static_assert(std::is_base_of_v<Interface, Impl>);
        Add(typeid(Interface), false, [](Container& c) {
            std::shared_ptr<Interface> asInterface = c.Resolve<Impl>();
            return std::shared_ptr<void>(asInterface);
        });
    }

    template <typename T> std::shared_ptr<T> Resolve() { return std::static_pointer_cast<T>(ResolveRaw(typeid(T))); }

    template <typename T> bool HasBinding() const { return bindings_.count(typeid(T)) != 0; }
    // Bound with BindFactory: every resolution makes a new object.
    template <typename T> bool MakesAnew() const
    {
        const auto found = bindings_.find(typeid(T));
        return found != bindings_.end() && !found->second.single;
    }

    void Install(IInstaller& installer) { installer.InstallBindings(*this); }

  private:
    struct Binding
    {
        bool single = true;
        bool resolving = false;
        std::function<std::shared_ptr<void>(Container&)> make;
        std::shared_ptr<void> instance;
    };

    void Add(std::type_index type, bool single, std::function<std::shared_ptr<void>(Container&)> make);
    std::shared_ptr<void> ResolveRaw(std::type_index type);

    std::unordered_map<std::type_index, Binding> bindings_;
    std::vector<std::shared_ptr<void>> created_; // single instances, in creation order
};

} // namespace platform::di

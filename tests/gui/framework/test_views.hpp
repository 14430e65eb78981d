/*
 * Gives the life cycle tests views and mediators that write each step into one log. Adding a
 * number N to the world binds a mediator under its own key type and registers that key; showing
 * the key makes a view from the common template, and the mediator's overrides then log what the
 * framework calls. All mediators of a world share that log and all views share one counter of
 * initialisations, so order and reuse can be checked across several popups. Construct the world
 * and add a number before showing, hiding or fetching it.
 */
#pragma once
// Views and mediators for the framework's own tests: a full-screen popup view whose template sets the animation
// type, and mediators keyed by a number that log every step of their life cycle.
#include <memory>
#include <string>
#include <vector>

#include "app/bus/base_command.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/view_mediator_factory.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/template_registry.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {

struct PingCmd : app::BaseCommand
{
};

using Steps = std::vector<std::string>;

// Adds no members; it gives the test mediators a view type of their own, to which the template can
// be bound.
class ITestView : public virtual gui::IUIFullScreenPopupView
{
};

class TestView final : public gui::UIFullScreenPopupView, public virtual ITestView
{
  public:
    TestView(gui::UIAnimationProvider& animations, std::shared_ptr<int> initializations)
        : gui::UIFullScreenPopupView(animations), initializations_(std::move(initializations))
    {
    }
    // Counts after the base has finished its own set-up. The counter is shared with every clone,
    // so it gives the total over all views of the world and not a number per view.
    void Initialize() override
    {
        UIFullScreenPopupView::Initialize();
        ++*initializations_;
    }
    // A plain copy, which also copies the pointer to the counter and so keeps the clone counting
    // in the same place.
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<TestView>(*this); }

  private:
    std::shared_ptr<int> initializations_;
};

// Each N makes a distinct type with its own typeid, which is what the manager looks views up by.
// The payload is an int for all of them.
template <int N> class TestKey : public app::views::ViewKey<int>
{
  public:
    virtual ~TestKey() = default;
};

// The defaults describe an ordinary stacked popup that the back key may close and that switches
// the map off; a test changes only the field it is about.
struct MediatorSettings
{
    bool stacked = true;
    bool backAllowed = true;
    bool deactivateMap = true;
    gui::UIViewGroup group = gui::UIViewGroup::Popup;
};

template <int N>
class TestMediator final : public gui::UIFullScreenPopupMediator<ITestView, TestKey<N>>,
                           public gui::UICommandReceiver<PingCmd>
{
    using Base = gui::UIFullScreenPopupMediator<ITestView, TestKey<N>>;

  public:
    TestMediator(gui::MediatorContext context, std::shared_ptr<Steps> log, MediatorSettings settings)
        : Base(std::move(context)), log_(std::move(log)), settings_(settings)
    {
    }

    gui::UIViewGroup Group() const override { return settings_.group; }
    bool IsStacked() const override { return settings_.stacked; }
    bool BackTriggerAllowed() const override { return settings_.backAllowed; }
    bool IsDeactivateMap() const override { return settings_.deactivateMap; }
    void Focused() override { Write("focused"); }
    void UnFocused() override { Write("unfocused"); }
    // Logs before handing over, so "back" stands ahead of the steps of the hide that the base call
    // may start.
    void Back() override
    {
        Write("back");
        Base::Back();
    }
    void OnCommandReceived(const PingCmd&) override { Write("ping"); }

    // Opens the protected view to the tests. It is null until the mediator has been shown for the
    // first time.
    ITestView* TheView() const { return this->View(); }
    app::DisposableTracker* CurrentTracker() { return this->Tracker(); }

  protected:
    // The payload goes into the log, so "1 setup 7" says that mediator 1 was set up with 7.
    void Setup(const int& payload) override { Write("setup " + std::to_string(payload)); }
    void OnActivationStarted() override
    {
        Base::OnActivationStarted();
        // The suffix records whether the mediator already counted as shown at this moment; a log
        // line without it means that it did not.
        Write(this->IsShown() ? "activation started, shown" : "activation started");
    }
    void OnActivationCompleted() override
    {
        Base::OnActivationCompleted();
        Write("activation completed");
    }
    void OnDeactivationStarted() override
    {
        // Logged before the base runs, unlike in the activation steps, so the line comes ahead of
        // anything the base sets off.
        Write("deactivation started");
        Base::OnDeactivationStarted();
    }
    void OnDeactivationCompleted() override { Write("deactivation completed"); }

  private:
    // The number in front tells the mediators apart in the shared log: "2 unfocused" comes from
    // mediator 2.
    void Write(const std::string& what) { log_->push_back(std::to_string(N) + " " + what); }
    std::shared_ptr<Steps> log_;
    MediatorSettings settings_;
};

// A harness with test mediators registered under TestKey<N>, their views from one template.
class MediatorWorld : public GuiHarness
{
  public:
    explicit MediatorWorld(gui::UIViewAnimationType animation = gui::UIViewAnimationType::Popup, bool withRoot = true)
    {
        auto templates = container.Resolve<platform::ui::TemplateRegistry>();
        // The factory refers back to this world for the animations and the counter, so the world
        // must stay in place as long as views can be made from the template.
        templates->Register("test/view", [this, animation, withRoot] {
            auto root = std::make_unique<platform::ui::Node>("TestView");
            root->Stretch();
            platform::ui::Node& panel = root->CreateChild("Panel");
            panel.SetSize({400, 300});
            panel.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1});
            auto& view = root->AddComponent<TestView>(animations, initializations);
            view.Look().animationType = animation;
            if (withRoot) {
                // Without a root the view has nothing to animate, which tests use to get
                // transitions that end at once.
                view.Look().animationRoot = panel.Ref();
            }
            // The template starts switched off, so that making a view does not already put it on
            // screen; the show has to do that.
            root->SetActive(false);
            return root;
        });
        // Ties the view interface to the template above before the manager is initialised, so a
        // mediator asking for ITestView gets this view.
        container.Resolve<app::ActorTemplates>()->Bind<ITestView>("test/view");
        Manager().Initialize();
    }

    // Must run once for a number before it is used. The settings are copied into the factory, so
    // changing the caller's object afterwards has no effect on the mediator.
    template <int N> void Add(MediatorSettings settings = {})
    {
        container.BindSingle<TestKey<N>>([this, settings](platform::di::Container& c) {
            return std::make_shared<TestMediator<N>>(gui::MediatorContext::From(c), log, settings);
        });
        container.Resolve<gui::ViewMediatorFactory>()->Register<TestKey<N>>();
    }
    template <int N> TestMediator<N>& Mediator()
    {
        // The reference cast throws if the manager returns a mediator of another type, so a wrong
        // registration fails loudly.
        return dynamic_cast<TestMediator<N>&>(Manager().GetMediatorByKey(typeid(TestKey<N>)));
    }
    // The payload defaults to the number itself: Show<2>() sends 2, and the log then reads "2
    // setup 2".
    template <int N> void Show(int payload = N, gui::ViewCallback done = {})
    {
        Manager().ShowView<TestKey<N>>(std::move(done), payload);
    }
    template <int N> void ShowForced(int payload = N) { Manager().ShowViewForced<TestKey<N>>(payload); }
    template <int N> void Hide(gui::ViewCallback done = {}, bool forced = false)
    {
        Manager().HideView<TestKey<N>>(std::move(done), forced);
    }
    std::vector<gui::IUIMediator*> Stack() const { return installerStack(); }
    // Drops what was logged so far.
    Steps Take()
    {
        // Copies and then clears the same vector. Putting a new one in its place would leave the
        // mediators writing to the old one.
        Steps taken = *log;
        log->clear();
        return taken;
    }

    std::shared_ptr<Steps> log = std::make_shared<Steps>();
    std::shared_ptr<int> initializations = std::make_shared<int>(0);

  private:
    // The cast is needed because Manager() is not const; only the list of stacked views is read.
    std::vector<gui::IUIMediator*> installerStack() const
    {
        return const_cast<MediatorWorld*>(this)->Manager().StackedViews();
    }
};

} // namespace bh_test

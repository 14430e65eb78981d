/*
 * Builds a GUI that has already come to rest: constructing IdleWorld registers a screen, shows it,
 * then shows the message popup once and takes it away. The screen's template, view binding and
 * mediator are all registered before the views are initialised and the first one is shown. The
 * interface types serve as keys that tie these registrations together. ShowPopup and HidePopup run
 * until idle, so the caller gets control back with the views settled and can go on to count or
 * time frames.
 */
#pragma once
// A screen with a title, a panel and a button at 1920 x 1080, and the message popup ("Connection lost") shown over
// it and hidden again: the world of the idle-frame test and of the framework's frame benchmarks.
#include "app/views/ui_popup_mediator.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {

enum class IdleWidget { Root, Panel, Title, Button };

// Empty, since its type is all that is needed: Bind uses it to lead from the view to its template.
class IIdleScreenView : public virtual gui::IUIView
{
};
class IdleScreenView final : public gui::UIScreenView, public virtual IIdleScreenView
{
  public:
    using gui::UIScreenView::UIScreenView;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<IdleScreenView>(*this); }
};
// The key under which the mediator is bound, registered with the factory and shown; the three
// calls must name the same type. Showing it takes no data.
class IIdleScreenMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IIdleScreenMediator() = default;
};
class IdleScreenMediator final : public gui::UIScreenMediator<IIdleScreenView, IIdleScreenMediator>
{
  public:
    using UIScreenMediator::UIScreenMediator;
    // Keeps the screen out of the back stack, so Back in HidePopup is meant for the popup above
    // it.
    bool IsStacked() const override { return false; }
};

struct IdleWorld
{
    bh_test::ScreenshotHarness screen{{1920, 1080}};

    IdleWorld()
    {
        using W = gui::Widget<IdleWidget>;
        // The builder keeps this pointer and reads screen.animations when it runs, so an IdleWorld
        // must stay at its address while the template is registered. The tree is built inactive
        // and handed over to the caller.
        screen.container.Resolve<platform::ui::TemplateRegistry>()->Register("idle/screen", [this] {
            auto root = std::make_unique<platform::ui::Node>();
            gui::Build(*root, W{.name = "Screen",
                                .place = gui::Place::Stretch(),
                                .children = {W{.name = "Panel",
                                               .id = IdleWidget::Panel,
                                               .place = gui::Place::Stretch(40, 40, 1240, 40),
                                               .setup = gui::widgets::Panel(),
                                               .children = {W{.name = "Title",
                                                              .id = IdleWidget::Title,
                                                              .place = gui::Place::Top(48, 32, 32),
                                                              .setup = gui::widgets::Label("Brimholt", 36, true)},
                                                            W{.name = "Play",
                                                              .id = IdleWidget::Button,
                                                              .place = gui::Place::Centered({400, 96}),
                                                              .setup = gui::widgets::StateButton(
                                                                  gui::look::Accent, gui::look::OnAccent, "Play")}}}},
                                .active = false});
            root->AddComponent<IdleScreenView>(screen.animations);
            return root;
        });
        // The name must match the one registered above, or the view interface leads to no
        // template.
        screen.container.Resolve<app::ActorTemplates>()->Bind<IIdleScreenView>("idle/screen");
        screen.container.BindSingle<IIdleScreenMediator>([](platform::di::Container& c) {
            return std::make_shared<IdleScreenMediator>(gui::MediatorContext::From(c));
        });
        screen.container.Resolve<gui::ViewMediatorFactory>()->Register<IIdleScreenMediator>();
        screen.Views()->Initialize();
        screen.Manager().ShowView<IIdleScreenMediator>();
        // The popup goes through one full showing here, so a later ShowPopup is a repeat and not
        // the first.
        ShowPopup();
        HidePopup();
    }
    // The idle-frame test finds the label by this message text, so a change here must be made
    // there too.
    void ShowPopup()
    {
        screen.Manager().ShowView<app::views::IUIPopupMediator>(
            {}, app::views::UIPopupModel{.CompletionType = app::views::UIPopupCompletionType::Close |
                                                           app::views::UIPopupCompletionType::Confirm,
                                         .Title = "Connection lost",
                                         .Message = "Reconnect to the game?"});
        screen.RunUntilIdle();
    }
    // Names no view: Back acts on whatever is on top, so call it only while the popup is up.
    void HidePopup()
    {
        screen.Manager().Back();
        screen.RunUntilIdle();
    }
};

} // namespace bh_test

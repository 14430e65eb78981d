// The GUI framework's steady costs: showing and hiding the message popup once it has been shown before (time and
// allocations per round), and an idle frame with a screen and the popup shown (allocations, aim 0), drawn by SDL's
// software renderer at 1920 x 1080.
#include "app/views/ui_popup_mediator.hpp"
#include "bench/support/allocation_counter.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "tests/gui/support/screenshot.hpp"

#include <benchmark/benchmark.h>

namespace {

using bench_support::allocations;

enum class BenchWidget { Root, Panel, Title, Button };

class IBenchScreenView : public virtual gui::IUIView
{
};
class BenchScreenView final : public gui::UIScreenView, public virtual IBenchScreenView
{
  public:
    using gui::UIScreenView::UIScreenView;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<BenchScreenView>(*this); }
};
class IBenchScreenMediator : public app::views::ViewKey<app::views::NoPayload>
{
  public:
    virtual ~IBenchScreenMediator() = default;
};
class BenchScreenMediator final : public gui::UIScreenMediator<IBenchScreenView>, public IBenchScreenMediator
{
  public:
    using gui::UIScreenMediator<IBenchScreenView>::UIScreenMediator;
    bool IsStacked() const override { return false; }
};

struct World
{
    bh_test::ScreenshotHarness screen{{1920, 1080}};

    World()
    {
        using W = gui::Widget<BenchWidget>;
        screen.container.Resolve<platform::ui::TemplateRegistry>()->Register("bench/screen", [this] {
            auto root = std::make_unique<platform::ui::Node>();
            gui::Build(*root, W{.name = "Screen",
                                .place = gui::Place::Stretch(),
                                .children = {W{.name = "Panel",
                                               .id = BenchWidget::Panel,
                                               .place = gui::Place::Stretch(40, 40, 1240, 40),
                                               .setup = gui::widgets::Panel(),
                                               .children = {W{.name = "Title",
                                                              .id = BenchWidget::Title,
                                                              .place = gui::Place::Top(48, 32, 32),
                                                              .setup = gui::widgets::Label("Brimholt", 36, true)},
                                                            W{.name = "Play",
                                                              .id = BenchWidget::Button,
                                                              .place = gui::Place::Centered({400, 96}),
                                                              .setup = gui::widgets::StateButton(
                                                                  gui::look::Accent, gui::look::OnAccent, "Play")}}}},
                                .active = false});
            root->AddComponent<BenchScreenView>(screen.animations);
            return root;
        });
        screen.container.Resolve<app::ActorTemplates>()->Bind<IBenchScreenView>("bench/screen");
        screen.container.BindSingle<IBenchScreenMediator>([](platform::di::Container& c) {
            return std::make_shared<BenchScreenMediator>(gui::MediatorContext::From(c));
        });
        screen.container.Resolve<gui::ViewMediatorFactory>()->Register<IBenchScreenMediator>();
        screen.Views()->Initialize();
        screen.Manager().ShowView<IBenchScreenMediator>();
        ShowPopup();
        HidePopup();
    }
    void ShowPopup()
    {
        screen.Manager().ShowView<app::views::IUIPopupMediator>(
            {}, app::views::UIPopupModel{.CompletionType = app::views::UIPopupCompletionType::Close |
                                                           app::views::UIPopupCompletionType::Confirm,
                                         .Title = "Connection lost",
                                         .Message = "Reconnect to the game?"});
        screen.RunUntilIdle();
    }
    void HidePopup()
    {
        screen.Manager().Back();
        screen.RunUntilIdle();
    }
};

void BM_MessagePopupShowAndHide(benchmark::State& state)
{
    World world;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.ShowPopup();
        world.HidePopup();
    }
    state.counters["allocations_per_round"] =
        static_cast<double>(allocations.load() - before) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_IdleFrameWithScreenAndPopup(benchmark::State& state)
{
    World world;
    world.ShowPopup();
    world.screen.Frame();
    world.screen.Draw();
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        world.screen.Frame();
        world.screen.Draw();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load() - before) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

} // namespace

BENCHMARK(BM_MessagePopupShowAndHide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithScreenAndPopup)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

/*
 * Assembles the rules engine for games run on this machine. A catalogue of logic factories is
 * filled from the core defaults, the rules, the cheat logic and the bots, then adjusted for the
 * seed and the quiet logger. The finished catalogue is handed to the manager that serves as the
 * engine.
 */
#include "session/local/local_engine_factory.hpp"

#include "engine/bots/bot_catalogue.hpp"
#include "engine/cheats/cheat_catalogue.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/manager/brimholt_logic_manager.hpp"
#include "engine/rules/economy/random_logic.hpp"
#include "engine/rules/rule_catalogue.hpp"

namespace session {

namespace {

class QuietLogger final : public BrimholtGameplay::Core::IBrimholtLogger
{
  public:
    void LogError(const std::exception&, std::string_view, const BrimholtGameplay::Core::LogArgs&) override {}
    void LogError(std::string_view, const BrimholtGameplay::Core::LogArgs&) override {}
    void LogInfo(std::string_view, const BrimholtGameplay::Core::LogArgs&) override {}
    void LogWarning(std::string_view, const BrimholtGameplay::Core::LogArgs&) override {}
    void LogDebug(std::string_view, const BrimholtGameplay::Core::LogArgs&) override {}
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}
};

} // namespace

BrimholtGameplay::Core::LogicCatalogue LocalEngineCatalogue(std::optional<std::uint32_t> seed)
{
    auto logics = BrimholtGameplay::Core::LogicCatalogue::CoreDefaults();
    BrimholtGameplay::RegisterRuleLogics(logics);
    BrimholtGameplay::RegisterCheatLogic(logics);
    BrimholtGameplay::Bots::RegisterBotLogics(logics);
    if (seed) {
        const std::uint32_t dice = *seed;
        // The factory captures the seed by value, as the parameter may be gone when it runs. Each
        // call builds a RandomLogic starting from that same seed, and the cast yields the ILogic
        // pointer the factory returns.
        logics.Register(typeid(BrimholtGameplay::IRandomLogic), [dice] {
            return std::static_pointer_cast<BrimholtGameplay::Core::ILogic>(
                std::make_shared<BrimholtGameplay::RandomLogic>(dice));
        });
    }
    return logics;
}

std::unique_ptr<BrimholtGameplay::IBrimholtLogicManager> MakeLocalEngine(const LocalEngineOptions& options)
{
    auto logics = LocalEngineCatalogue(options.Seed);
    if (options.QuietLog) {
        logics.Register<BrimholtGameplay::Core::IBrimholtLogger, QuietLogger>();
    }
    // The catalogue is moved into the manager, so every registration has to be done by this point.
    return std::make_unique<BrimholtGameplay::BrimholtLogicManager>(std::move(logics));
}

} // namespace session

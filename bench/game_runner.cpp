// Plays seeded games of computer players without a screen and prints one line per game:
//   bh_game_runner [--map Classic] [--assets DIR] [--games N] [--players 2..4] [--seed S]
//                  [--bot bot1|bot0|mixed] [--rounds R] [--log] [--events]
// The map is one of the bundled maps; the rules configuration is built from the configuration assets. With --events
// each line ends with the number of events the engine sent and a hash of their names and contents, in the order
// sent, so two builds can be shown to play the same games.
// The exit status is 1 when a game failed to reach its end.

#include "contract/codec/json.hpp"
#include "contract/events/base_event.hpp"
#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

namespace {

// FNV-1a over each event's name and JSON form, with what differs from run to run taken out: members and
// dictionaries in sorted order, ids renamed by their first appearance in the stream (pieces and cards get new ids
// in every run), times left out. BH_DUMP_EVENTS=1 writes each event so hashed to stderr, one a line.
class EventStreamHash
{
  public:
    void Add(const contract::BaseEvent& event)
    {
        std::string text(contract::NameOf(event));
        std::visit(
            [&](const auto& record) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                    auto json = nlohmann::json::parse(contract::write_json(record));
                    text += " " + Normalized(json).dump();
                }
            },
            event.variant());
        if (dump_) {
            std::fprintf(stderr, "%s\n", text.c_str());
        }
        for (const unsigned char byte : text) {
            hash_ = (hash_ ^ byte) * 1099511628211ull;
        }
        hash_ = (hash_ ^ 0xffu) * 1099511628211ull;
        ++count_;
    }
    std::string Describe() const
    {
        char text[64];
        std::snprintf(text, sizeof text, " events=%lu hash=%016llx", count_, static_cast<unsigned long long>(hash_));
        return text;
    }

  private:
    std::string Stable(const std::string& text)
    {
        if (contract::Guid::TryParse(text)) {
            return "#" + std::to_string(ids_.try_emplace(text, ids_.size()).first->second);
        }
        return contract::DateTime::TryParse(text) || contract::DateTimeOffset::TryParse(text) ? "time" : text;
    }
    nlohmann::json Normalized(const nlohmann::json& value)
    {
        if (value.is_object()) {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, member] : value.items()) {
                object[Stable(key)] = Normalized(member);
            }
            return object;
        }
        if (value.is_array()) {
            nlohmann::json array = nlohmann::json::array();
            for (const auto& item : value) {
                array.push_back(Normalized(item));
            }
            return array;
        }
        return value.is_string() ? nlohmann::json(Stable(value.get<std::string>())) : value;
    }

    std::uint64_t hash_ = 14695981039346656037ull;
    unsigned long count_ = 0;
    std::map<std::string, std::size_t> ids_;
    bool dump_ = std::getenv("BH_DUMP_EVENTS") != nullptr;
};

int Usage()
{
    std::fprintf(stderr, "usage: bh_game_runner [--map NAME] [--assets DIR] [--games N] [--players 2..4] [--seed S]\n"
                         "                      [--bot bot1|bot0|mixed] [--rounds R] [--log] [--events]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace BrimholtHeadless;
    std::string assets = SourcePath("assets"), mapName = "Classic", bot = "bot1";
    int games = 5, players = 4, rounds = 300;
    unsigned long seed = 1;
    bool log = false, events = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--assets") {
            assets = value();
        } else if (arg == "--map") {
            mapName = value();
        } else if (arg == "--games") {
            games = std::atoi(value().c_str());
        } else if (arg == "--players") {
            players = std::atoi(value().c_str());
        } else if (arg == "--seed") {
            seed = std::strtoul(value().c_str(), nullptr, 10);
        } else if (arg == "--bot") {
            bot = value();
        } else if (arg == "--rounds") {
            rounds = std::atoi(value().c_str());
        } else if (arg == "--log") {
            log = true;
        } else if (arg == "--events") {
            events = true;
        } else {
            return Usage();
        }
    }
    if (mapName.empty() || players < 2 || players > 4 || games < 1 ||
        (bot != "bot1" && bot != "bot0" && bot != "mixed")) {
        return Usage();
    }
    GameSetup setup;
    try {
        setup = LoadBundledSetup(mapName, assets);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    int failed = 0;
    for (int g = 0; g < games; ++g) {
        GameOptions options;
        options.seed = static_cast<std::uint32_t>(seed + static_cast<unsigned long>(g));
        options.roundLimit = rounds;
        options.log = log;
        options.seats.clear();
        for (int p = 0; p < players; ++p) {
            const bool alternative = bot == "bot0" || (bot == "mixed" && (p + g) % players == 0);
            options.seats.push_back(alternative ? BotKind::Bot0 : BotKind::Bot1);
        }
        EventStreamHash stream;
        if (events) {
            options.onEvent = [&stream](const contract::BaseEvent& event) { stream.Add(event); };
        }
        const auto result = PlayGame(setup, options);
        std::printf("%s%s\n", Describe(result).c_str(), events ? stream.Describe().c_str() : "");
        std::fflush(stdout);
        failed += result.finished && result.failure.empty() ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}

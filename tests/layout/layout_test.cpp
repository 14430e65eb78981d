// The layout of the tree: every quoted #include points down the layer order (inside platform/, down its tiers), the
// engine and the hub protocol's reader stay free of platform libraries, the physics library is named in sources
// only, tests reach test helpers by their tests/ path and never include bench/, and no two layers hold a source file
// of the same name (an include then says which one it means only by its folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Violations = std::vector<std::string>;

// Folder -> folders its sources may include (itself always allowed).
const std::map<std::string, std::set<std::string>>& AllowedEdges()
{
    // Permissions are not transitive and do not flow from a folder to its subfolders: a nested
    // folder with its own row is a separate layer. So gui/board may include gui/board/camera,
    // which its row names, but not gui/board/dice, which it does not, although camera itself may.
    // In the same way platform, with an empty row, may not include platform/hub. A new nested row
    // therefore takes its files out of the parent's rules and needs adding to each row that uses
    // it.
    static const std::map<std::string, std::set<std::string>> edges = {
        {"contract", {}},
        {"engine/core", {"contract"}},
        {"engine/rules", {"contract", "engine/core"}},
        {"engine/bots", {"contract", "engine/core", "engine/rules"}},
        {"engine/cheats", {"contract", "engine/core"}},
        {"platform", {}},
        {"platform/hub", {"platform"}},
        {"platform/hub/beast", {"platform", "platform/hub"}},
        {"app", {"contract", "platform"}},
        {"session", {"contract", "engine/core", "engine/rules", "engine/bots", "engine/cheats", "platform", "app"}},
        {"backend",
         {"contract", "engine/core", "engine/rules", "engine/bots", "platform", "platform/hub", "app", "session"}},
        {"net/rest", {"contract", "platform", "app"}},
        {"net/realtime", {"contract", "platform", "platform/hub", "platform/hub/beast", "app", "session", "net/rest"}},
        {"domain",
         {"contract", "engine/core", "platform", "platform/hub", "app", "session", "net/rest", "net/realtime"}},
        // Every screen's key and payload: below every other gui/ folder, so any screen may open any other.
        {"gui/keys", {"contract", "engine/core", "app"}},
        {"gui/framework", {"contract", "engine/core", "platform", "app", "session", "gui/keys"}},
        {"gui/board",
         {"contract", "engine/core", "platform", "app", "session", "gui/keys", "gui/framework", "gui/board/camera"}},
        {"gui/board/dice", {"contract", "engine/core", "platform", "app", "session"}},
        {"gui/board/camera", {"contract", "engine/core", "platform", "app", "session", "gui/board/dice"}},
        {"gui/game",
         {"contract", "engine/core", "platform", "app", "session", "gui/keys", "gui/framework", "gui/board",
          "gui/board/dice", "gui/board/camera"}},
        {"gui/meta",
         {"contract", "engine/core", "platform", "app", "session", "domain", "gui/keys", "gui/framework", "gui/board"}},
        {"testers",
         {"contract", "engine/core", "engine/cheats", "platform", "platform/hub", "app", "session", "net/rest",
          "net/realtime", "gui/keys", "gui/framework"}},
        {"main",
         {"contract",     "engine/core",        "engine/rules",  "engine/bots", "engine/cheats",  "platform",
          "platform/hub", "platform/hub/beast", "app",           "session",     "net/rest",       "net/realtime",
          "domain",       "gui/keys",           "gui/framework", "gui/board",   "gui/board/dice", "gui/board/camera",
          "gui/game",     "gui/meta",           "testers"}},
    };
    return edges;
}

// platform/'s own folders, bottom first: a source may include another folder of platform/ only from a lower tier.
// The light vocabulary (draw/) is at the bottom, so the canvas, the assets and the renderers all read it downwards.
const std::vector<std::set<std::string>>& PlatformTiers()
{
    // The index in this vector is the rank. Folders that share a tier may not include each other
    // either, so one that needs a neighbour has to move to a higher tier.
    static const std::vector<std::set<std::string>> tiers = {
        {"draw", "events", "di", "pool", "storage", "http", "links", "haptics"},
        {"ui", "console", "identity", "localization"},
        {"frame", "audio", "dice", "graphics", "tween"},
        {"async"},
        {"assets", "hub"},
        {"render"},
        {"input"},
        {"viewer"},
    };
    return tiers;
}

// Longest known folder that prefixes the path, or empty.
std::string FolderOf(const std::string& path)
{
    std::string best;
    for (const auto& [folder, _] : AllowedEdges()) {
        // Nested rows make the length test matter: "platform/hub/beast/x.hpp" matches platform,
        // platform/hub and platform/hub/beast, and the longest has to win for the file to get its
        // own rules. The added slash keeps a folder from matching a longer name that merely starts
        // the same way.
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) {
            best = folder;
        }
    }
    return best;
}

bool IsEngine(const std::string& folder)
{
    // The engine's parts are matched by prefix, so a new engine/ row comes under the platform
    // library ban without a change here.
    return folder == "contract" || folder.rfind("engine/", 0) == 0;
}

// The hub protocol's reader and writer are shared with servers that link no Boost.
bool IsPlatformFree(const std::string& folder)
{
    // The comparison is exact, so platform/hub/beast, which is a row of its own, stays outside the
    // ban and may include Boost.
    return IsEngine(folder) || folder == "platform/hub";
}

bool IsSource(const fs::path& path)
{
    const auto ext = path.extension();
    return ext == ".hpp" || ext == ".cpp" || ext == ".h";
}

// Calls visit(path relative to root, line) for every line of every source file below root/dir.
void ForEachLine(const fs::path& root, const std::string& dir,
                 const std::function<void(const std::string&, const std::string&)>& visit)
{
    // A missing folder gives no lines instead of an exception from the iterator. The scratch tree
    // below depends on this, since it creates just a few of the folders in the table.
    if (!fs::exists(root / dir)) {
        return;
    }
    // The walk goes down into nested folders that have their own rows, so a caller that works row
    // by row has to filter by FolderOf or it would judge those files twice.
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) {
            continue;
        }
        // The generic form uses forward slashes on every platform, which the prefix tests against
        // the table's keys need.
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            visit(rel, line);
        }
    }
}

const std::regex& QuotedInclude()
{
    // Static because the callers ask for it on each line they read, and building a regex is far
    // dearer than the search. Group 1 is the quoted path.
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    return quoted;
}

// Rows are visited in the map's sorted order, so violations come out grouped by folder in that
// order. Within one folder they follow the directory walk, whose order is unspecified.
Violations IncludeEdgeViolations(const fs::path& root)
{
    const std::regex platformLib(R"(^\s*#\s*include\s*<(SDL|boost/|curl/|tweeny|btBullet|bullet/))");
    // Wider than the physics part of the pattern above, because this one guards headers in every
    // layer, while the other applies to the platform-free folders.
    const std::regex bullet(R"(^\s*#\s*include\s*<(btBullet|bullet/|Bullet|LinearMath/))");
    Violations violations;
    for (const auto& [folder, allowed] : AllowedEdges()) {
        ForEachLine(root, folder, [&](const std::string& rel, const std::string& line) {
            if (FolderOf(rel) != folder) {
                return; // a nested folder with rules of its own
            }
            std::smatch m;
            // This check stands apart from the include checks below, so one line can break two
            // rules: a .hpp in engine/core that includes <btBulletDynamicsCommon.h> is reported
            // here and again as a platform library.
            if (rel.ends_with(".hpp") && std::regex_search(line, bullet)) {
                violations.push_back(rel + " names the physics library in a header: " + line);
            }
            if (std::regex_search(line, m, QuotedInclude())) {
                // The target's layer is read from the text of the include alone; the file need not
                // exist. A path under no row gives an empty target and is not judged.
                const std::string target = FolderOf(m[1].str());
                if (!target.empty() && target != folder && !allowed.contains(target)) {
                    violations.push_back(rel + " includes " + m[1].str());
                }
            } else if (IsPlatformFree(folder) && std::regex_search(line, platformLib)) {
                violations.push_back(rel + " uses a platform library: " + line);
            }
        });
    }
    return violations;
}

// The folder of platform/ a path lies in ("ui" for platform/ui/sdl/x.hpp), or empty outside platform/.
std::string PlatformFolderOf(const std::string& path)
{
    // Empty also stands for a file directly in platform/, which has no further slash in its path.
    // The caller skips both cases, so such a file has no tier and is not ordered.
    if (path.rfind("platform/", 0) != 0) {
        return {};
    }
    const auto rest = path.substr(std::string("platform/").size());
    const auto slash = rest.find('/');
    return slash == std::string::npos ? std::string() : rest.substr(0, slash);
}

Violations PlatformOrderViolations(const fs::path& root)
{
    // The tier list turned round, from folder name to rank, so that the two ends of an include can
    // be compared as numbers.
    std::map<std::string, std::size_t> tierOf;
    for (std::size_t tier = 0; tier < PlatformTiers().size(); ++tier) {
        for (const auto& folder : PlatformTiers()[tier]) {
            tierOf[folder] = tier;
        }
    }
    Violations violations;
    std::set<std::string> unplaced;
    ForEachLine(root, "platform", [&](const std::string& rel, const std::string& line) {
        const std::string folder = PlatformFolderOf(rel);
        if (folder.empty()) {
            return;
        }
        // The tier is looked up before the line is tested for an include, so a new folder is
        // reported even when its files include nothing. The early return also guarantees that the
        // at() call further down finds its key.
        if (!tierOf.contains(folder)) {
            // The visitor runs once per line, and insert reports true just the first time, so a
            // folder without a tier gives one violation however many lines it holds.
            if (unplaced.insert(folder).second) {
                violations.push_back("platform/" + folder + " has no tier");
            }
            return;
        }
        std::smatch m;
        if (!std::regex_search(line, m, QuotedInclude())) {
            return;
        }
        const std::string target = PlatformFolderOf(m[1].str());
        // An include that leaves platform/ is a matter for the layer table and is not judged here.
        if (target.empty() || target == folder) {
            return;
        }
        const auto found = tierOf.find(target);
        // Equal ranks are refused along with higher ones: ui (1) may include draw (0), but not
        // console (1) or graphics (2). A target folder without a tier is refused too, because its
        // place is unknown.
        if (found == tierOf.end() || found->second >= tierOf.at(folder)) {
            violations.push_back(rel + " includes " + m[1].str());
        }
    });
    return violations;
}

// Tests include bench/ neither directly nor by a helper's path; test helpers are named by their tests/ path, so
// an include never reads as a source file of the same path.
Violations TestIncludeViolations(const fs::path& root)
{
    Violations violations;
    ForEachLine(root, "tests", [&](const std::string& rel, const std::string& line) {
        std::smatch m;
        if (!std::regex_search(line, m, QuotedInclude())) {
            return;
        }
        const std::string target = m[1].str();
        // The prefix alone decides, before any look at the disk, so a bench/ include is reported
        // whether or not the file exists.
        if (target.rfind("bench/", 0) == 0) {
            violations.push_back(rel + " includes " + target + " from bench/");
        } else if (!fs::exists(root / target) && fs::exists(root / "tests" / target)) {
            violations.push_back(rel + " includes the test helper " + target + " without its tests/ path");
        }
    });
    return violations;
}

// A file name found in more than one layer (within one layer the folders tell them apart).
Violations SharedFileNames(const fs::path& root)
{
    // The sorted maps give a stable report, by file name and then by layer.
    std::map<std::string, std::map<std::string, std::string>> layersOf; // name -> layer -> path
    for (const auto& [folder, _] : AllowedEdges()) {
        if (!fs::exists(root / folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (entry.is_regular_file() && IsSource(entry.path()) && FolderOf(rel) == folder) {
                // emplace keeps the first path for a layer, so two files of one name inside the
                // same layer count once and do not make a violation.
                layersOf[entry.path().filename().string()].emplace(folder, rel);
            }
        }
    }
    Violations violations;
    for (const auto& [name, layers] : layersOf) {
        if (layers.size() > 1) {
            std::string line = name + " is in";
            for (const auto& [_, path] : layers) {
                line += " " + path;
            }
            violations.push_back(line);
        }
    }
    return violations;
}

std::string Lines(const Violations& violations)
{
    std::string all;
    for (const auto& v : violations) {
        all += v + "\n";
    }
    return all;
}

TEST(IncludeEdges, EveryIncludePointsDown)
{
    // The checks take the root as a parameter, so the same functions run over the real tree here
    // and over the scratch tree below.
    const auto violations = IncludeEdgeViolations(BH_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(IncludeEdges, InsidePlatformEveryIncludePointsDownItsTiers)
{
    const auto violations = PlatformOrderViolations(BH_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layout, TestsIncludeHelpersByTheirTestsPathAndNeverBench)
{
    const auto violations = TestIncludeViolations(BH_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

TEST(Layout, NoTwoLayersShareAFileName)
{
    const auto violations = SharedFileNames(BH_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << Lines(violations);
}

// The checks themselves, over a small tree with one fault of each kind.
class LayoutScratchTree : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The clock count gives each test its own folder, so leftovers of an interrupted run do
        // not mix with the files written here.
        root_ = fs::temp_directory_path() /
                ("bh_layout_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        Write("bench/support/host.hpp", "#pragma once\n");
        Write("tests/engine/core/helper.hpp", "#pragma once\n");
        // The accepted form, placed beside the two refused ones that follow, so a check that
        // refused every helper include would fail the test.
        Write("tests/engine/core/good_test.cpp", "#include \"tests/engine/core/helper.hpp\"\n");
        Write("tests/engine/core/bench_test.cpp", "#include \"bench/support/host.hpp\"\n");
        // There is no engine/core/helper.hpp at the root, but there is one under tests/, which is
        // exactly the pair of conditions the check looks for.
        Write("tests/engine/core/helper_test.cpp", "#include \"engine/core/helper.hpp\"\n");
        // dice.hpp lies in two layers and is the shared name. The include from rules to core is
        // allowed, and dice.cpp exists in one layer, so neither adds a violation.
        Write("engine/core/services/dice.hpp", "#pragma once\n");
        Write("engine/rules/economy/dice.hpp", "#include \"engine/core/services/dice.hpp\"\n");
        Write("engine/rules/economy/dice.cpp", "#include \"engine/rules/economy/dice.hpp\"\n");
        // Nothing creates session/game/thing.hpp, which shows that the edge is judged by its path
        // and not by a file on disk.
        Write("engine/core/services/up.hpp", "#include \"session/game/thing.hpp\"\n");
        Write("platform/hub/wire.hpp", "#include <boost/beast.hpp>\n");
        // The same include appears in a header and in a source: the header is refused and the
        // source accepted, since platform itself may use the library.
        Write("platform/dice/world.hpp", "#include <btBulletDynamicsCommon.h>\n");
        Write("platform/dice/world.cpp", "#include <btBulletDynamicsCommon.h>\n");
        Write("gui/framework/popup/popup_types.hpp", "#pragma once\n");
        // Keys lie below the framework, so this include points up. The next one, from gui/meta to
        // gui/keys, points down and has to pass.
        Write("gui/keys/popup_key.hpp", "#include \"gui/framework/popup/popup_types.hpp\"\n");
        Write("gui/meta/lobby/lobby_view.hpp", "#include \"gui/keys/popup_key.hpp\"\n");
        // ui to draw goes down a tier and passes, draw to ui goes up and fails, and ui (1) to
        // graphics (2) fails as well. The layer table sees all three as inside platform and stays
        // silent.
        Write("platform/ui/canvas.hpp", "#include \"platform/draw/draw_list.hpp\"\n");
        Write("platform/draw/draw_list.hpp", "#include \"platform/ui/canvas.hpp\"\n");
        Write("platform/ui/image.hpp", "#include \"platform/graphics/material.hpp\"\n");
        // The gadgets folder is in no tier. One line of content is needed, because the check is
        // reached through the file's lines.
        Write("platform/gadgets/gadget.hpp", "#pragma once\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& rel, const std::string& text) const
    {
        fs::create_directories((root_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // check reads it.
        std::ofstream(root_ / rel) << text;
    }

    fs::path root_;
};

TEST_F(LayoutScratchTree, EachCheckRefusesItsFaultAndNothingElse)
{
    // The whole list is compared, so an extra violation fails the test just as a missing one does.
    // No sort is needed: each of the four rows has one fault, and the rows come in sorted order.
    EXPECT_EQ(IncludeEdgeViolations(root_),
              (Violations{"engine/core/services/up.hpp includes session/game/thing.hpp",
                          "gui/keys/popup_key.hpp includes gui/framework/popup/popup_types.hpp",
                          "platform/dice/world.hpp names the physics library in a header: #include "
                          "<btBulletDynamicsCommon.h>",
                          "platform/hub/wire.hpp uses a platform library: #include <boost/beast.hpp>"}));
    auto platform = PlatformOrderViolations(root_);
    // All of these come from a single walk of platform/, in an order the file system decides, so
    // they are sorted before the comparison.
    std::sort(platform.begin(), platform.end());
    EXPECT_EQ(platform,
              (Violations{"platform/draw/draw_list.hpp includes platform/ui/canvas.hpp", "platform/gadgets has no tier",
                          "platform/ui/image.hpp includes platform/graphics/material.hpp"}));
    EXPECT_EQ(SharedFileNames(root_),
              Violations{"dice.hpp is in engine/core/services/dice.hpp engine/rules/economy/dice.hpp"});

    auto tests = TestIncludeViolations(root_);
    std::sort(tests.begin(), tests.end());
    EXPECT_EQ(tests, (Violations{
                         "tests/engine/core/bench_test.cpp includes bench/support/host.hpp from bench/",
                         "tests/engine/core/helper_test.cpp includes the test helper engine/core/helper.hpp "
                         "without its tests/ path",
                     }));
}

} // namespace

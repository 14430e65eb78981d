// Every quoted #include must point down the layer order, and the engine stays free of platform libraries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folder -> folders its sources may include (itself always allowed).
const std::map<std::string, std::set<std::string>>& AllowedEdges()
{
    // Permissions are not transitive: a folder reaches only what its own row names, which is why
    // engine/rules lists contract as well as engine/core.
    static const std::map<std::string, std::set<std::string>> edges = {
        {"contract", {}},
        {"engine/core", {"contract"}},
        {"engine/rules", {"contract", "engine/core"}},
        {"engine/bots", {"contract", "engine/core", "engine/rules"}},
        {"engine/cheats", {"contract", "engine/core"}},
        {"platform", {}},
        {"app", {"contract", "platform"}},
        {"session", {"contract", "engine/core", "engine/rules", "engine/bots", "engine/cheats", "platform", "app"}},
        {"net/rest", {"contract", "platform", "app"}},
        {"net/realtime", {"contract", "platform", "app", "session", "net/rest"}},
        {"domain", {"contract", "platform", "app", "session", "net/rest", "net/realtime"}},
        {"gui/framework", {"contract", "platform", "app", "session"}},
        {"gui/board", {"contract", "platform", "app", "session", "gui/framework"}},
        {"gui/game", {"contract", "platform", "app", "session", "gui/framework", "gui/board"}},
        {"gui/meta", {"contract", "platform", "app", "session", "domain", "gui/framework", "gui/board"}},
        {"backend", {"contract", "engine/core", "engine/rules", "engine/bots", "platform", "app"}},
    };
    return edges;
}

// Longest known folder that prefixes the path, or empty.
std::string FolderOf(const std::string& path)
{
    std::string best;
    for (const auto& [folder, _] : AllowedEdges()) {
        // The added slash makes the match end at a folder boundary, so "application/x.hpp" does
        // not count as app. A path under no known folder leaves the result empty.
        if (path.rfind(folder + "/", 0) == 0 && folder.size() > best.size()) {
            best = folder;
        }
    }
    return best;
}

bool IsEngine(const std::string& folder)
{
    return folder == "contract" || folder.rfind("engine/", 0) == 0;
}

TEST(IncludeEdges, EveryIncludePointsDown)
{
    const fs::path root = BH_SOURCE_DIR;
    // The anchor at the line's start skips an include behind // on the same line. Group 1 is the
    // path between the quotes.
    const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    // These are prefixes of the name in angle brackets, so "SDL" covers every header whose path
    // starts with it.
    const std::regex platformLib(R"(^\s*#\s*include\s*<(SDL|boost/|curl/|tweeny|btBullet|bullet/))");
    std::vector<std::string> violations;

    for (const auto& [folder, allowed] : AllowedEdges()) {
        const fs::path dir = root / folder;
        // The directory iterator throws on a missing path, so a row whose folder is absent from
        // the tree is passed over.
        if (!fs::exists(dir)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".hpp" && ext != ".cpp" && ext != ".h")) {
                continue;
            }
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (FolderOf(rel) != folder) {
                continue; // a nested folder with rules of its own
            }
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (std::regex_search(line, m, quoted)) {
                    const std::string target = FolderOf(m[1].str());
                    // An empty target is a path outside the table, such as a bare file name, and
                    // is not judged. Includes within the same folder are allowed here, because the
                    // rows do not list themselves.
                    if (!target.empty() && target != folder && !allowed.contains(target)) {
                        violations.push_back(rel + " includes " + m[1].str());
                    }
                } else if (IsEngine(folder) && std::regex_search(line, platformLib)) {
                    violations.push_back(rel + " uses a platform library: " + line);
                }
            }
        }
    }
    // The streamed lambda runs only when the expectation fails, and then puts one violation on
    // each line of the message.
    EXPECT_TRUE(violations.empty()) << [&] {
        std::string all;
        for (const auto& v : violations)
            all += v + "\n";
        return all;
    }();
}

} // namespace

/*
 * Writes a small set of locale and table files to a scratch folder, loads them into a
 * StringDatabase and then switches locales. Broken input is mixed with good input to show that
 * Load reports each problem and still keeps what it could read.
 */
#include "platform/localization/string_database.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform::localization {
namespace {

namespace fs = std::filesystem;

TEST(StringDatabase, LoadsTablesPerLocaleAndSelectsOnlyAvailableLocales)
{
    const auto folder = fs::path(BH_BINARY_DIR) / "test-data" / "string-database";
    // Clears whatever an earlier interrupted run may have left, since a stale MainMenu table would
    // change the problem count.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it.
    std::ofstream(folder / "locales.json")
        << R"([{"code": "en", "name": "English"}, {"code": 7}, {"code": "de", "name": "Deutsch"}])";
    std::ofstream(folder / "Errors.json") << R"({"en": {"ok": "OK"}, "de": {"ok": "Gut"}})";
    std::ofstream(folder / "Game.json") << R"({"en": {"broken")";

    StringDatabase database;
    const auto problems = database.Load(folder, {"Errors", "Game", "MainMenu"});
    EXPECT_EQ(problems.size(), 3u); // a locale without a text code, Game unparsable, MainMenu missing
    ASSERT_EQ(database.AvailableLocales().size(), 2u);
    EXPECT_EQ(database.SelectedLocale()->code, "en");
    EXPECT_EQ(*database.FindTable("Errors", "de")->Find("ok"), "Gut");
    // A table that failed to parse is null, not an empty table.
    EXPECT_EQ(database.FindTable("Game", "en"), nullptr);

    int changes = 0;
    auto subscription = database.SubscribeSelectedLocaleChanged([&] { ++changes; });
    EXPECT_FALSE(database.SelectLocale("fr"));
    EXPECT_FALSE(database.SelectLocale("DE")); // codes are matched exactly here; callers lower-case
    EXPECT_TRUE(database.SelectLocale("de"));
    // Selecting the current locale again succeeds but notifies nobody, so two calls give one
    // change.
    EXPECT_TRUE(database.SelectLocale("de"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(database.SelectedLocale()->name, "Deutsch");
    subscription.Reset();
    EXPECT_TRUE(database.SelectLocale("en"));
    EXPECT_EQ(changes, 1);
    fs::remove_all(folder);
}

} // namespace
} // namespace platform::localization

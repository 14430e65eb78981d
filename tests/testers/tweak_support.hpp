/*
 * Looks up a console option by its category and label, then calls its press or set callback,
 * reporting a missing entry or callback as a test failure. A separate helper builds a meta data
 * service from the source tree's assets and a default-constructed config service.
 */
#pragma once
// What the testers' tests share: the bundled meta data, and a press of a panel entry by category and label as the
// console's options page offers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/config/config_asset_loader.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "testers/tweak_options.hpp"

namespace bh_test {

inline std::shared_ptr<session::GameMetaDataService> BundledMetaData()
{
    const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    return std::make_shared<session::GameMetaDataService>(
        std::make_shared<session::BrimholtConfigService>(),
        std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store)));
}

inline platform::console::ConsoleOption EntryOf(testers::TweakOptions& options, const std::string& category,
                                                const std::string& label)
{
    // The first match wins, so a later entry with the same category and label is unreachable here.
    // The result is a copy.
    for (auto& entry : options.Entries()) {
        if (entry.Category == category && entry.Label == label) {
            return entry;
        }
    }
    // ASSERT macros need a void function, so this records a non-fatal failure and still returns a
    // value-initialised option.
    ADD_FAILURE() << "no entry " << category << " / " << label;
    return {};
}

inline void Press(testers::TweakOptions& options, const std::string& category, const std::string& label)
{
    const auto entry = EntryOf(options, category, label);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(entry.Press) << category << " / " << label << " is not a button";
    entry.Press();
}

inline void SetValue(testers::TweakOptions& options, const std::string& category, const std::string& label,
                     std::int32_t value)
{
    const auto entry = EntryOf(options, category, label);
    ASSERT_TRUE(entry.Set) << category << " / " << label << " is not a value";
    // The value is passed on without a range check here.
    entry.Set(value);
}

} // namespace bh_test

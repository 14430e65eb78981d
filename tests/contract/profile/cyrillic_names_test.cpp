// Member names spelt with a Cyrillic capital Es (U+0421) for a Latin C travel exactly so; the Latin twin of such a
// key is another member and fills nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "contract/codec/json.hpp"
#include "contract/codec/text_form.hpp"
#include "contract/meta/meta_config_records.hpp"
#include "contract/profile/profile_records.hpp"
#include "contract/rest/player_requests.hpp"
#include "contract/rest/player_responses.hpp"

namespace contract {
namespace {

const Guid kColour = Guid::Parse("5b77c111-4215-4ce9-bd24-e2853ad78df1");

struct CyrillicCase
{
    std::string record;
    std::string cyrillicKey;                                 // as the back end spells it
    std::function<std::string()> writeWithColour;            // the record with kColour set
    std::function<Guid(const std::string& json)> readColour; // the colour member after reading json
};

// Names the case in test listings instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const CyrillicCase& c, std::ostream* os)
{
    *os << c.record;
}

template <class T, class Member> CyrillicCase Case(Member T::*member, std::string key)
{
    return CyrillicCase{std::string(T::bh_name()), std::move(key),
                        [member] {
                            T record{};
                            record.*member = kColour;
                            return write_json(record);
                        },
                        [member](const std::string& json) { return read_json<T>(json).*member; }};
}

std::string Latin(std::string key)
{
    const auto at = key.find("\u0421");
    // Erased and inserted: g++ 12 at -O3 reports a replace by a literal as an overlapping copy, a false alarm.
    key.erase(at, 2);
    return key.insert(at, 1, 'C');
}

class CyrillicMember : public ::testing::TestWithParam<CyrillicCase>
{
};

TEST_P(CyrillicMember, IsWrittenWithTheCyrillicLetter)
{
    const auto json = nlohmann::json::parse(GetParam().writeWithColour());
    ASSERT_TRUE(json.contains(GetParam().cyrillicKey)) << json.dump();
    EXPECT_EQ(json.at(GetParam().cyrillicKey), kColour.ToString());
    EXPECT_FALSE(json.contains(Latin(GetParam().cyrillicKey)));
}

TEST_P(CyrillicMember, OnlyTheCyrillicKeyFillsIt)
{
    const std::string value = "\"" + kColour.ToString() + "\"";
    EXPECT_EQ(GetParam().readColour("{\"" + GetParam().cyrillicKey + "\":" + value + "}"), kColour);
    EXPECT_EQ(GetParam().readColour("{\"" + Latin(GetParam().cyrillicKey) + "\":" + value + "}"), Guid{});

    // ASCII case still folds around the Cyrillic letter.
    std::string lower = GetParam().cyrillicKey;
    for (char& c : lower) {
        c = fold_ascii(c);
    }
    EXPECT_EQ(GetParam().readColour("{\"" + lower + "\":" + value + "}"), kColour);
}

INSTANTIATE_TEST_SUITE_P(
    Members, CyrillicMember,
    ::testing::Values(Case(&PlayerLoginProfileDto::PreferredColorCodeConfigId, "Preferred\u0421olorCodeConfigId"),
                      Case(&PlayerProfileDto::PreferredColorCodeConfigId, "Preferred\u0421olorCodeConfigId"),
                      Case(&UpdatePlayerColorRequest::ColorCodeConfigId, "\u0421olorCodeConfigId"),
                      Case(&UpdatePlayerColorResponse::ColorCodeConfigId, "\u0421olorCodeConfigId")),
    [](const auto& param_info) { return param_info.param.record; });

TEST(CyrillicTypeNames, ShowInTheTextFormWhileTheirMembersStayLatin)
{
    RankingTierConfigDto tier; // the Latin alias names the same type
    tier.RankingTierType = RankingTierType::Gold;
    tier.Divisions.emplace_back().Number = 2;
    EXPECT_EQ(to_text(tier), "RankingTier\u0421onfigDto { Id = 00000000-0000-0000-0000-000000000000, "
                             "RankingTierType = Gold, Divisions = [Division\u0421onfigDto { Id = "
                             "00000000-0000-0000-0000-000000000000, Number = 2, PointThresholds = 0, Reward = "
                             "MetaResourceBundleConfigDto { Id = 00000000-0000-0000-0000-000000000000, "
                             "MetaResources = [] } }] }");
    const std::string json = write_json(tier);
    EXPECT_EQ(json.find("\u0421"), std::string::npos) << json;
}

} // namespace
} // namespace contract

// The identifier's text form: exactly the hyphenated 36 characters, printed lower-case.
#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

#include "contract/value/guid.hpp"

namespace contract {
namespace {

// Parses, prints and generates identifiers, and checks that upper-case input is accepted but never
// printed back.
TEST(Guid, TextRoundTripsInLowerCase)
{
    const Guid id = Guid::Parse("0A1b2C3d-4E5f-6789-AbCd-EF0123456789");
    EXPECT_EQ(id.ToString(), "0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    EXPECT_EQ(id.bytes()[0], 0x0a); // held in text order
    EXPECT_EQ(Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid{}.IsEmpty());
}

TEST(Guid, OnlyTheHyphenatedFormParses)
{
    // The strings fail on missing hyphens, braces, length, a shifted hyphen, a letter beyond f, a
    // plus sign for a hyphen and a hyphen for a digit.
    for (const char* bad : {"", "0a1b2c3d4e5f6789abcdef0123456789", "{0a1b2c3d-4e5f-6789-abcd-ef0123456789}",
                            "0a1b2c3d-4e5f-6789-abcd-ef012345678", "0a1b2c3d-4e5f-6789-abcd-ef01234567890",
                            "0a1b2c3d4-e5f-6789-abcd-ef0123456789", "0a1b2c3d-4e5f-6789-abcd-ef012345678g",
                            "0a1b2c3d-4e5f-6789-abcd+ef0123456789", "0a1b2c3d-4e5f-6789--bcd-ef0123456789"}) {
        EXPECT_EQ(Guid::TryParse(bad), std::nullopt) << bad;
    }
    // Parse throws where TryParse returns nullopt.
    EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
}

TEST(Guid, RandomIdsAreVersionFourAndDistinct)
{
    // The fixed seed makes each run produce the same ids.
    std::mt19937 generator(1);
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid id = Guid::Random(generator);
        // Index 14 is the first digit of the third group, which holds the version.
        EXPECT_EQ(id.ToString()[14], '4');
        EXPECT_TRUE(seen.insert(id).second);
    }
}

} // namespace
} // namespace contract

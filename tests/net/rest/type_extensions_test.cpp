// Tolerant value conversion: what converts, what falls back to the default, and what an enumeration refuses.
#include <gtest/gtest.h>

#include "net/rest/type_extensions.hpp"

namespace {

using contract::Json;
using net::rest::TypeExtensions::To;

enum class Shade : std::int32_t {
    Light = 0,
    Dark = 1,
};

TEST(TypeExtensions, ConvertsOrFallsBackToTheDefault)
{
    EXPECT_EQ(To<int>(Json("12")), 12);
    EXPECT_EQ(To<int>(Json("x"), 5), 5);
    EXPECT_EQ(To<int>(Json(), 7), 7);
    EXPECT_EQ(To<std::string>(Json(7)), "7");
    EXPECT_EQ(To<std::string>(Json("text")), "text");
    EXPECT_EQ(To<int>(Json(2.5)), 2); // half-way to the even neighbour
    EXPECT_EQ(To<int>(Json(3.5)), 4);
    EXPECT_EQ(To<std::uint8_t>(Json(300), 9), 9);
    EXPECT_EQ(To<unsigned>(Json(-1), 9u), 9u);
    EXPECT_EQ(To<double>(Json("1.5")), 1.5);
    EXPECT_EQ(To<bool>(Json("TRUE")), true);
    EXPECT_EQ(To<bool>(Json(0), true), false);
}

TEST(TypeExtensions, EnumerationsTakeIntegersAndRefuseOtherValues)
{
    EXPECT_EQ(To<Shade>(Json(1)), Shade::Dark);
    EXPECT_EQ(To<Shade>(Json("1")), Shade::Dark);
    EXPECT_EQ(To<Shade>(Json(), Shade::Dark), Shade::Dark);
    EXPECT_THROW(To<Shade>(Json("Dark")), std::invalid_argument);
}

} // namespace

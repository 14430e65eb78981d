#pragma once
// Compares JSON texts as values, so member order does not matter.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

namespace contract::testing {

inline ::testing::AssertionResult SameJson(const std::string& actual, const std::string& expected)
{
    const auto a = nlohmann::json::parse(actual);
    const auto e = nlohmann::json::parse(expected);
    if (a == e) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\n  actual:   " << a.dump() << "\n  expected: " << e.dump();
}

} // namespace contract::testing

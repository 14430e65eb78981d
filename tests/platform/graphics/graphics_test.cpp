/*
 * Checks colour gradients and material properties by value. Gradients are sampled at chosen points
 * in both modes, and properties are looked up through an optional block that takes precedence over
 * the material.
 */
#include "platform/draw/material.hpp"
#include "platform/graphics/color_gradient.hpp"

#include <gtest/gtest.h>

namespace platform::graphics {
namespace {

void ExpectColor(Color actual, Color expected, const std::string& what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST(ColorGradient, BlendsBetweenKeysClampsAtTheEndsAndHoldsInFixedMode)
{
    // Keys given out of order on purpose.
    ColorGradient g({{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}}, {{1, 0}, {0, 1}});
    struct Case
    {
        float t;
        Color expected;
    };
    // Colour and alpha keys blend separately. At 0.25 the colour is halfway from red at 0 to green
    // at 0.5, giving (0.5, 0.5, 0), while alpha is a quarter of the way from 1 to 0, giving 0.75.
    // Points outside 0 to 1 take the end keys.
    const Case blend[] = {
        {-1, {1, 0, 0, 1}},
        {0, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0.5f, 0, 0.75f}},
        {0.5f, {0, 1, 0, 0.5f}},
        {0.75f, {0, 0.5f, 0.5f, 0.25f}},
        {2, {0, 0, 1, 0}},
    };
    for (const auto& c : blend) {
        ExpectColor(g.Evaluate(c.t), c.expected, "blend at " + std::to_string(c.t));
    }
    g.SetMode(ColorGradient::Mode::Fixed);
    // At 0.25 the next colour key is green at 0.5 and the next alpha key is 0 at 1, so alpha jumps
    // to 0 with no blending.
    ExpectColor(g.Evaluate(0.25f), {0, 1, 0, 0}, "fixed: the next key's value");
    ExpectColor(ColorGradient{}.Evaluate(0.3f), {1, 1, 1, 1}, "no keys");
}

TEST(Materials, PropertyBlocksOverrideTheMaterialAndCopiesAreIndependent)
{
    Material dissolve("Dissolve");
    dissolve.Properties().SetFloat("_DissolveAmount", 0);
    dissolve.Properties().SetTexture("_MainTex", {"dice/face.png"});
    auto copy = dissolve.Copy();
    copy->Properties().SetTexture("_MainTex", {"dice/other.png"});
    EXPECT_EQ(dissolve.Properties().GetTexture("_MainTex")->address, "dice/face.png");

    MaterialPropertyBlock block;
    // The empty block has no say yet, so the lookup falls through to the material's 0.
    EXPECT_EQ(MaterialPropertyBlock::Resolve<float>(dissolve, &block, "_DissolveAmount"), 0.0f);
    block.SetFloat("_DissolveAmount", 0.4f);
    EXPECT_EQ(MaterialPropertyBlock::Resolve<float>(dissolve, &block, "_DissolveAmount"), 0.4f);
    EXPECT_EQ(*dissolve.Properties().GetFloat("_DissolveAmount"), 0.0f) << "the material itself is unchanged";
    EXPECT_FALSE(MaterialPropertyBlock::Resolve<Color>(dissolve, &block, "_DissolveAmount"))
        << "a property of another type is not this kind of value";
    // The block pointer may be null, and a property found nowhere gives an empty result instead of
    // a default colour.
    EXPECT_FALSE(MaterialPropertyBlock::Resolve<Color>(dissolve, nullptr, "_ShadowColor"));
}

} // namespace
} // namespace platform::graphics

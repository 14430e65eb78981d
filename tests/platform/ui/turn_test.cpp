#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::ui {
namespace {

// A 12 x 100 piece whose pivot is the middle of its start (bottom) edge, standing at (500, 500) on screen.
struct TurnedPiece
{
    Canvas canvas;
    Node& piece = canvas.Root().CreateChild("road");
    explicit TurnedPiece(float degrees)
    {
        canvas.SetScreenSize({1920, 1080});
        piece.SetAnchors({0, 1}, {0, 1});
        piece.EditTransform().pivot = {0.5f, 0};
        piece.SetAnchoredPosition({500, -500});
        piece.SetSize({12, 100});
        piece.SetRotation(degrees);
        piece.AddComponent<Image>(Color{1, 0, 0, 1});
        canvas.Layout();
    }
};

TEST(Turn, HitTestsInTheTurnedRectangle)
{
    struct Case
    {
        float degrees;
        Vec2 point;
        bool hit;
    };
    const Case cases[] = {
        {0, {500, 450}, true},                            // up the length axis
        {0, {550, 495}, false},                           // right of the start: outside the narrow piece
        {-90, {550, 500}, true},                          // turned clockwise: the length runs right
        {-90, {500, 450}, false}, {90, {450, 500}, true}, // counter-clockwise: the length runs left
        {90, {550, 500}, false},  {180, {500, 550}, true},
    };
    for (const auto& c : cases) {
        TurnedPiece p(c.degrees);
        EXPECT_EQ(p.canvas.Raycast(c.point) == &p.piece, c.hit) << c.degrees << " at " << c.point.x << "," << c.point.y;
    }
}

TEST(Turn, DrawsTheTurnedPictureAsAQuadAboutThePivot)
{
    TurnedPiece p(-90);
    render::DrawList list;
    p.canvas.Draw(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].kind, render::DrawKind::Geometry);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : list.Vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_NEAR(minX, 500, 1e-3f);
    EXPECT_NEAR(maxX, 600, 1e-3f);
    EXPECT_NEAR(minY, 494, 1e-3f);
    EXPECT_NEAR(maxY, 506, 1e-3f);
}

} // namespace
} // namespace platform::ui

/*
 * Tests the debug drawing calls through the batches and texts they record, so no device is needed.
 * Each shape is turned into vertices under the current context, which a limited stack can save and
 * restore. The tests check vertex counts, drawing modes and positions, as well as the encodings
 * and detail steps used along the way.
 */
#include "Utils/DebugDraw.h"
#include "Shared/Exceptions.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

using Engine::Color;
using Engine::Vector3;
using Ostrel::DebugDraw;
using Ostrel::Matrix4x4;

class DebugDrawTest : public TestSupport::GlobalsFixture
{
protected:
    // Call this only after something was drawn: the size check does not stop the test, and front()
    // on an empty list is undefined.
    static const DebugDraw::Batch& OnlyBatch()
    {
        EXPECT_EQ(DebugDraw::RecordedBatches().size(), 1u);
        return DebugDraw::RecordedBatches().front();
    }
};

TEST_F(DebugDrawTest, TheEighteenthPushWithoutAPopFails)
{
    // Seventeen pushes fit, with durations 0 to 16, so the last accepted context has duration 16.
    for (int32_t i = 0; i < 17; ++i)
        DebugDraw::PushContext(true, false, false, float(i));
    try
    {
        DebugDraw::PushContext(true, false, false, 99.0f);
        FAIL() << "expected a failure";
    }
    catch (const Ostrel::Shared::InvalidOperationException& error)
    {
        EXPECT_STREQ(error.what(), "Too many contexts in stack!");
    }
    EXPECT_EQ(DebugDraw::Duration(), 16.0f); // the refused push changed nothing
}

TEST_F(DebugDrawTest, PopRestoresTheSavedContextAndIgnoresAnEmptyStack)
{
    // With nothing saved, a pop leaves the current context as it is.
    DebugDraw::PopContext();
    EXPECT_FALSE(DebugDraw::ForGame());
    DebugDraw::SetDepthTest(true);
    DebugDraw::PushContext(true, true, false, 2.5f);
    EXPECT_TRUE(DebugDraw::ForGame());
    EXPECT_EQ(DebugDraw::Duration(), 2.5f);
    DebugDraw::Line(Color::Red(), {0, 0, 0}, {1, 0, 0});
    DebugDraw::PopContext();
    EXPECT_FALSE(DebugDraw::ForGame());
    EXPECT_TRUE(DebugDraw::DepthTest());
    // The line was drawn before the pop, so its batch still holds 2.5 although the current context
    // has changed since.
    EXPECT_EQ(OnlyBatch().Context.Duration, 2.5f); // a batch keeps the context it began in
}

TEST_F(DebugDrawTest, DetailDependsOnTheRadius)
{
    // A full turn has 12 steps for radii below 0.1, 24 below 0.5 and 36 from there on; each limit
    // belongs to the finer level.
    EXPECT_EQ(DebugDraw::GetDetailSteps(0.05f), 12);
    EXPECT_EQ(DebugDraw::GetDetailSteps(0.1f), 24);
    EXPECT_EQ(DebugDraw::GetDetailSteps(0.49f), 24);
    EXPECT_EQ(DebugDraw::GetDetailSteps(0.5f), 36);
    EXPECT_EQ(DebugDraw::SetDetails(1.0f), 36);
    // SetDetails fills the sine and cosine values that GetCos and GetSin read by step index. With
    // 36 steps for a full turn, index 9 is 90 degrees.
    EXPECT_NEAR(DebugDraw::GetCos(9), 0.0f, 1e-6f); // a quarter turn
    const float pi = std::numbers::pi_v<float>;
    // Half a turn needs half of the 36 steps, and index 0 lies at the start angle, here 0.3.
    EXPECT_EQ(DebugDraw::SetDetails(1.0f, 0.3f, pi), 18);
    EXPECT_NEAR(DebugDraw::GetSin(0), std::sin(0.3f), 1e-6f);
    EXPECT_EQ(DebugDraw::SetDetails(1.0f, 0.0f, 10.0f * pi), 36); // the range is limited to a full turn
    EXPECT_EQ(DebugDraw::SetDetails(1.0f, 0.0f, -1.0f), 0);
    // 0.1 radians of a 12-step circle is about 0.19 steps; rounding up keeps very short arcs from
    // vanishing.
    EXPECT_EQ(DebugDraw::SetDetails(0.05f, 0.0f, 0.1f), 1); // rounded up
}

TEST_F(DebugDrawTest, ColourAndDescriptorEncodings)
{
    const Color colour{1.0f, 0.5f, 0.0f, 0.25f};
    // Channels are stored as whole bytes, so a round trip loses precision: 0.25 * 255 = 63.75
    // comes back as 63 / 255.
    const Color decoded = DebugDraw::DecodeColor(DebugDraw::EncodeColor(colour));
    EXPECT_EQ(decoded.r, 1.0f);
    EXPECT_FLOAT_EQ(decoded.g, 127.0f / 255.0f); // 127.5 truncated
    EXPECT_EQ(decoded.b, 0.0f);
    EXPECT_FLOAT_EQ(decoded.a, 63.0f / 255.0f);
    const int32_t desc = DebugDraw::EncodeDesc(200, DebugDraw::MODE_QUADS, DebugDraw::FLAG_DEPTH_TEST);
    // The count sits in the lowest bits, the mode starts at bit 8 and the flags at bit 16. The
    // count 200 stays below 256 and so does not touch the mode.
    EXPECT_EQ(desc, 200 | 7 << 8 | 1 << 16);
    EXPECT_EQ(DebugDraw::DecodeCount(desc), 200);
    EXPECT_EQ(DebugDraw::DecodeMode(desc), DebugDraw::MODE_QUADS);
    EXPECT_EQ(DebugDraw::DecodeFlags(desc), DebugDraw::FLAG_DEPTH_TEST);
}

TEST_F(DebugDrawTest, BoxOutlinesAndFaces)
{
    DebugDraw::BoxMinMax(Color::Green(), {0, 0, 0}, {2, 2, 2});
    const auto& outline = OnlyBatch();
    EXPECT_EQ(outline.Mode, DebugDraw::MODE_LINES);
    EXPECT_EQ(outline.Vertices.size(), 24u); // 12 edges
    for (const Vector3& v : outline.Vertices)
        for (const float c : {v.x, v.y, v.z})
            EXPECT_TRUE(c == 0.0f || c == 2.0f);

    // Clears the outline so that OnlyBatch sees just the next box. The outline reference must not
    // be used after this.
    DebugDraw::Reset();
    DebugDraw::Box(Color::Green(), {2, 2, 2}, Vector3(1, 1, 1), true);
    EXPECT_EQ(OnlyBatch().Mode, DebugDraw::MODE_QUADS);
    // Six faces of four corners and twelve edges of two points both make 24, so only the mode
    // tells the solid box from the outline.
    EXPECT_EQ(OnlyBatch().Vertices.size(), 24u); // 6 faces
}

TEST_F(DebugDrawTest, DegenerateAxesAreSkipped)
{
    DebugDraw::Cylinder(Color::Red(), 1.0f, {1, 1, 1}, {1, 1, 1});
    // The two ends differ by about 0.0000001, so near-equal points count as degenerate too, not
    // just identical ones.
    DebugDraw::Cone(Color::Red(), 1.0f, 0.5f, {1, 1, 1}, {1, 1, 1.0000001f});
    DebugDraw::Capsule(Color::Red(), 1.0f, {0, 0, 0}, {0, 0, 0});
    DebugDraw::LineOriented(Color::Red(), {0, 0, 0}, {0.0005f, 0, 0});
    EXPECT_TRUE(DebugDraw::RecordedBatches().empty());
}

TEST_F(DebugDrawTest, ACylinderHasTwoRingsOnItsEndsAndFourSides)
{
    DebugDraw::Cylinder(Color::Blue(), 1.0f, {0, 0, 0}, {0, 3, 0});
    const auto& batch = OnlyBatch();
    // Each ring has 36 segments, and four lines join the rings. Every segment stores both its
    // ends: 76 * 2 = 152 vertices.
    EXPECT_EQ(batch.Vertices.size(), (36u + 36u + 4u) * 2u);
    for (const Vector3& v : batch.Vertices)
    {
        // The axis runs along y, so the distance from it is measured in x and z and must equal the
        // radius.
        EXPECT_NEAR(std::hypot(v.x, v.z), 1.0f, 1e-5f);
        EXPECT_TRUE(std::fabs(v.y) < 1e-5f || std::fabs(v.y - 3.0f) < 1e-5f);
    }
}

TEST_F(DebugDrawTest, AnArcEndsWhereItsLengthSays)
{
    const float pi = std::numbers::pi_v<float>;
    DebugDraw::CircleSegment(Color::White(), 2.0f, {0, 0, 0}, {0, 0, 1}, 0.0f, 0.5f * pi);
    const auto& batch = OnlyBatch();
    EXPECT_EQ(batch.Mode, DebugDraw::MODE_LINE_STRIP);
    // A strip shares the points between segments, so it has one vertex more than it has segments.
    ASSERT_EQ(batch.Vertices.size(), 10u); // 9 segments for a quarter of 36
    const Vector3 first = batch.Vertices.front(), last = batch.Vertices.back();
    EXPECT_NEAR(Vector3::Dot(first, last), 0.0f, 1e-4f); // a quarter turn apart
    for (const Vector3& v : batch.Vertices)
    {
        EXPECT_NEAR(v.Magnitude(), 2.0f, 1e-5f);
        EXPECT_NEAR(v.z, 0.0f, 1e-6f);
    }
}

TEST_F(DebugDrawTest, LinesPairPointsAndStripsLoop)
{
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    DebugDraw::Lines(Color::Red(), points);
    DebugDraw::LinesStrip(Color::Red(), points, true);
    const auto& batches = DebugDraw::RecordedBatches();
    ASSERT_EQ(batches.size(), 2u);
    // Lines takes the points two by two, and the third point, having no partner, is dropped.
    EXPECT_EQ(batches[0].Vertices, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
    // The closed strip repeats its first point at the end.
    EXPECT_EQ(batches[1].Vertices, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}));
}

TEST_F(DebugDrawTest, LongBatchesAreSplitAndStripsContinue)
{
    std::vector<Vector3> strip;
    for (int32_t i = 0; i < 1000; ++i)
        strip.push_back({float(i), 0, 0});
    DebugDraw::LinesStrip(Color::Red(), strip, false);
    const auto& batches = DebugDraw::RecordedBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Vertices.size(), size_t(DebugDraw::MAX_BATCH_VERTICES));
    // The second batch starts with the last vertex of the first; without this repeat the line
    // would have a gap at the split. It therefore holds 1000 - 768 + 1 = 233 vertices.
    EXPECT_EQ(batches[1].Vertices.front(), batches[0].Vertices.back());
    EXPECT_EQ(batches[1].Vertices.size(), 1000u - 768u + 1u);
}

TEST_F(DebugDrawTest, MatrixShapesAreTransformed)
{
    // The matrix moves by 10 along x and doubles each axis, so a diamond of radius 1 reaches up to
    // y = 2.
    const Matrix4x4 matrix = Ostrel::Matrix4x4Utils::Create({10, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    DebugDraw::Diamond(Color::Red(), 1.0f, matrix);
    const auto& batch = OnlyBatch();
    EXPECT_EQ(batch.Vertices.size(), 24u);
    float top = 0.0f;
    for (const Vector3& v : batch.Vertices)
        top = std::max(top, v.y);
    EXPECT_EQ(top, 2.0f);
    // The first vertex has local x 0.8, which becomes 10 + 2 * 0.8 = 11.6.
    EXPECT_EQ(batch.Vertices[0], Vector3(11.6f, 0, 0));
}

TEST_F(DebugDrawTest, TextIsRecordedWithItsContext)
{
    DebugDraw::SetForGame(true);
    // Texts go to a list of their own, with each line kept separate and the context copied as it
    // was at the call.
    DebugDraw::Text(Color::White(), {"Dock 1", "idle"}, {1, 2, 3});
    ASSERT_EQ(DebugDraw::RecordedTexts().size(), 1u);
    const auto& text = DebugDraw::RecordedTexts()[0];
    EXPECT_EQ(text.Lines, (std::vector<std::string>{"Dock 1", "idle"}));
    EXPECT_TRUE(text.Context.ForGame);
    EXPECT_TRUE(text.InWorld);
}

} // namespace

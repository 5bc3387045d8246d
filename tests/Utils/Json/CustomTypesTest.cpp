// The engine's value types as small objects of floats, written by the library's exporters and read
// back member by member.
#include "Utils/Json/CustomTypes.h"

#include "Shared/Json/Mapper.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Shared::Json::CustomTypes;
using Ostrel::Shared::Json::Mapper;
namespace Json = Ostrel::Shared::Json;

// Holds one field of each engine value type. The order in which DescribeType names them is the
// member order in the JSON text compared below.
struct Shapes
{
    Engine::Color Colour;
    Engine::Rect Area;
    Engine::Vector2 Point;
    Engine::Vector3 Position;

    static void DescribeType(Json::TypeBuilder<Shapes>& t)
    {
        t.Field("Colour", &Shapes::Colour).Field("Area", &Shapes::Area).Field("Point", &Shapes::Point);
        t.Field("Position", &Shapes::Position);
    }
};

using CustomTypesTest = TestSupport::GlobalsFixture;

TEST_F(CustomTypesTest, EngineValueTypesAreObjectsOfFloatsAndReadBack)
{
    CustomTypes::Register();
    Shapes shapes;
    // All the numbers used here are exact in binary, so both the text and the values read back can
    // be compared without a tolerance.
    shapes.Colour = {1.0f, 0.5f, 0.0f, 1.0f};
    shapes.Area = {1.0f, 2.0f, 3.5f, 4.0f};
    shapes.Point = {-1.0f, 0.25f};
    shapes.Position = {1.0f, 2.0f, 3.0f};
    const std::string json = Mapper::ToJson(shapes);
    EXPECT_EQ(
        json,
        R"({"Colour":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"Area":{"x":1.0,"y":2.0,"width":3.5,"height":4.0},)"
        R"("Point":{"x":-1.0,"y":0.25},"Position":{"x":1.0,"y":2.0,"z":3.0}})");
    const Shapes read = Mapper::ToObject<Shapes>(json);
    EXPECT_EQ(read.Colour, shapes.Colour);
    EXPECT_EQ(read.Area, shapes.Area);
    EXPECT_EQ(read.Point, shapes.Point);
    EXPECT_EQ(read.Position, shapes.Position);
    // A member missing from the JSON keeps its default, so x stays 0, and the integer 2 is
    // accepted for a float.
    EXPECT_EQ(Mapper::ToObject<Shapes>(R"({"Point":{"y":2}})").Point, Engine::Vector2(0.0f, 2.0f));
}

TEST_F(CustomTypesTest, EngineValueTypesRefuseNull)
{
    // This test only reads, and the type descriptions are enough for that; the writing test calls
    // Register instead.
    CustomTypes::DescribeTypes();
    try
    {
        Mapper::ToObject<Shapes>(R"({"Colour":null})");
        // Reached only if null was accepted. FAIL returns from the test without throwing, so the
        // handler below does not see it.
        FAIL();
    }
    catch (const Json::Exception& e)
    {
        EXPECT_STREQ(e.what(), "Can't assign null to Engine.Color");
    }
}

} // namespace

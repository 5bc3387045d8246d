#pragma once

#include "Shared/Json/Writer.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

namespace Ostrel::Shared::Json
{

// The JSON forms of the engine's small value types (objects of float members) and the type
// descriptions of the value types this library knows: the engine's colour, rectangle and vectors,
// HashString and SettingsID.
class CustomTypes
{
public:
    // Registers the four exporters below. Nothing calls it at start-up: the game's registrations
    // cover the same types, and for these types whichever runs first wins.
    static void Register();

    // Describes the engine's colour ("r", "g", "b", "a"), rectangle ("x", "y", "width", "height")
    // and vectors ("x", "y", "z") as value records of float fields, so that their objects read
    // back member by member; HashString as a value type that reads a JSON null as the value without
    // a text (so that default records load again), and SettingsID as a reference whose JSON null
    // is the absent id. Describing twice changes nothing.
    static void DescribeTypes();

    // {"r":1.0,"g":0.5,"b":0.0,"a":1.0}
    static void WriteColor(const Engine::Color& value, Writer& writer);
    // {"x":..,"y":..,"width":..,"height":..}, x and y the minimum corner.
    static void WriteRect(const Engine::Rect& value, Writer& writer);
    static void WriteVector2(const Engine::Vector2& value, Writer& writer);
    static void WriteVector3(const Engine::Vector3& value, Writer& writer);
};

} // namespace Ostrel::Shared::Json

#pragma once

#include "Shared/HashString.h"
#include "Shared/Json/CustomTypes.h"
#include "Shared/Json/Writer.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/LargeNumber.h"

#include <string_view>

namespace Ostrel
{

// The game's compact JSON forms: the engine's colour, rectangle and vectors as small objects of
// floats, HashString and SettingsID as their texts (null for a HashString without a text and an
// absent id), LargeNumber as its "mantissa: ..., exponent: ..." text.
class JsonCustomSerialization
{
public:
    // Makes the registrations once; a second call does nothing.
    static void Register();
    // Forgets that Register ran, so that the next call registers again (between tests).
    static void Reset() { m_Initialized = false; }

    static void WriteColor(const Engine::Color& value, Shared::Json::Writer& writer)
    {
        Shared::Json::CustomTypes::WriteColor(value, writer);
    }
    static void WriteRect(const Engine::Rect& value, Shared::Json::Writer& writer)
    {
        Shared::Json::CustomTypes::WriteRect(value, writer);
    }
    static void WriteVector2(const Engine::Vector2& value, Shared::Json::Writer& writer)
    {
        Shared::Json::CustomTypes::WriteVector2(value, writer);
    }
    static void WriteVector3(const Engine::Vector3& value, Shared::Json::Writer& writer)
    {
        Shared::Json::CustomTypes::WriteVector3(value, writer);
    }
    static void WriteHashString(const Shared::HashString& value, Shared::Json::Writer& writer);
    static void WriteSettingsID(const Shared::SettingsID& value, Shared::Json::Writer& writer);
    static void WriteLargeNumber(const LargeNumber& value, Shared::Json::Writer& writer);

    static Shared::HashString ReadHashString(std::string_view text);
    static Shared::SettingsID ReadSettingsID(std::string_view text);
    static LargeNumber ReadLargeNumber(std::string_view text);

private:
    static bool m_Initialized;
};

// The one start-up registration of the game's JSON types, run once before the first scene loads
// and by the tests: the descriptions of the engine and library value types and of LargeNumber,
// JsonCustomSerialization's conversions, ItemInstanceID's, and the key conversion of SettingsID.
// Running it again changes nothing.
void RegisterJsonTypes();

} // namespace Ostrel

#pragma once

#include "Shared/HashString.h"
#include "Shared/Json/Writer.h"
#include "Shared/SettingsID.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Utils/Json/CustomTypes.h"

#include <string_view>

namespace Ostrel
{

// The game's compact JSON forms: the engine's colour, rectangle and vectors as small objects of
// floats, HashString and SettingsID as their texts (null for a HashString without a text and an
// absent id), LargeNumber as its "mantissa: ..., exponent: ..." text. The engine's vectors of
// whole numbers have no form: writing one fails with NotSupportedException, which ends the whole
// ToJson call.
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
    // Throw NotSupportedException("Vector2Int is not supported for settings"), and likewise for
    // Vector3Int.
    static void WriteVector2Int(const Engine::Vector2Int& value, Shared::Json::Writer& writer);
    static void WriteVector3Int(const Engine::Vector3Int& value, Shared::Json::Writer& writer);
    static void WriteHashString(const Shared::HashString& value, Shared::Json::Writer& writer);
    static void WriteSettingsID(const Shared::SettingsID& value, Shared::Json::Writer& writer);
    static void WriteLargeNumber(const LargeNumber& value, Shared::Json::Writer& writer);

    static Shared::HashString ReadHashString(std::string_view text);
    static Shared::SettingsID ReadSettingsID(std::string_view text);
    static LargeNumber ReadLargeNumber(std::string_view text);

private:
    static bool m_Initialized;
};

// The one start-up registration of the game's JSON types, run once before the first scene loads and
// before any JSON is read or written (the game binary and every test program that links the
// economy run it first thing): the descriptions of the engine and library value types and of
// LargeNumber, JsonCustomSerialization's conversions, ItemInstanceID's and the statistics values',
// the key conversion of SettingsID, and the settings kinds with the value types they hold
// (SettingsTypes). Running it again changes nothing.
void RegisterJsonTypes();

} // namespace Ostrel

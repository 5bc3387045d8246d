#pragma once

#include "engine/Core/Device.h"

#include <cstdint>
#include <string_view>

namespace Ostrel::Shared
{

// The languages the game has texts for. The value 9 has no language.
enum class GameLanguage : int32_t
{
    English = 0,
    Czech = 1,
    German = 2,
    Russian = 3,
    Spanish = 4,
    Korean = 5,
    Japanese = 6,
    Italian = 7,
    French = 8,
    Portuguese = 10,
    Chinese = 11,
};

// Three-letter abbreviations of the languages (they end the names of the text resources) and the
// choice of a language from the device's system language.
class GameLanguageUtils
{
public:
    // "eng", "cze", "ger" ...; a value without a language logs "Unknown language: {0}" and gives "".
    static std::string_view GetAbbreviation(GameLanguage language);
    // The same without the error line: "" for a value without a language.
    static std::string_view FindAbbreviation(GameLanguage language);
    // The language for the device's system language; English for every language without texts.
    static GameLanguage GetLanguage(Engine::SystemLanguage sysLanguage);
};

} // namespace Ostrel::Shared

/*
 * Maps game languages to three-letter abbreviations and device languages to game languages. Both
 * mappings are plain switches without state, and the returned views point to string literals, so
 * they stay valid for the whole run.
 */
#include "Utils/GameLanguage.h"

#include "Shared/Log.h"

#include <string>

namespace Ostrel::Shared
{

std::string_view GameLanguageUtils::GetAbbreviation(GameLanguage language)
{
    // The lookup itself stays silent, so callers that only want to test a value, as
    // GameOptions::Load does, can use FindAbbreviation without writing an error.
    const std::string_view abbreviation = FindAbbreviation(language);
    if (abbreviation.empty())
        Log::ErrorAlways("Unknown language: " + std::to_string(static_cast<int32_t>(language)));
    return abbreviation;
}

std::string_view GameLanguageUtils::FindAbbreviation(GameLanguage language)
{
    // An enum variable can hold a number without an enumerator, such as 9 cast from a file; it
    // matches no case and reaches the return after the switch. A new language needs a case here
    // and, to be chosen from the device, one in GetLanguage.
    switch (language)
    {
    case GameLanguage::English:
        return "eng";
    case GameLanguage::Czech:
        return "cze";
    case GameLanguage::German:
        return "ger";
    case GameLanguage::Russian:
        return "rus";
    case GameLanguage::Spanish:
        return "spa";
    case GameLanguage::Korean:
        return "kor";
    case GameLanguage::Japanese:
        return "jpn";
    case GameLanguage::Italian:
        return "ita";
    case GameLanguage::French:
        return "fre";
    case GameLanguage::Portuguese:
        return "por";
    case GameLanguage::Chinese:
        return "chi";
    }
    return "";
}

GameLanguage GameLanguageUtils::GetLanguage(Engine::SystemLanguage sysLanguage)
{
    using Engine::SystemLanguage;
    switch (sysLanguage)
    {
    // The game has a single Chinese, so the general, simplified and traditional settings share it.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
        return GameLanguage::Chinese;
    case SystemLanguage::Czech:
        return GameLanguage::Czech;
    case SystemLanguage::French:
        return GameLanguage::French;
    case SystemLanguage::German:
        return GameLanguage::German;
    case SystemLanguage::Italian:
        return GameLanguage::Italian;
    case SystemLanguage::Japanese:
        return GameLanguage::Japanese;
    case SystemLanguage::Korean:
        return GameLanguage::Korean;
    case SystemLanguage::Portuguese:
        return GameLanguage::Portuguese;
    case SystemLanguage::Russian:
        return GameLanguage::Russian;
    case SystemLanguage::Spanish:
        return GameLanguage::Spanish;
    default:
        return GameLanguage::English;
    }
}

} // namespace Ostrel::Shared

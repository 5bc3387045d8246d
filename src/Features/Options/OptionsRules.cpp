/*
 * Holds the option rules that need no GUI: text ids, the mapping between languages and names, the
 * nickname bounds and the version string. The functions keep no state, and the lookups read
 * constant tables.
 */
#include "Features/Options/OptionsRules.h"

#include "Shared/StringExtension.h"

#include <array>
#include <utility>

namespace Ostrel::Game
{
namespace
{
using Shared::GameLanguage;

// One table serves both directions, so a name given by NameOf leads back to its language through
// LanguageOfName.
constexpr std::array<std::pair<std::string_view, GameLanguage>, 11> NAMES{{
    {"English", GameLanguage::English},
    {"Czech", GameLanguage::Czech},
    {"German", GameLanguage::German},
    {"Russian", GameLanguage::Russian},
    {"Spanish", GameLanguage::Spanish},
    {"Korean", GameLanguage::Korean},
    {"Japanese", GameLanguage::Japanese},
    {"Italian", GameLanguage::Italian},
    {"French", GameLanguage::French},
    {"Portuguese", GameLanguage::Portuguese},
    {"Chinese", GameLanguage::Chinese},
}};

constexpr std::array<GameLanguage, 2> SHIPPED{GameLanguage::English, GameLanguage::German};
} // namespace

int32_t OptionsRules::LanguageTextId(GameLanguage language)
{
    // Relies on the name texts following the enum's numeric order: the language with value 3 uses
    // the base id plus 3.
    return LANGUAGE_NAME_TEXT_ID + static_cast<int32_t>(language);
}

int32_t OptionsRules::SwitchTextId(bool on)
{
    return on ? SWITCH_ON_TEXT_ID : SWITCH_OFF_TEXT_ID;
}

// The match is exact, including case: "German" is found, "german" gives nullopt.
std::optional<GameLanguage> OptionsRules::LanguageOfName(std::string_view name)
{
    for (const auto& [text, language] : NAMES)
    {
        if (text == name)
            return language;
    }
    return std::nullopt;
}

std::string_view OptionsRules::NameOf(GameLanguage language)
{
    for (const auto& [text, value] : NAMES)
    {
        if (value == language)
            return text;
    }
    return {};
}

std::span<const GameLanguage> OptionsRules::ShippedLanguages()
{
    return SHIPPED;
}

bool OptionsRules::NicknameFits(std::string_view nickname, int32_t minLength, int32_t maxLength)
{
    const int32_t length = Shared::StringExtension::SafeLength(nickname);
    // Both bounds are inclusive: with 3 and 12, lengths 3 and 12 fit and 13 does not.
    return length >= minLength && length <= maxLength;
}

std::string OptionsRules::VersionText(std::string_view format, const Shared::VersionInfo& version,
                                      int32_t revision)
{
    const std::string number = std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
                               std::to_string(version.Patch) + "." + std::to_string(revision);
    return Shared::StringExtension::FastFormat(format, number);
}

} // namespace Ostrel::Game

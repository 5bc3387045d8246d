#pragma once

#include "Shared/VersionInfo.h"
#include "Utils/GameLanguage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// The rules of the option popups as plain functions: the texts they show, the inverted switches,
// the language toggles' names and the nickname's length check.
class OptionsRules
{
public:
    static constexpr int32_t LANGUAGE_NAME_TEXT_ID = 10019001;
    static constexpr int32_t SWITCH_ON_TEXT_ID = 20400301;
    static constexpr int32_t SWITCH_OFF_TEXT_ID = 20400302;
    static constexpr int32_t VERSION_TEXT_ID = 1000;
    static constexpr int32_t USER_ID_TEXT_ID = 1001;

    // The language's own name: 10019001 + the language's number.
    static int32_t LanguageTextId(Shared::GameLanguage language);
    // The state text of a switch: 20400301 when on, 20400302 when off.
    static int32_t SwitchTextId(bool on);
    // A switch's toggle shows on exactly while its option is off.
    static bool ToggleShowsOn(bool option) { return !option; }
    static bool OptionOfToggle(bool toggleOn) { return !toggleOn; }

    // The language named name ("English", "German", ...), or none.
    static std::optional<Shared::GameLanguage> LanguageOfName(std::string_view name);
    static std::string_view NameOf(Shared::GameLanguage language);
    // The languages whose text tables ship with the game, in toggle order.
    static std::span<const Shared::GameLanguage> ShippedLanguages();

    // A nickname can be confirmed when its length in UTF-16 code units is from minLength to
    // maxLength, both included.
    static bool NicknameFits(std::string_view nickname, int32_t minLength, int32_t maxLength);

    // "{0}" of the version text filled with "major.minor.patch.revision".
    static std::string VersionText(std::string_view format, const Shared::VersionInfo& version,
                                   int32_t revision);
};

} // namespace Ostrel::Game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

// Languages the device can report; the order is fixed (values are stored and compared).
enum class SystemLanguage : int32_t
{
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

const char* ToString(SystemLanguage language);

// Facts about the machine. Values are read once and cached; tests may set them.
class Device
{
public:
    // A GUID made on first use and kept in the preferences under "Engine.DeviceUniqueIdentifier",
    // so it stays the same across runs.
    static std::string UniqueIdentifier();
    // The machine's model (from the firmware tables; "Desktop" when unknown).
    static std::string Model();
    static void SetModel(std::string model);
    // The machine's host name.
    static std::string Name();
    // From the locale (LC_ALL, LC_MESSAGES, LANG); English for the "C" locale or none.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    // e.g. "Linux 6.1.0-13-amd64 (Debian GNU/Linux 12 (bookworm))".
    static std::string OperatingSystem();
    static std::string ProcessorType();
    static int32_t ProcessorCount();
    // Main memory in MB (0 when unknown).
    static int32_t SystemMemorySize();

    // The language of a locale name such as "de_DE.UTF-8", "pt_BR", "zh_TW" or "C".
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // Forgets the cached and set values (between tests).
    static void Reset();
};

} // namespace Engine

/*
 * Answers questions about the machine from environment variables, system calls and text files
 * under /proc, /sys and /etc. Each query has a fallback, so a missing source gives a plain default
 * and not an error. Only the model and the language are held in memory, in one shared state that
 * the setters overwrite and Reset empties. The device id is kept in the preferences instead, and
 * the other facts are read again on each call.
 */
#include "engine/Core/Device.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Prefs.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Engine
{

namespace
{
constexpr const char* kDeviceIdKey = "Engine.DeviceUniqueIdentifier";

// An empty optional means not read yet, which keeps it apart from a value that was read or set.
struct DeviceState
{
    std::optional<std::string> model;
    std::optional<SystemLanguage> language;
};

DeviceState& State()
{
    static DeviceState state;
    return state;
}

std::string Trim(std::string text)
{
    const size_t begin = text.find_first_not_of(" \t\r\n");
    const size_t end = text.find_last_not_of(" \t\r\n");
    // A text of blanks only has no first character to keep and gives an empty string.
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The value of the first line "key<blanks>: value" or "key=value" of a text file.
std::string FileField(const char* file, std::string_view key, char separator)
{
    const std::optional<std::string> text = AtomicFile::ReadAll(file);
    if (!text)
        return {};
    size_t start = 0;
    while (start < text->size())
    {
        // The last line may have no line break; find then returns npos and the text's size takes
        // its place, which also ends the loop after this line.
        const size_t end = std::min(text->find('\n', start), text->size());
        const std::string line = text->substr(start, end - start);
        // Only the first separator splits the line, so later ones stay in the value.
        // PRETTY_NAME="A=B" gives the key PRETTY_NAME and, without its quotes, the value A=B.
        const size_t at = line.find(separator);
        if (at != std::string::npos && Trim(line.substr(0, at)) == key)
        {
            std::string value = Trim(line.substr(at + 1));
            // The size test keeps a single quote character from counting as both the opening and
            // the closing one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
        start = end + 1;
    }
    return {};
}

// A version 4 GUID from the system's entropy (not the seeded game source: ids must differ
// between machines).
std::string NewDeviceGuid()
{
    std::random_device entropy;
    std::array<uint8_t, 16> bytes{};
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(entropy() & 0xFFu);
    // The high four bits become the version, 4: 0xAB turns into 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0Fu) | 0x40u);
    // The top two bits become 10, the standard variant: 0x12 turns into 0x92 and 0xFF into 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3Fu) | 0x80u);
    std::string text;
    // Two digits and the terminating zero.
    char hex[3];
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        std::snprintf(hex, sizeof(hex), "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

struct LanguageCode
{
    const char* code;
    SystemLanguage language;
};

// Searched from the top with a lower-case code. Several codes may share one language, as "he" and
// "iw" do. Chinese has no entry because its region decides the result, which LanguageFromLocale
// settles before the search.
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the enum's value, so the order must match SystemLanguage entry for entry.
constexpr const char* kLanguageNames[] = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// An unset variable and an empty one look the same to the caller.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}
} // namespace

const char* ToString(SystemLanguage language)
{
    // A negative value turns into a huge index and so falls to "Unknown" as well.
    const auto index = static_cast<size_t>(language);
    return index < std::size(kLanguageNames) ? kLanguageNames[index] : "Unknown";
}

// "pt_BR.UTF-8" is cut to "pt_BR", then split into the code "pt" and the region "BR", and the
// table gives Portuguese. Only Chinese looks at the region.
SystemLanguage Device::LanguageFromLocale(std::string_view locale)
{
    const size_t end = locale.find_first_of(".@");
    locale = locale.substr(0, end);
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return SystemLanguage::English;
    const size_t separator = locale.find_first_of("_-");
    std::string code(locale.substr(0, separator));
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view region =
        separator == std::string_view::npos ? std::string_view() : locale.substr(separator + 1);
    if (code == "zh")
    {
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
            return SystemLanguage::ChineseTraditional;
        if (region == "CN" || region == "SG" || region == "Hans")
            return SystemLanguage::ChineseSimplified;
        // A bare "zh", or a region not listed above, leaves the script open.
        return SystemLanguage::Chinese;
    }
    for (const LanguageCode& entry : kLanguages)
    {
        if (code == entry.code)
            return entry.language;
    }
    return SystemLanguage::Unknown;
}

std::string Device::UniqueIdentifier()
{
    std::string id = Prefs::GetString(kDeviceIdKey);
    if (id.empty())
    {
        id = NewDeviceGuid();
        Prefs::SetString(kDeviceIdKey, id);
        // Saved at once, so the next run finds the same id even if this one ends abruptly.
        Prefs::Save();
    }
    return id;
}

std::string Device::Model()
{
    DeviceState& state = State();
    if (!state.model)
    {
        const std::optional<std::string> product =
            AtomicFile::ReadAll("/sys/devices/virtual/dmi/id/product_name");
        const std::string model = product ? Trim(*product) : std::string();
        // A file that is missing, unreadable or blank leads to the same default, which is cached
        // like a real name.
        state.model = model.empty() ? "Desktop" : model;
    }
    return *state.model;
}

void Device::SetModel(std::string model)
{
    State().model = std::move(model);
}

std::string Device::Name()
{
    // The buffer starts zeroed and the call is given one byte less, so the name stays terminated
    // even when it is cut short.
    char host[256] = {};
    if (gethostname(host, sizeof(host) - 1) != 0 || host[0] == '\0')
        return "localhost";
    return host;
}

SystemLanguage Device::Language()
{
    DeviceState& state = State();
    if (!state.language)
    {
        std::string locale;
        // The first variable that is not empty wins. With none set the locale stays empty, which
        // counts as English.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        {
            locale = Env(variable);
            if (!locale.empty())
                break;
        }
        state.language = LanguageFromLocale(locale);
    }
    return *state.language;
}

void Device::SetLanguage(SystemLanguage language)
{
    State().language = language;
}

std::string Device::OperatingSystem()
{
    utsname names{};
    std::string text = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    const std::string distribution = FileField("/etc/os-release", "PRETTY_NAME", '=');
    return distribution.empty() ? text : text + " (" + distribution + ")";
}

std::string Device::ProcessorType()
{
    // The file repeats this line for each processor; the first one is taken. Where there is no
    // such line, the machine's architecture stands in.
    const std::string model = FileField("/proc/cpuinfo", "model name", ':');
    if (!model.empty())
        return model;
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

int32_t Device::ProcessorCount()
{
    const unsigned count = std::thread::hardware_concurrency();
    // The standard library returns 0 when it cannot tell the count.
    return count == 0 ? 1 : static_cast<int32_t>(count);
}

int32_t Device::SystemMemorySize()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Widened before the multiplication, since long may have 32 bits: 4194304 pages of 4096 bytes
    // are 17179869184 bytes, or 16384 MB.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
}

void Device::Reset()
{
    // The device id is not touched, as it lives in the preferences.
    State() = DeviceState();
}

} // namespace Engine

/*
 * Keeps typed key-value preferences in memory and stores them as one checksummed text file. Each
 * access goes through Locked, which takes the store's mutex and reads the file on first use; Reset
 * and FilePath are the exceptions. Setters and deletes change only the map and mark it dirty, and
 * nothing reaches the disk until Save. A file that fails a check in Parse is rejected as a whole,
 * set aside as a copy, and the store starts empty.
 */
#include "engine/Core/Prefs.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

namespace Engine
{

namespace fs = std::filesystem;

namespace
{
constexpr const char* kFileName = "Prefs.txt";
constexpr const char* kHeader = "MarigoldPrefs 1";
constexpr const char* kChecksumTag = "checksum ";

using Value = std::variant<int32_t, float, std::string>;

// FNV-1a, 64 bits: detects a truncated or altered file.
uint64_t Checksum(std::string_view text)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text)
    {
        // The cast matters where char is signed: a byte such as 0xC3 would otherwise be
        // sign-extended and flip the upper bits too. The multiplication wraps at 64 bits, as the
        // hash intends.
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value)
{
    char buffer[17] = {};
    const auto result = std::to_chars(buffer, buffer + 16, value, 16);
    // Padded to 16 digits, so 255 gives 00000000000000ff. Parse compares the text exactly and
    // relies on the fixed width.
    return std::string(16 - static_cast<size_t>(result.ptr - buffer), '0') + std::string(buffer, result.ptr);
}

std::string Escape(std::string_view text)
{
    // Tabs separate fields and newlines separate entries, so neither may appear raw in a key or
    // string. The backslash is escaped as well, so that Unescape can tell a real tab from a
    // backslash followed by t.
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            out += text[i];
            continue;
        }
        // A lone backslash at the end has nothing to stand for, so the text counts as malformed,
        // as does an unknown escape below.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i])
        {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x", an empty text and, for int32_t, 2147483648 are all
    // refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class T>
std::string FormatNumber(T value)
{
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value, so
    // floats survive a save and load unchanged.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string Serialise(const std::map<std::string, Value, std::less<>>& values)
{
    // The map is sorted by key, so equal contents give the same text. The checksum covers
    // everything before its own line, header and last newline included.
    std::string body = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values)
    {
        if (const auto* i = std::get_if<int32_t>(&value))
            body += "i\t" + Escape(key) + "\t" + FormatNumber(*i) + "\n";
        else if (const auto* f = std::get_if<float>(&value))
            body += "f\t" + Escape(key) + "\t" + FormatNumber(*f) + "\n";
        else
            body += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
    return body + kChecksumTag + Hex(Checksum(body)) + "\n";
}

std::optional<Value> ParseValue(char type, std::string_view text)
{
    switch (type)
    {
    case 'i':
        return ParseNumber<int32_t>(text);
    case 'f':
        return ParseNumber<float>(text);
    case 's':
    {
        auto value = Unescape(text);
        return value ? std::optional<Value>(std::move(*value)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// One "type TAB key TAB value" line into values; false when malformed.
bool ParseLine(std::string_view line, std::map<std::string, Value, std::less<>>& values)
{
    const size_t tab1 = line.find('\t');
    // When the first tab is missing, the second search is skipped, since npos + 1 would wrap to 0
    // and start again from the front.
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // The type must be exactly one character. In i TAB volume TAB 7 the tabs are at 1 and 8, so
    // the key is the 6 characters from 2 and the value starts at 9.
    if (tab1 != 1 || tab2 == std::string_view::npos)
        return false;
    auto key = Unescape(line.substr(2, tab2 - 2));
    auto value = ParseValue(line[0], line.substr(tab2 + 1));
    if (!key || !value || values.contains(*key))
        return false;
    values.emplace(std::move(*key), std::move(*value));
    return true;
}

// The store's values, or nullopt for a damaged text.
std::optional<std::map<std::string, Value, std::less<>>> Parse(std::string_view text)
{
    // Searched from the end, because a key or string value may contain the tag's text itself. The
    // real tag must also start a line.
    const size_t checksumAt = text.rfind(kChecksumTag);
    if (checksumAt == std::string_view::npos || (checksumAt > 0 && text[checksumAt - 1] != '\n'))
        return std::nullopt;
    const std::string_view body = text.substr(0, checksumAt);
    // The rest of the file must match exactly, so text after the checksum or a missing final
    // newline counts as damage too.
    if (text.substr(checksumAt) != std::string(kChecksumTag) + Hex(Checksum(body)) + "\n")
        return std::nullopt;
    std::map<std::string, Value, std::less<>> values;
    std::istringstream lines{std::string(body)};
    std::string line;
    if (!std::getline(lines, line) || line != kHeader)
        return std::nullopt;
    while (std::getline(lines, line))
    {
        if (!ParseLine(line, values))
            return std::nullopt;
    }
    return values;
}

struct Store
{
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    fs::path file;
    std::map<std::string, Value, std::less<>> values;

    void EnsureLoaded()
    {
        if (loaded)
            return;
        // Set before reading, so a damaged file is copied and logged once and not on every access.
        loaded = true;
        dirty = false;
        values.clear();
        // The path is fixed here, so a data folder changed later takes effect for loading and
        // saving only after Reset.
        file = Paths::PersistentDataPath() / kFileName;
        std::error_code error;
        if (!fs::exists(file, error))
            return;
        const std::optional<std::string> text = AtomicFile::ReadAll(file);
        // A file that exists but yields no text is treated like a damaged one.
        auto parsed = text ? Parse(*text) : std::nullopt;
        if (parsed)
        {
            values = std::move(*parsed);
            return;
        }
        const std::optional<fs::path> copy = AtomicFile::KeepDamagedCopy(file);
        Debug::LogError("Prefs: the preference file " + file.string() + " is damaged; starting empty" +
                        (copy ? " (damaged file kept as " + copy->string() + ")" : ""));
        dirty = true; // the next save replaces the damaged file
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) const
    {
        const auto it = values.find(key);
        if (it == values.end())
            return defaultValue;
        // Types aren't converted: a key stored with SetInt gives GetFloat its default.
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    }

    void Set(std::string_view key, Value value)
    {
        const auto it = values.find(key);
        // Writing the same value again leaves the store clean and spares a save. The comparison
        // includes the type, so replacing the int 1 with the float 1.0 counts as a change.
        if (it != values.end() && it->second == value)
            return;
        values.insert_or_assign(std::string(key), std::move(value));
        dirty = true;
    }
};

Store& TheStore()
{
    static Store store;
    return store;
}

// Runs action on the loaded store under its lock.
template <class Action>
auto Locked(Action action)
{
    Store& store = TheStore();
    // The mutex isn't recursive, so an action must work on the store it is given and not call
    // Prefs functions, which would lock again.
    std::lock_guard lock(store.mutex);
    store.EnsureLoaded();
    return action(store);
}
} // namespace

void Prefs::SetInt(std::string_view key, int32_t value)
{
    Locked([&](Store& store) { store.Set(key, value); });
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return Locked([&](Store& store) { return store.Get<int32_t>(key, defaultValue); });
}

void Prefs::SetFloat(std::string_view key, float value)
{
    Locked([&](Store& store) { store.Set(key, value); });
}

float Prefs::GetFloat(std::string_view key, float defaultValue)
{
    return Locked([&](Store& store) { return store.Get<float>(key, defaultValue); });
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    // Copied into a std::string because the store must own its text; the caller's view may end
    // with this call.
    Locked([&](Store& store) { store.Set(key, std::string(value)); });
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Locked([&](Store& store) { return store.Get<std::string>(key, std::string(defaultValue)); });
}

bool Prefs::HasKey(std::string_view key)
{
    return Locked([&](Store& store) { return store.values.find(key) != store.values.end(); });
}

void Prefs::DeleteKey(std::string_view key)
{
    Locked(
        [&](Store& store)
        {
            const auto it = store.values.find(key);
            // A missing key leaves dirty as it was, so the delete alone causes no write.
            if (it == store.values.end())
                return;
            store.values.erase(it);
            store.dirty = true;
        });
}

void Prefs::DeleteAll()
{
    Locked(
        [](Store& store)
        {
            // Keeps an earlier unsaved change marked even if the map is already empty. The next
            // Save then writes a file with just the header and checksum.
            store.dirty = store.dirty || !store.values.empty();
            store.values.clear();
        });
}

bool Prefs::Save()
{
    return Locked(
        [](Store& store)
        {
            // With nothing changed, the call succeeds without touching the disk.
            if (!store.dirty)
                return true;
            const std::string error = AtomicFile::Write(store.file, Serialise(store.values));
            if (!error.empty())
            {
                Debug::LogError("Prefs: cannot save " + store.file.string() + ": " + error);
                // dirty stays set, so a later Save tries again.
                return false;
            }
            store.dirty = false;
            return true;
        });
}

fs::path Prefs::FilePath()
{
    return Paths::PersistentDataPath() / kFileName;
}

void Prefs::Reset()
{
    // Doesn't go through Locked, which would load the file first. Unsaved changes are dropped, and
    // the next access reads the file afresh from the current data folder.
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.loaded = false;
    store.dirty = false;
    store.values.clear();
}

} // namespace Engine

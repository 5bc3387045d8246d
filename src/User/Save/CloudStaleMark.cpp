/*
 * Keeps at most one mark per device, as a single text preference, and reports none when that text
 * is malformed or belongs to another user. Mark consults the present mark before writing, and both
 * Mark and Clear flush the preferences at once, logging a failed write without telling the caller.
 */
#include "User/Save/CloudStaleMark.h"

#include "Shared/Log.h"
#include "engine/Core/Prefs.h"

#include <charconv>
#include <system_error>

namespace Ostrel::Game
{
namespace
{

// The preference's text: the counter in decimal, a line break, the user id.
std::optional<CloudStaleMark> Stored()
{
    if (!Engine::Prefs::HasKey(CloudStaleMark::PrefsKey))
        return std::nullopt;
    const std::string text = Engine::Prefs::GetString(CloudStaleMark::PrefsKey);
    const size_t split = text.find('\n');
    CloudStaleMark mark;
    const char* end = text.data() + (split == std::string::npos ? text.size() : split);
    const auto [last, error] = std::from_chars(text.data(), end, mark.Counter);
    // The whole first line must be a number and the id must not be empty: 12, a line break and abc
    // give counter 12 and id abc, while 12x stops at the x and is refused.
    if (split == std::string::npos || error != std::errc() || last != end || split + 1 >= text.size())
    {
        Shared::Log::ErrorAlways("CloudStaleMark: the stored mark is not readable; it is dropped");
        return std::nullopt;
    }
    mark.UserID = text.substr(split + 1);
    return mark;
}

} // namespace

std::optional<CloudStaleMark> CloudStaleMark::For(std::string_view userId)
{
    std::optional<CloudStaleMark> mark = Stored();
    if (!mark || userId.empty() || mark->UserID != userId)
        return std::nullopt;
    return mark;
}

void CloudStaleMark::Mark(std::string_view userId, uint64_t counter)
{
    if (userId.empty())
        return;
    // With 9 stored for this user, 7 or 9 changes nothing and 12 replaces it. Another user's mark
    // is not seen here and gets overwritten.
    if (const std::optional<CloudStaleMark> mark = For(userId); mark && mark->Counter >= counter)
        return;
    Engine::Prefs::SetString(PrefsKey, std::to_string(counter) + "\n" + std::string(userId));
    if (!Engine::Prefs::Save())
        Shared::Log::ErrorAlways("CloudStaleMark: the device preferences could not be written");
}

void CloudStaleMark::Clear()
{
    if (!Engine::Prefs::HasKey(PrefsKey))
        return;
    Engine::Prefs::DeleteKey(PrefsKey);
    if (!Engine::Prefs::Save())
        Shared::Log::ErrorAlways("CloudStaleMark: the device preferences could not be written");
}

} // namespace Ostrel::Game

/*
 * Holds a reason and a list of stored file names in memory, and copies them to and from one text
 * preference. Add changes just the object, so Remember must follow for the new names to outlast
 * the run.
 */
#include "User/Save/KeptCopies.h"

#include "Shared/Log.h"
#include "engine/Core/Prefs.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Ostrel::Game
{
namespace
{

// The preference's text: the reason on its first line, then one stored name a line (stored names
// hold no line breaks).
std::string Text(const std::string& reason, const std::vector<std::string>& names)
{
    std::string text = reason;
    // A line break inside the reason would make its remainder read back as a file name.
    std::replace(text.begin(), text.end(), '\n', ' ');
    for (const std::string& name : names)
        text += "\n" + name;
    return text;
}

} // namespace

KeptCopies::KeptCopies(std::string reason, std::vector<std::string> names)
    : m_Reason(std::move(reason)), m_Names(std::move(names))
{
}

std::optional<KeptCopies> KeptCopies::Remembered()
{
    if (!Engine::Prefs::HasKey(PrefsKey))
        return std::nullopt;
    const std::string text = Engine::Prefs::GetString(PrefsKey);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size())
    {
        // After the last break find gives npos, which min turns into the text's end; start then
        // passes the size and the loop stops. An empty text still yields one empty line, so
        // front() below is valid.
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string reason = lines.front();
    lines.erase(lines.begin());
    std::erase(lines, std::string());
    return KeptCopies(std::move(reason), std::move(lines));
}

bool KeptCopies::Remember() const
{
    // An exception while building or storing the text is logged and becomes false, so callers have
    // one failure path.
    try
    {
        Engine::Prefs::SetString(PrefsKey, Text(m_Reason, m_Names));
        if (Engine::Prefs::Save())
            return true;
        Shared::Log::ErrorAlways("KeptCopies: the device preferences could not be written");
    }
    catch (const std::exception& error)
    {
        Shared::Log::ErrorAlways(std::string("KeptCopies: ") + error.what());
    }
    return false;
}

void KeptCopies::Forget()
{
    if (!Engine::Prefs::HasKey(PrefsKey))
        return;
    Engine::Prefs::DeleteKey(PrefsKey);
    Engine::Prefs::Save();
}

bool KeptCopies::Holds(std::string_view storedName) const
{
    return std::find(m_Names.begin(), m_Names.end(), storedName) != m_Names.end();
}

void KeptCopies::Add(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
    {
        if (!Holds(name))
            m_Names.push_back(name);
    }
}

} // namespace Ostrel::Game

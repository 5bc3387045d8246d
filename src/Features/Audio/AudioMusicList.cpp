/*
 * Turns the JSON music list into a default path and region entries, with Load wrapping Parse so
 * that its callers get a list even on failure.
 */
#include "Features/Audio/AudioMusicList.h"

#include "Shared/Json/Document.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"

namespace Ostrel::Game
{

std::optional<MusicList> MusicList::Parse(std::string_view text, std::string& error)
{
    const auto entries = Shared::Json::Document::ParseFlatObject(text, error);
    if (!entries)
        return std::nullopt;
    MusicList list;
    // Entries keep the order they are read in, which matters because MusicManager::MusicOf takes
    // the first match.
    for (const auto& [key, value] : *entries)
    {
        if (key == DEFAULT_KEY)
            list.DefaultMusic = value;
        else
            list.Regions.push_back({Shared::SettingsID(key), value});
    }
    return list;
}

MusicList MusicList::Load(std::string_view resourcePath)
{
    const auto text = Engine::Resources::LoadText(resourcePath);
    // This reason stands when no text was loaded; otherwise Parse gets the string to fill.
    std::string error = "missing";
    if (text)
    {
        if (auto list = Parse(*text, error))
            return std::move(*list);
    }
    Engine::Debug::LogError("MusicList: " + std::string(resourcePath) + ": " + error);
    return {};
}

} // namespace Ostrel::Game

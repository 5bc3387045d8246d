#pragma once

#include "Shared/SettingsID.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

// The music of each region as data: a flat JSON object from a region's id (a town's port settings
// id, "World" for the world map) to the resource path of its clip, and "Default" for every region
// without an entry ("Audio/Music/Music" is the game's list).
struct MusicInfo
{
    Shared::SettingsID Region;
    std::string Music;
};

struct MusicList
{
    static constexpr std::string_view RESOURCE = "Audio/Music/Music";
    static constexpr std::string_view DEFAULT_KEY = "Default";

    std::string DefaultMusic;
    std::vector<MusicInfo> Regions;

    // The list of a JSON text; nullopt (with the reason in error) when it is no flat object.
    static std::optional<MusicList> Parse(std::string_view text, std::string& error);
    // The game's list, or an empty one (with an error line) when it is missing or malformed.
    static MusicList Load(std::string_view resourcePath = RESOURCE);
};

} // namespace Ostrel::Game

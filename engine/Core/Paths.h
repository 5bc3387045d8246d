#pragma once

#include <filesystem>

namespace Engine
{

// The game's folders on this machine.
//
// Persistent data folder (saves, preferences): the folder given with --data-dir, else the
// environment variable MARIGOLD_DATA_DIR, else $XDG_DATA_HOME/marigold, else
// ~/.local/share/marigold. Temporary cache folder: "Cache" inside an overridden data folder, else
// $XDG_CACHE_HOME/marigold, else ~/.cache/marigold. Both folders are created on first use (a
// failure is logged; the path is still returned). The test programs set MARIGOLD_DATA_DIR to a
// fresh temporary folder.
class Paths
{
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();

    // The --data-dir folder; an empty path removes the override.
    static void SetDataDirOverride(std::filesystem::path dir);

    // Forgets the override and the folders found (between tests).
    static void Reset();
};

} // namespace Engine

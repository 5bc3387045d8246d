#pragma once

#include <filesystem>
#include <string>

namespace Ostrel::Shared
{

// The game's folders on this machine. The app names the game's folder and the environment
// variable that may stand in for the data folder (SetGameFolder); "<game>" and "<VARIABLE>" below.
//
// Persistent data folder (saves, preferences): the folder given with --data-dir
// (SetDataDirOverride), else the environment variable <VARIABLE>, else $XDG_DATA_HOME/<game>,
// else ~/.local/share/<game>. Temporary cache folder: "Cache" inside an overridden data folder,
// else $XDG_CACHE_HOME/<game>, else ~/.cache/<game>. Both folders are created on first use (a
// failure is logged; the path is still returned). The test programs set the variable to a fresh
// temporary folder.
class Paths
{
public:
    // Until the app names them the folder is "game" and no variable is read. Both are kept across
    // Reset: the game does not change between tests.
    static void SetGameFolder(std::string folderName, std::string dataDirVariable);

    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path TemporaryCachePath();

    // The --data-dir folder; an empty path removes the override.
    static void SetDataDirOverride(std::filesystem::path dir);

    // Forgets the override and the folders found (between tests).
    static void Reset();
};

} // namespace Ostrel::Shared

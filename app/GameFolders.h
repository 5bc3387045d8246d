#pragma once

#include "Shared/Paths.h"

namespace App
{

// The game's folder and the environment variable that may stand in for its data folder. The test
// programs use the same, so they see the folders the game sees.
inline constexpr const char* GameFolder = "marigold";
inline constexpr const char* DataDirVariable = "MARIGOLD_DATA_DIR";

inline void ApplyGameFolders()
{
    Ostrel::Shared::Paths::SetGameFolder(GameFolder, DataDirVariable);
}

} // namespace App

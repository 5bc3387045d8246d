#pragma once

namespace Ostrel::Game
{

class GenericSettings;

// The generic settings for the economy's formulas and flags: the loaded record, or the code
// defaults while there are no settings (the game is quitting).
class GenericSettingsAccess
{
public:
    static const GenericSettings& Current();
};

} // namespace Ostrel::Game

#pragma once

namespace Ostrel::Game
{

// Makes every settings kind, and the value types their fields hold, known to the JSON mapper: the
// descriptions of the value types that have none of their own (currency, version numbers, the
// booster enumerations), the quest conditions and rewards, and every concrete kind by name so that
// the "$Type" of a collection asset's objects finds it. Part of the game's start-up registration
// (RegisterJsonTypes), which runs before any settings load. Runs once; later calls do nothing.
class SettingsTypes
{
public:
    static void Register();
};

} // namespace Ostrel::Game

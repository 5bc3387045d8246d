#pragma once

#include <functional>

// The sea-battle mini-game as a ship reaches it when it arrives at sea. The meta features install
// their scene instance while one exists; without one (the default) ships sail straight home.
class IShipBattle
{
public:
    virtual ~IShipBattle() = default;

    // Starts a battle for a ship; onBattleFinish is called when it ends. False when no battle was
    // started (onBattleFinish is then never called).
    virtual bool StartBattle(std::function<void()> onBattleFinish) = 0;
};

class ShipBattle
{
public:
    // The installed mini-game; null when none exists.
    static IShipBattle* Instance() { return s_Instance; }
    // The caller keeps the instance alive while installed; nullptr removes it.
    static void SetInstance(IShipBattle* instance) { s_Instance = instance; }

private:
    static inline IShipBattle* s_Instance = nullptr;
};

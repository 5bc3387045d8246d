#pragma once

#include "Utils/GamePart.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

class Town;

// Until the tutorial's steps bring their own objectives, the first town's first one: "Build your
// first dock". It stands in the status bar while the first town is shown and its first dock does
// not work yet (not built, or without its ship), and is finished once the dock works; a player
// whose first dock already works never sees it. Main thread only.
class FirstObjective final : public IGamePart
{
public:
    static constexpr int32_t BUILD_FIRST_DOCK_TEXT = 20400001;

    // Over the game's towns in map order (filled before TownsBuilt).
    explicit FirstObjective(const std::vector<Town*>& towns) : m_Towns(towns) {}

    // The first town is the first configured port's.
    void TownsBuilt() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    bool Done() const { return m_Done; }

private:
    const std::vector<Town*>& m_Towns;
    Town* m_FirstTown = nullptr;
    bool m_Shown = false;
    bool m_Done = false;
};

} // namespace Ostrel::Game

#pragma once

#include "Tutorial/TutorialServices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Ostrel::Game
{

class Town;

// Until the tutorial's steps bring their own objectives, the first town's first one: "Build your
// first dock". It stands in the status bar while the first town is shown and its first dock does
// not work yet (not built, or without its ship), and is finished once the dock works; a player
// whose first dock already works never sees it. Main thread only.
class FirstObjective final : public IGuiTutorialDirector
{
public:
    static constexpr int32_t BUILD_FIRST_DOCK_TEXT = 20400001;

    static std::unique_ptr<IGuiTutorialDirector> Make();

    // The first town is the first of the game's towns in map order.
    void TownsInitialized(const std::vector<Town*>& towns) override;
    void GameUpdate(float deltaTime) override;

    bool Done() const { return m_Done; }

private:
    Town* m_FirstTown = nullptr;
    bool m_Shown = false;
    bool m_Done = false;
};

} // namespace Ostrel::Game

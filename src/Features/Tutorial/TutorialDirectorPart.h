#pragma once

#include "Features/Tutorial/Overlay/TutorialOverlayLink.h"
#include "Features/Tutorial/TutorialClock.h"
#include "Features/Tutorial/TutorialDirector.h"
#include "Features/Tutorial/TutorialListeners.h"
#include "Features/Tutorial/TutorialSimTown.h"
#include "Utils/GamePart.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ostrel::Game
{

class Town;
class User;

// The tutorial director as a part of the game: made over the loaded player's world record once the
// towns are built, over the town of the first configured port, and stepped with the scaled frame
// time. The medals hear when the tutorial is finished; the overlay director hears every report while
// it exists.
class TutorialDirectorPart final : public IGamePart
{
public:
    TutorialDirectorPart(const std::unique_ptr<User>& player, GameUnlocks& unlocks,
                         const std::vector<Town*>& towns);
    ~TutorialDirectorPart() override;

    void TownsBuilt() override;
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;

    // Null before the towns are built or without a player.
    TutorialDirector* Director() const { return m_Director.get(); }

private:
    // Tells the player's medals.
    class MedalsHost final : public ITutorialHost
    {
    public:
        explicit MedalsHost(const std::unique_ptr<User>& player) : m_Player(player) {}
        void TutorialFinished() override;

    private:
        const std::unique_ptr<User>& m_Player;
    };

    // The town of the first configured port, or null.
    Town* FirstTown() const;

    const std::unique_ptr<User>& m_Player;
    GameUnlocks& m_Unlocks;
    const std::vector<Town*>& m_Towns;
    EngineTutorialClock m_Clock;
    TutorialOverlayLink m_Overlay;
    MedalsHost m_Host;
    std::optional<TutorialSimTown> m_FirstTown;
    std::unique_ptr<TutorialDirector> m_Director;
};

} // namespace Ostrel::Game

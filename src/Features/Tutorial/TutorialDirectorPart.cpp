/*
 * Builds the director once the towns exist, ties it to the player's world record and the first
 * configured port's town, and passes frames on to it. TownsBuilt has to find a world record first;
 * until then GameUpdate does nothing. The finished signal travels back through the host to the
 * player's medals.
 */
#include "Features/Tutorial/TutorialDirectorPart.h"

#include "Port/Town.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/GenericSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserMedals.h"
#include "User/Components/UserWorld.h"
#include "User/User.h"

namespace Ostrel::Game
{

void TutorialDirectorPart::MedalsHost::TutorialFinished()
{
    // The player is looked up at call time through the held reference, so one loaded after
    // construction is found; without a player or medals the signal is dropped.
    if (UserMedals* medals = m_Player ? m_Player->Get<UserMedals>() : nullptr)
        medals->OnTutorialFinished();
}

TutorialDirectorPart::TutorialDirectorPart(const std::unique_ptr<User>& player, GameUnlocks& unlocks,
                                           const std::vector<Town*>& towns)
    : m_Player(player), m_Unlocks(unlocks), m_Towns(towns), m_Host(player)
{
}

// Members are destroyed in reverse order of declaration, so the director goes first, while the
// town, host, overlay and clock it was given still exist.
TutorialDirectorPart::~TutorialDirectorPart() = default;

Town* TutorialDirectorPart::FirstTown() const
{
    const GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Generic || settings->Generic->PortsInGame.empty())
        return nullptr;
    for (Town* town : m_Towns)
    {
        if (town != nullptr && town->ID() == settings->Generic->PortsInGame.front())
            return town;
    }
    return nullptr;
}

void TutorialDirectorPart::TownsBuilt()
{
    UserWorld* world = m_Player ? m_Player->Get<UserWorld>() : nullptr;
    // A repeated call keeps the director already made, along with its progress.
    if (world == nullptr || m_Director)
        return;
    m_Director = std::make_unique<TutorialDirector>(world->Data(), m_Unlocks, GameServices::BlackBoard(),
                                                    m_Clock, &m_Overlay, &m_Host);
    Town* town = FirstTown();
    ::SimPort* port = town != nullptr ? town->TutorialData_Internal().SimPort : nullptr;
    if (port != nullptr)
        m_FirstTown.emplace(*port, m_Player->Get<UserData>());
    // When no town matches or its port is null, the director still exists but is handed null and
    // stays idle.
    m_Director->Initialize(m_FirstTown ? &*m_FirstTown : nullptr);
}

void TutorialDirectorPart::GameUpdate(float deltaTime, float /*unscaledDeltaTime*/)
{
    if (m_Director)
        m_Director->GameUpdate(deltaTime);
}

} // namespace Ostrel::Game

/*
 * Lets the league, medals, profile, tutorial, promotion and race features ask things of the
 * running game without knowing it. The hosts store no answers, at most a reference to the Game,
 * which must outlive them, so each call reads the current state. Most methods pass straight on to
 * the root, a feature's part or a global service; the few that work something out walk the towns
 * or look up a part or the map, and fall back to a neutral answer when it is absent.
 */
#include "Game/MetaHosts.h"

#include "Features/Medals/MedalsPart.h"
#include "Features/OfflineMoney/OfflineMoneyPart.h"
#include "Features/Options/OptionsPart.h"
#include "Game/Game.h"
#include "Plugins/Analytics/Analytics.h"
#include "Plugins/OnlineStatus/OnlineStatus.h"
#include "Port/Town.h"
#include "Port/WorldMap/WorldMap.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"

#include <utility>

namespace Ostrel::Game
{

Shared::DateTime RootLeaderboardHost::Now() const
{
    return CachedDateTime::Now();
}

bool RootLeaderboardHost::IsOnline() const
{
    return OnlineStatus::Value();
}

// The mean is taken over docks, not over towns, so a town with more docks weighs more: two docks
// at 1.0 in one town and one at 4.0 in another give 6.0 / 3 = 2.0.
float RootLeaderboardHost::AverageFameBoost() const
{
    float sum = 0.0f;
    int32_t docks = 0;
    for (const Town* town : m_Game.Towns())
    {
        if (!town->IsAvailable() || town->SimPort() == nullptr)
            continue;
        for (const std::unique_ptr<SimDock>& dock : town->SimPort()->Docks())
        {
            // The list can hold empty places; docks under rebuilding still count.
            if (dock == nullptr || !dock->IsActiveOrRebuilding())
                continue;
            sum += dock->FameBoost();
            ++docks;
        }
    }
    // With no dock counted the answer is 0, which also keeps the division from a zero count.
    return docks > 0 ? sum / float(docks) : 0.0f;
}

float RootLeaderboardHost::Range(float minInclusive, float maxInclusive)
{
    return Engine::Random::Range(minInclusive, maxInclusive);
}

// The argument types alone pick the overload: Range(0, 3) comes here, where 3 is the exclusive
// end, while Range(0.0f, 3.0f) takes the one whose end is inclusive.
int32_t RootLeaderboardHost::Range(int32_t minInclusive, int32_t maxExclusive)
{
    return Engine::Random::Range(minInclusive, maxExclusive);
}

void RootLeaderboardHost::LeagueStarted(int32_t league, double durationSeconds)
{
    Analytics::LeagueStarted(league, durationSeconds);
}

void RootLeaderboardHost::LeagueFinished(int32_t league, int32_t position, int64_t value)
{
    Analytics::LeagueFinished(league, position, value);
}

bool RootMedalsHost::ScreenOpen() const
{
    const GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && main->Top() != nullptr;
}

// Shared by the medals' and the offers' hosts. A game without a mini-games part counts as having
// none running.
bool MiniGameRunning(const Game& game)
{
    const IMiniGames* miniGames = game.Part<IMiniGames>();
    return miniGames != nullptr && miniGames->Running();
}

bool RootMedalsHost::MiniGameRunning() const
{
    // The full qualification is needed: inside the class the plain name finds this member, which
    // takes no argument and hides the free function.
    return ::Ostrel::Game::MiniGameRunning(m_Game);
}

int32_t RootMedalsHost::AvailableTowns() const
{
    int32_t available = 0;
    for (const Town* town : m_Game.Towns())
        available += town->IsAvailable() ? 1 : 0;
    return available;
}

LargeNumber RootMedalsHost::TotalProductionPerSec() const
{
    return m_Game.TotalProductionPerSec;
}

void RootMedalsHost::ShowAcquired(const IMedal& medal)
{
    MedalsPart::ShowAcquired(medal);
}

void RootProfileHost::BuildRibbons(Engine::Transform& grid, int32_t count)
{
    MedalsPart::BuildRibbons(grid, count);
}

void RootProfileHost::ShowRibbon(Engine::Transform& ribbon, const IMedal* medal)
{
    MedalsPart::ShowRibbon(ribbon, medal);
}

bool RootTutorialScreensHost::OpenOfflineMoneyTutorial()
{
    return OfflineMoneyPart::OpenTutorial();
}

bool RootProfileHost::OpenMedals(GuiGame& gui, const IMedal* scrollTo)
{
    return MedalsPart::OpenMedals(gui, scrollTo);
}

bool RootProfileHost::OpenOptions(GuiGame& gui)
{
    return OptionsPart::OpenOptions(gui);
}

bool RootProfileHost::OpenChangeName(GuiGame& gui, std::function<void()> closed)
{
    return OptionsPart::OpenChangeName(gui, std::move(closed));
}

bool RootPromotionHost::ShowPort(const Shared::SettingsID& town)
{
    return m_Game.ShowPort(town);
}

GameCamera* RootRaceHost::Camera() const
{
    return m_Game.Camera();
}

const std::vector<Town*>& RootRaceHost::Towns() const
{
    return m_Game.Towns();
}

Engine::Transform* RootRaceHost::MapRoot() const
{
    WorldMap* map = m_Game.WorldMap();
    // The picture is found by its object's name, so renaming "Map" in the world map's tree must be
    // matched here.
    return map != nullptr ? map->GetTransform().Find("Map") : nullptr;
}

} // namespace Ostrel::Game

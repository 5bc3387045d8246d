/*
 * Decides whether the world-map button carries a marker by polling the source at most once a
 * second. The steady marker is worked out afresh in each pass, while the one-time marker stays set
 * until the map is opened. Towns and features already announced are remembered, so each piece of
 * news raises the one-time marker once.
 */
#include "Features/Notifications/NotificationCheckerMap.h"

#include "Features/Notifications/NotificationMapSource.h"
#include "Simulation/Data/DataTown.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "engine/Core/Time.h"

#include <algorithm>

namespace SceneUI
{

namespace
{
// Gives nullptr while the settings or their port table are absent; CheckTowns then skips the town.
const PortSettings* SettingsOf(const Ostrel::Shared::SettingsID& town)
{
    const Ostrel::Game::GameSettings* settings = Ostrel::Game::GameSettings::Instance();
    return settings != nullptr && settings->Ports ? settings->Ports->Get(town) : nullptr;
}
} // namespace

NotificationCheckerMap::NotificationCheckerMap(const NotificationMapSource& source, Clock clock)
    : m_Source(source), m_Clock(clock ? std::move(clock) : [] { return Engine::Time::TimeSinceLevelLoad(); })
{
    // This snapshot is what later passes compare with, so only changes after construction count as
    // news.
    m_ExpeditionsUnlocked = source.ExpeditionUnlocked();
    m_RaceUnlocked = source.RaceUnlocked();
    if (const Ostrel::Game::DataWorld* world = source.World())
    {
        for (const auto& [id, town] : world->Towns)
        {
            if (town != nullptr && town->IsAvailable())
                m_UnlockedTowns.push_back(id);
        }
    }
}

bool NotificationCheckerMap::ShowMarker()
{
    CheckUpdate();
    return m_SteadyMarker || m_OneTimeMarker;
}

bool NotificationCheckerMap::Announced(const Ostrel::Shared::SettingsID& town) const
{
    return std::find(m_UnlockedTowns.begin(), m_UnlockedTowns.end(), town) != m_UnlockedTowns.end();
}

void NotificationCheckerMap::CheckUpdate()
{
    const float now = m_Clock();
    if (now < m_NextUpdate)
        return;
    m_SteadyMarker = false;
    m_NextUpdate = now + 1.0f;
    CheckTowns();
    if (!m_ExpeditionsUnlocked && m_Source.ExpeditionUnlocked())
    {
        m_OneTimeMarker = true;
        m_ExpeditionsUnlocked = true;
    }
    // The source is asked about expeditions only if no town has set the steady marker already.
    if (!m_SteadyMarker && m_Source.ExpeditionReady())
        m_SteadyMarker = true;
    // The race is judged by the star count here, not by RaceUnlocked, which is read only at
    // construction.
    if (!m_RaceUnlocked && m_Source.Stars() >= m_Source.RaceUnlockStars())
    {
        m_OneTimeMarker = true;
        m_RaceUnlocked = true;
    }
}

void NotificationCheckerMap::CheckTowns()
{
    const Ostrel::Game::DataWorld* world = m_Source.World();
    if (world == nullptr)
        return;
    const int32_t stars = m_Source.Stars();
    for (const auto& [id, town] : world->Towns)
    {
        const PortSettings* settings = town != nullptr && !town->IsAvailable() ? SettingsOf(id) : nullptr;
        if (settings == nullptr || stars < settings->UnlockStars)
            continue;
        // A town costing 1000 sets the steady marker only from 1050 on.
        const Ostrel::Game::Currency margin = settings->UnlockCost * LargeNumber(1.05);
        if (m_Source.HasEnough(margin))
        {
            m_SteadyMarker = true;
            // One affordable town settles the steady marker, so the remaining towns wait for a
            // later pass. This town is not recorded as announced, so it can still raise the
            // one-time marker if the money later drops below the margin.
            return;
        }
        if (!Announced(id))
        {
            m_OneTimeMarker = true;
            m_UnlockedTowns.push_back(id);
        }
    }
}

} // namespace SceneUI

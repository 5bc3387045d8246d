#pragma once

#include "Shared/SettingsID.h"

#include <functional>
#include <vector>

namespace SceneUI
{

class NotificationMapSource;

// Whether the HUD's world-map button carries a marker: steady while a locked town is reachable
// and affordable (with a 5 % margin) or an expedition waits, one-time (until the map is opened)
// for a town newly reachable but not affordable, for the expeditions and for the race when they
// open. News true at construction is not announced. Recomputed at most once a second.
class NotificationCheckerMap
{
public:
    using Clock = std::function<float()>;

    // The source must outlive the checker; the clock defaults to the level time.
    explicit NotificationCheckerMap(const NotificationMapSource& source, Clock clock = {});

    bool ShowMarker();
    void OnMapActivated() { m_OneTimeMarker = false; }

private:
    void CheckUpdate();
    void CheckTowns();
    bool Announced(const Ostrel::Shared::SettingsID& town) const;

    const NotificationMapSource& m_Source;
    Clock m_Clock;
    float m_NextUpdate = -1.0f;
    bool m_SteadyMarker = false;
    bool m_OneTimeMarker = false;
    bool m_ExpeditionsUnlocked = false;
    bool m_RaceUnlocked = false;
    std::vector<Ostrel::Shared::SettingsID> m_UnlockedTowns;
};

} // namespace SceneUI

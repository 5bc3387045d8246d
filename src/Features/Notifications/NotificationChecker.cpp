/*
 * Finds the captains and artifacts that would improve one unit and keeps them in lists between
 * recomputes. The queries that return an answer about the unit's next improvement go through
 * CheckUpdate, which rebuilds the lists only once the due time has come. Global refreshes work
 * through a counter shared by the checkers: each compares it with its own copy at its next query,
 * so a request costs nothing until then. The lists hold plain pointers that the checker does not
 * own.
 */
#include "Features/Notifications/NotificationChecker.h"

#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/IArtifactManager.h"
#include "Simulation/Services/ICaptainManager.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Units/SimUnit.h"
#include "Simulation/Units/UnitAssignment.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"

using Ostrel::Game::IArtifact;
using Ostrel::Game::IPortCaptain;

namespace SceneUI
{

namespace
{
// Counts the global refresh requests: a count, not a time, so that a clock starting again with a
// new main scene cannot leave every checker honouring an old request over and over.
uint64_t s_GlobalRefreshCount = 0;

// An artifact without settings suits no unit; otherwise its assignment must be All or the unit's
// own.
bool SuitsUnit(const IArtifact& artifact, const SimUnit& unit)
{
    const ArtifactSettings* settings = artifact.Settings();
    return settings != nullptr &&
           (settings->Assignment == AssignmentType::All || settings->Assignment == UnitAssignment(unit));
}
} // namespace

NotificationChecker::NotificationChecker(SimPort& port, SimUnit& unit, Clock clock, Draw draw)
    : m_Port(port), m_Unit(unit),
      m_Clock(clock ? std::move(clock) : [] { return Engine::Time::TimeSinceLevelLoad(); }),
      m_Draw(draw ? std::move(draw) : [] { return Engine::Random::Value(); }),
      m_LastUsedGlobalRefresh(s_GlobalRefreshCount)
{
    m_AllBetterCaptains.reserve(10);
    for (auto& list : m_AllBetterArtifacts)
        list.reserve(30);
}

void NotificationChecker::AskForGlobalRefresh()
{
    // Checkers test for a difference only, so several requests between two queries of a checker
    // count as one.
    ++s_GlobalRefreshCount;
}

void NotificationChecker::ResetGlobalRefresh()
{
    s_GlobalRefreshCount = 0;
}

bool NotificationChecker::AnyNotification()
{
    return BetterCaptainAvailable() != nullptr || BetterArtifactsAvailable();
}

IPortCaptain* NotificationChecker::BetterCaptainAvailable()
{
    CheckUpdate();
    return m_AllBetterCaptains.empty() ? nullptr : m_AllBetterCaptains.front();
}

bool NotificationChecker::BetterArtifactsAvailable()
{
    CheckUpdate();
    for (const auto& list : m_AllBetterArtifacts)
    {
        if (!list.empty())
            return true;
    }
    return false;
}

const std::vector<IArtifact*>* NotificationChecker::AllBetterArtifacts(int32_t slot)
{
    // The update runs before the range check, so even a call with a bad slot can trigger a
    // recompute. The returned pointer refers to the checker's own list, whose contents change with
    // a later recompute.
    CheckUpdate();
    if (slot < 0 || slot >= MAX_SLOTS)
        return nullptr;
    return &m_AllBetterArtifacts[size_t(slot)];
}

IArtifact* NotificationChecker::BetterArtifactAvailable(int32_t slot)
{
    const std::vector<IArtifact*>* list = AllBetterArtifacts(slot);
    return list == nullptr || list->empty() ? nullptr : list->front();
}

void NotificationChecker::CheckUpdate()
{
    const float now = m_Clock();
    if (m_LastUsedGlobalRefresh != s_GlobalRefreshCount)
    {
        m_LastUsedGlobalRefresh = s_GlobalRefreshCount;
        // A refresh only ever brings the recompute forward. At time 10 with the next one due at
        // 17, a draw of 0.4 moves it to 10.1; one already due by 10.25 stays as it is. The draw
        // keeps the checkers from all recomputing in the same frame.
        if (m_NextUpdate > now + 0.25f)
            m_NextUpdate = now + 0.25f * m_Draw();
    }
    if (m_NextUpdate > now)
        return;
    // At time 10 a draw of 0.4 gives 10 + 5 + 2 = 17.
    m_NextUpdate = now + UPDATE_INTERVAL + UPDATE_INTERVAL * m_Draw();
    Recompute();
}

void NotificationChecker::Recompute()
{
    m_AllBetterCaptains.clear();
    if (m_Unit.Level() < m_Unit.CaptainUnlockLevel())
        return;
    FindBetterCaptains();
    FindBetterArtifacts();
}

void NotificationChecker::FindBetterCaptains()
{
    const int32_t slots = m_Unit.ArtifactSlots();
    const Ostrel::Game::ICaptainManager& manager = m_Port.CaptainManager();
    if (const auto* owned = manager.AvailableCaptains(m_Unit))
    {
        for (IPortCaptain* captain : *owned)
        {
            if (captain->Slots() > slots && captain->UnlockLevel() <= m_Unit.Level())
                m_AllBetterCaptains.push_back(captain);
        }
    }
    // Captains to buy are looked at only when no owned one is better, so the list never mixes the
    // two kinds.
    if (!m_AllBetterCaptains.empty())
        return;
    if (const auto* toBuy = manager.CaptainsToBuy(m_Unit))
    {
        for (IPortCaptain* captain : *toBuy)
        {
            // A captain priced in hard currency is left out even if the player could pay for him.
            if (captain->Slots() > slots && captain->Price().Type() != Ostrel::Game::E_Currency::Hard &&
                m_Port.CanBuyCaptain(m_Unit, *captain))
                m_AllBetterCaptains.push_back(captain);
        }
    }
}

void NotificationChecker::FindBetterArtifacts()
{
    for (auto& list : m_AllBetterArtifacts)
        list.clear();
    // The lists were cleared first, so a unit without a captain ends up with no artifact
    // suggestions.
    if (m_Unit.Captain() == nullptr)
        return;
    const std::vector<IArtifact*>& inventory = m_Port.ArtifactManager().AvailableArtifacts();
    // The cap keeps the slot index inside the fixed array, whatever number of slots the unit
    // reports.
    const int32_t slots = std::min(m_Unit.ArtifactSlots(), MAX_SLOTS);
    for (int32_t slot = 0; slot < slots; ++slot)
    {
        const IArtifact* current = m_Unit.GetArtifact(slot);
        auto& list = m_AllBetterArtifacts[size_t(slot)];
        for (IArtifact* artifact : inventory)
        {
            if (!SuitsUnit(*artifact, m_Unit))
                continue;
            // A filled slot accepts only the same settings at a higher rank, such as rank 3 over
            // rank 2. An empty slot accepts any suitable artifact for which the unit finds no
            // slot, so one artifact can be listed for several empty slots.
            const bool better = current != nullptr ? artifact->Settings() == current->Settings() &&
                                                         artifact->Rank() > current->Rank()
                                                   : m_Unit.FindArtifactSlot(*artifact, true) < 0;
            if (better)
                list.push_back(artifact);
        }
    }
}

} // namespace SceneUI

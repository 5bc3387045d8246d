#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class SimPort;
class SimUnit;

namespace Ostrel::Game
{
class IArtifact;
class IPortCaptain;
} // namespace Ostrel::Game

namespace SceneUI
{

// Whether the player could improve one unit now: hire or assign a captain with more artifact
// slots, or put a better or a missing artifact into one of the captain's slots. The answers are
// recomputed at most every 5 to 10 s (spread at random) and kept in between, so they can be asked
// every frame; a global refresh brings every checker's next recompute within 0.25 s.
class NotificationChecker
{
public:
    static constexpr float UPDATE_INTERVAL = 5.0f;
    static constexpr int32_t MAX_SLOTS = 5;
    // Seconds since the main scene was loaded, and a uniform draw in [0, 1].
    using Clock = std::function<float()>;
    using Draw = std::function<float()>;

    // The clock and the draw default to the engine's level time and random source.
    NotificationChecker(SimPort& port, SimUnit& unit, Clock clock = {}, Draw draw = {});

    // Every checker recomputes within 0.25 s of this (after captains or artifacts changed).
    static void AskForGlobalRefresh();
    // Forgets the last global refresh (between tests and scenes).
    static void ResetGlobalRefresh();

    void ForceRefresh() { m_NextUpdate = -1.0f; }
    bool AnyNotification();
    Ostrel::Game::IPortCaptain* BetterCaptainAvailable();
    bool BetterArtifactsAvailable();
    const std::vector<Ostrel::Game::IPortCaptain*>& AllBetterCaptains() const { return m_AllBetterCaptains; }
    const std::vector<Ostrel::Game::IArtifact*>* AllBetterArtifacts(int32_t slot);
    Ostrel::Game::IArtifact* BetterArtifactAvailable(int32_t slot);

    SimUnit& Unit() const { return m_Unit; }

private:
    void CheckUpdate();
    void Recompute();
    void FindBetterCaptains();
    void FindBetterArtifacts();

    SimPort& m_Port;
    SimUnit& m_Unit;
    Clock m_Clock;
    Draw m_Draw;
    float m_NextUpdate = -1.0f;
    // The last global request this checker honoured (requests before it was made count as honoured:
    // a new checker recomputes at first use anyway).
    uint64_t m_LastUsedGlobalRefresh = 0;
    std::array<std::vector<Ostrel::Game::IArtifact*>, MAX_SLOTS> m_AllBetterArtifacts;
    std::vector<Ostrel::Game::IPortCaptain*> m_AllBetterCaptains;
};

} // namespace SceneUI

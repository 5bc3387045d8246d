#pragma once

#include "Features/Race/RaceContest.h"
#include "Features/Race/RaceEngine.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/ShipBuilder.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Ostrel::Game
{

// One of the five racers: its line, how far it sailed, its place and its engine; a computer racer
// also its chances of a boost in each contest and the time left until its roll.
struct RaceRacer
{
    void Start(int32_t line, float accelDuration);
    void Update(float dt);

    bool IsPlayer = false;
    bool InFinish = false;
    float Distance = 0.0f;
    int32_t Line = 0;
    int32_t Rank = 0;
    float Speed = 0.0f;
    RaceEngine Engine;
    float ContestTimer = RaceEngine::INFINITE;
    float LoBoostProbability = 0.0f;
    float HiBoostProbability = 0.0f;
};

// What the race's scene shows of the race's steps.
class IRaceRunView
{
public:
    virtual ~IRaceRunView() = default;
    // The racer's ship is drawn at that offset from the centre of the area (world units).
    virtual void Place(const RaceRacer& /*racer*/, float /*offset*/) {}
    // The racer crossed the finish in that place.
    virtual void Finished(const RaceRacer& /*racer*/) {}
    // The player's place changed.
    virtual void PlayerRank(int32_t /*rank*/) {}
    // A contest opened for the player; the run has laid its bar out.
    virtual void ContestOpened() {}
    // The player's contest ended.
    virtual void ContestClosed() {}
    // The racer got a boost (RaceContest::LOW or HIGH).
    virtual void Boosted(const RaceRacer& /*racer*/, int32_t /*boost*/) {}
};

// One race without its scene: the five racers (four computer ships and the player's on the bottom
// line), the sail-in, the race frame (moves, places, the finish, the contests and the computer
// racers' rolls) and its end. Draws from the engine's seeded source in the order the race does.
class RaceRun
{
public:
    static constexpr int32_t RACERS_COUNT = 5;
    static constexpr int32_t PLAYER_LINE = 4;
    static constexpr float SPEED_MULT = 15.0f;
    static constexpr float PLAYER_STOP_SECONDS = 4.0f;
    static constexpr float START_ACCEL = 1.0f;
    static constexpr float FINISH_DECEL = 1.0f;

    // The bar the player's contests run on (its horizontal extent and the ball picture's width).
    struct Bar
    {
        float Min = 0.0f;
        float Max = 100.0f;
        float BallWidth = 0.0f;
    };

    // The racers of a race for the player's ship among the variants of its category: the boost
    // chances shuffled over the computer lines, the fleet chosen (SelectShips), an engine of
    // ShipSpeed x SPEED_MULT for each, the goal at the player's base speed x RaceDuration. Returns
    // the fleet, line by line (a sixth variant takes no part).
    std::vector<ShipBuilder::ShipVariant> Create(const GenericSettings::RaceParams& params,
                                                 const ShipBuilder::ShipVariant& playerShip,
                                                 std::vector<ShipBuilder::ShipVariant> categoryVariants);
    // The variants of the player ship's category (Legendary counts as Huge), from the ship builder.
    static std::vector<ShipBuilder::ShipVariant> CategoryVariants(const ShipBuilder::ShipVariant& playerShip);
    // The computer fleet for a player ship from its category's variants: b standard and 5 - b
    // exclusive ones (b from 1 to 3), some repainted, the player's inserted at PLAYER_LINE. An
    // empty standard or exclusive pool gives ships drawn from the whole category.
    static std::vector<ShipBuilder::ShipVariant> SelectShips(const ShipBuilder::ShipVariant& playerShip,
                                                             std::vector<ShipBuilder::ShipVariant> variants);
    // How far the player ship's picture reaches right of its position.
    void SetShipOffset(float offset) { m_ShipOffset = offset; }
    // Standard ships before exclusive ones.
    static int32_t CmpShipVariants(const ShipBuilder::ShipVariant& x, const ShipBuilder::ShipVariant& y);
    // Crossed the finish first, then farther first.
    static int32_t CmpRacers(const RaceRacer& x, const RaceRacer& y);

    // The sail-in from the right of an area that wide: each racer starts a little off the centre.
    void BeginArrival(float areaWidth);
    // One frame of the sail-in; true once every racer is at the centre.
    bool StepArrival(float dt);

    // The race begins: every racer accelerates from a standstill on its line.
    void BeginRace(bool firstRaceEver, const Bar& bar);
    // One race frame; true once the race is over (all crossed, or 4 s after the player).
    bool Step(float dt);

    // The player pressed the contest button: the boost at the ball's place; the contest ends.
    int32_t PressContest();
    // Ends an open contest without a boost.
    void EndContest();
    // The tutorial holds the racers until the contest button is pressed.
    void SetPaused(bool paused) { m_Paused = paused; }
    // The first contest waits that long before its ball moves.
    void HoldContest(float seconds) { m_ContestHold = seconds; }

    void SetView(IRaceRunView* view) { m_View = view; }
    RaceRacer& Player() { return m_Pool[PLAYER_LINE]; }
    const RaceRacer& Player() const { return m_Pool[PLAYER_LINE]; }
    // The racer that started on a line.
    const RaceRacer& OnLine(int32_t line) const { return m_Pool[size_t(line)]; }
    // The racers in their current order.
    const std::array<RaceRacer*, RACERS_COUNT>& Racers() const { return m_Racers; }
    float GoalDistance() const { return m_GoalDistance; }
    float ShipOffset() const { return m_ShipOffset; }
    bool Paused() const { return m_Paused; }
    bool ContestOpen() const { return m_ContestTimer >= 0.0f; }
    float ContestAge() const { return m_ContestTimer; }
    const RaceContest& Contest() const { return m_Contest; }
    int32_t FinishedCount() const { return m_Finished; }

private:
    void Sort();
    void PlaceRacers();
    void UpdateContest(float dt);
    void OpenContest();
    void AdvanceContest(float dt);
    void AddBoost(RaceRacer& racer, int32_t boost);

    const GenericSettings::RaceParams* m_Params = nullptr;
    IRaceRunView* m_View = nullptr;
    std::array<RaceRacer, RACERS_COUNT> m_Pool{};
    std::array<RaceRacer*, RACERS_COUNT> m_Racers{};
    RaceContest m_Contest;
    Bar m_Bar;
    bool m_FirstRace = false;
    float m_GoalDistance = 0.0f;
    float m_ShipOffset = 0.0f;
    float m_SlowDown = 0.0f;
    float m_DecelWait = 0.0f;
    bool m_Paused = false;
    float m_Time2Contest = 0.0f;
    float m_ContestTimer = -1.0f;
    float m_ContestHold = 0.0f;
    float m_StopTimer = RaceEngine::INFINITE;
    int32_t m_Finished = 0;
};

} // namespace Ostrel::Game

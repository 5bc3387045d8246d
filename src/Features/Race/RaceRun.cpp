/*
 * Simulates one race without drawing it: Create picks the fleet and the goal, BeginArrival and
 * StepArrival sail the ships in, then BeginRace and repeated Step calls run the race until Step
 * returns true. Racers live in m_Pool by starting line, while m_Racers points into it and is
 * sorted by place in each unpaused step. Create must come first, as it fills those pointers and
 * m_Params, which has to outlive the run. The player's contest is open while m_ContestTimer is 0
 * or more. A view, if set, is told of moves, finishes, boosts and contests.
 */
#include "Features/Race/RaceRun.h"

#include "Shared/Interpolation.h"
#include "Utils/ArrayExtension.h"
#include "engine/Core/Random.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Ostrel::Game
{
namespace
{
using Variant = ShipBuilder::ShipVariant;

constexpr int32_t COMPUTER_SHIPS = RaceRun::RACERS_COUNT;
constexpr float HULL_REPAINT_CHANCE = 0.75f;
constexpr float SAILS_REPAINT_CHANCE = 0.45f;
constexpr float ARRIVAL_NEAR = 0.1f;
constexpr float ARRIVAL_STEP = 0.01f;
constexpr int32_t ARRIVAL_STEPS = 8;
constexpr float ARRIVAL_SLOWDOWN = 0.05f;
constexpr float ARRIVED = 1.0f;
constexpr float DECEL_WAIT_FACTOR = 1.2f;

float BaseSpeed(const Variant& ship)
{
    return ship.Settings != nullptr ? ship.Settings->ShipSpeed * RaceRun::SPEED_MULT : 0.0f;
}
} // namespace

// InFinish is left as it is; Create clears it by assigning a fresh racer, so each race needs its
// own Create.
void RaceRacer::Start(int32_t line, float accelDuration)
{
    Engine.Start(accelDuration);
    Distance = 0.0f;
    Line = line;
    Rank = 0;
    Speed = 0.0f;
    ContestTimer = RaceEngine::INFINITE;
}

void RaceRacer::Update(float dt)
{
    Engine.Update(dt);
    Speed = Engine.Speed;
    Distance += Speed * dt;
}

int32_t RaceRun::CmpShipVariants(const Variant& x, const Variant& y)
{
    return int32_t(x.IsExclusive) - int32_t(y.IsExclusive);
}

int32_t RaceRun::CmpRacers(const RaceRacer& x, const RaceRacer& y)
{
    if (x.InFinish != y.InFinish)
        return x.InFinish ? -1 : 1;
    if (x.Distance != y.Distance)
        return x.Distance > y.Distance ? -1 : 1;
    return 0;
}

std::vector<Variant> RaceRun::CategoryVariants(const Variant& playerShip)
{
    ShipSettings::ECategory category =
        playerShip.Settings != nullptr ? playerShip.Settings->ShipCategory : ShipSettings::ECategory::None;
    if (category == ShipSettings::ECategory::Legendary)
        category = ShipSettings::ECategory::Huge;
    return ShipBuilder::GetShipVariants(category, ShipSettings::ESubCategory::All, nullptr);
}

std::vector<Variant> RaceRun::SelectShips(const Variant& playerShip, std::vector<Variant> variants)
{
    std::ranges::stable_sort(variants,
                             [](const Variant& x, const Variant& y) { return CmpShipVariants(x, y) < 0; });
    const auto count = int32_t(variants.size());
    // After the sort this index splits the list: standard ships below it, exclusive ones from it
    // on. It equals count when no ship is exclusive.
    const auto firstExclusive = int32_t(
        std::ranges::find_if(variants, [](const Variant& v) { return v.IsExclusive; }) - variants.begin());
    std::vector<Variant> ships;
    ships.reserve(COMPUTER_SHIPS + 1);
    if (count == 0)
        ships.assign(COMPUTER_SHIPS, playerShip);
    else if (firstExclusive == 0 || firstExclusive == count)
    {
        // One of the two pools is empty: the whole category serves as both.
        while (int32_t(ships.size()) < COMPUTER_SHIPS)
            ships.push_back(variants[size_t(Engine::Random::Range(0, count))]);
    }
    else
    {
        const int32_t standard = Engine::Random::Range(1, 4);
        for (int32_t i = 0; i < standard; ++i)
            ships.push_back(variants[size_t(Engine::Random::Range(0, firstExclusive))]);
        while (int32_t(ships.size()) < COMPUTER_SHIPS)
            ships.push_back(variants[size_t(Engine::Random::Range(firstExclusive, count))]);
    }
    // The draws run from the last ship to the first, hull before sails; another order would give a
    // different fleet for the same seed.
    for (auto ship = ships.rbegin(); ship != ships.rend(); ++ship)
    {
        if (ship->Settings == nullptr)
            continue;
        if (Engine::Random::Value() < HULL_REPAINT_CHANCE)
            ship->RepaintHull();
        if (Engine::Random::Value() < SAILS_REPAINT_CHANCE)
            ship->RepaintSails();
    }
    ships.insert(ships.begin() + PLAYER_LINE, playerShip);
    return ships;
}

std::vector<Variant> RaceRun::Create(const GenericSettings::RaceParams& params, const Variant& playerShip,
                                     std::vector<Variant> categoryVariants)
{
    m_Params = &params;
    std::array<std::pair<float, float>, RACERS_COUNT> chances{};
    // Spreads the chances evenly from maximum to minimum: with 0.8 and 0.2 the four computer
    // racers get 0.8, 0.6, 0.4 and 0.2, which the shuffle then deals out over their lines.
    for (int32_t n = 3; n >= 0; --n)
    {
        const float part = float(n) / 3.0f;
        chances[size_t(3 - n)] = {
            params.BoostProbabilityMin + (params.BoostProbabilityMax - params.BoostProbabilityMin) * part,
            params.HighBoostProbabilityMin +
                (params.HighBoostProbabilityMax - params.HighBoostProbabilityMin) * part};
    }
    Shared::ArrayExtension::Shuffle(std::span(chances.data(), RACERS_COUNT - 1));
    chances[PLAYER_LINE] = {-1.0f, -1.0f};
    std::vector<Variant> ships = SelectShips(playerShip, std::move(categoryVariants));
    for (int32_t i = 0; i < RACERS_COUNT; ++i)
    {
        RaceRacer& racer = m_Pool[size_t(i)];
        racer = RaceRacer{};
        racer.IsPlayer = i == PLAYER_LINE;
        racer.Line = i;
        racer.Engine = RaceEngine(BaseSpeed(ships[size_t(i)]), params);
        racer.LoBoostProbability = chances[size_t(i)].first;
        racer.HiBoostProbability = chances[size_t(i)].second;
        m_Racers[size_t(i)] = &racer;
    }
    // All five ships share this distance. A base speed of 30 and a RaceDuration of 20 put the goal
    // at 600.
    m_GoalDistance = Player().Engine.m_SpeedBase * params.RaceDuration;
    m_ContestTimer = -1.0f;
    m_Paused = false;
    return ships;
}

void RaceRun::BeginArrival(float areaWidth)
{
    if (ContestOpen())
        EndContest();
    for (RaceRacer* racer : m_Racers)
    {
        // Range gives 0 to 7, so ships start at 10 to 17 percent of the width: a 3 at width 1000
        // gives 130. Speed takes the same number, so without the slowdown each would need one
        // second to the centre.
        const float distance =
            areaWidth * (ARRIVAL_NEAR + ARRIVAL_STEP * float(Engine::Random::Range(0, ARRIVAL_STEPS)));
        racer->Speed = distance;
        racer->Distance = distance;
        if (m_View != nullptr)
            m_View->Place(*racer, distance);
    }
    m_SlowDown = areaWidth * ARRIVAL_SLOWDOWN;
}

bool RaceRun::StepArrival(float dt)
{
    bool arrived = true;
    for (int32_t i = RACERS_COUNT - 1; i >= 0; --i)
    {
        RaceRacer& racer = *m_Racers[size_t(i)];
        float step = dt * racer.Speed;
        // Distance counts down to 0 here, unlike in the race. Within the last 5 percent of the
        // width the step is scaled down, and the floor of 0.15 keeps the curve's input off zero.
        if (racer.Distance < m_SlowDown)
            step *= Shared::Interpolation::Sigmoid(std::max(0.15f, racer.Distance / m_SlowDown), 0.5f, 0.15f);
        racer.Distance = std::max(0.0f, racer.Distance - step);
        if (m_View != nullptr)
            m_View->Place(racer, racer.Distance);
        arrived = arrived && racer.Distance <= ARRIVED;
    }
    return arrived;
}

void RaceRun::BeginRace(bool firstRaceEver, const Bar& bar)
{
    m_FirstRace = firstRaceEver;
    m_Bar = bar;
    const float base = Player().Engine.m_SpeedBase;
    // Time to sail 1.2 ship offsets at the player's base speed: 2 seconds for an offset of 50 and
    // a speed of 30. SetShipOffset has to come before this.
    m_DecelWait = base > 0.0f ? m_ShipOffset * DECEL_WAIT_FACTOR / base : 0.0f;
    for (int32_t i = 0; i < RACERS_COUNT; ++i)
        m_Racers[size_t(i)]->Start(i, START_ACCEL);
    m_Paused = false;
    m_ContestTimer = -1.0f;
    m_ContestHold = 0.0f;
    m_Time2Contest = m_Params != nullptr ? m_Params->Contest1stPause : 0.0f;
    m_StopTimer = RaceEngine::INFINITE;
    m_Finished = 0;
}

void RaceRun::Sort()
{
    // Insertion sort: five racers, stable, and nothing allocated.
    for (size_t i = 1; i < m_Racers.size(); ++i)
    {
        for (size_t j = i; j > 0 && CmpRacers(*m_Racers[j], *m_Racers[j - 1]) < 0; --j)
            std::swap(m_Racers[j], m_Racers[j - 1]);
    }
}

void RaceRun::PlaceRacers()
{
    m_Finished = 0;
    const float player = Player().Distance;
    for (int32_t i = RACERS_COUNT - 1; i >= 0; --i)
    {
        RaceRacer& racer = *m_Racers[size_t(i)];
        // Rank freezes at the crossing. A finisher can still pass another in m_Racers afterwards,
        // so read the final place from Rank, not from the array.
        if (!racer.InFinish)
            racer.Rank = i;
        // The player stays at 0: with the player at 100, a racer at 120 is placed at -20.
        if (m_View != nullptr)
            m_View->Place(racer, player - racer.Distance);
        if (racer.Distance < m_GoalDistance)
            continue;
        if (!racer.InFinish)
        {
            racer.InFinish = true;
            racer.Engine.Stop(m_DecelWait, FINISH_DECEL);
            if (m_View != nullptr)
                m_View->Finished(racer);
            if (racer.IsPlayer)
            {
                m_StopTimer = PLAYER_STOP_SECONDS;
                if (ContestOpen())
                    EndContest();
            }
        }
        ++m_Finished;
    }
}

bool RaceRun::Step(float dt)
{
    if (!m_Paused)
    {
        for (int32_t i = RACERS_COUNT - 1; i >= 0; --i)
            m_Racers[size_t(i)]->Update(dt);
        Sort();
        // Counted down before PlaceRacers sets it, so the player's crossing gets the full 4
        // seconds.
        m_StopTimer -= dt;
        const int32_t rank = Player().Rank;
        PlaceRacers();
        if (Player().Rank != rank && m_View != nullptr)
            m_View->PlayerRank(Player().Rank);
        UpdateContest(dt);
    }
    // Runs during a pause too, so the ball can move while the racers are held.
    if (ContestOpen())
        AdvanceContest(dt);
    return m_Finished > RACERS_COUNT - 1 || m_StopTimer <= 0.0f;
}

void RaceRun::UpdateContest(float dt)
{
    for (int32_t i = RACERS_COUNT - 1; i >= 0; --i)
    {
        RaceRacer& racer = *m_Racers[size_t(i)];
        racer.ContestTimer -= dt;
        if (racer.IsPlayer || racer.InFinish || racer.ContestTimer > 0.0f)
            continue;
        racer.ContestTimer = RaceEngine::INFINITE;
        // Both numbers are drawn whatever the first gives, so the count of draws does not depend
        // on the outcome. With chances 0.6 and 0.3, a 0.5 and b 0.2 give HIGH, b 0.4 gives LOW,
        // and a 0.7 gives nothing.
        const float a = Engine::Random::Value();
        const float b = Engine::Random::Value();
        if (a <= racer.LoBoostProbability)
            AddBoost(racer, b <= racer.HiBoostProbability ? RaceContest::HIGH : RaceContest::LOW);
    }
    m_Time2Contest -= dt;
    // The wait also runs while a contest is open, but EndContest restarts it, so the pause counts
    // from the close. None opens once the player is within half a ship offset of the goal.
    if (m_Time2Contest <= 0.0f && !ContestOpen() && Player().Distance < m_GoalDistance - m_ShipOffset * 0.5f)
        OpenContest();
}

void RaceRun::OpenContest()
{
    for (int32_t i = RACERS_COUNT - 1; i >= 0; --i)
    {
        RaceRacer& racer = *m_Racers[size_t(i)];
        if (!racer.IsPlayer)
        {
            racer.ContestTimer =
                Engine::Random::Range(m_Params->ContestWaitTimeMin, m_Params->ContestWaitTimeMax);
            continue;
        }
        m_ContestTimer = 0.0f;
        // Clears the hold, so HoldContest has to be called after the opening, for instance from
        // ContestOpened.
        m_ContestHold = 0.0f;
        m_Contest.Open(*m_Params, m_Bar.Min, m_Bar.Max, m_Bar.BallWidth, m_FirstRace);
        if (m_View != nullptr)
            m_View->ContestOpened();
    }
}

void RaceRun::AdvanceContest(float dt)
{
    // While held, the timer stays at 0, which counts as open, so a press still ends the contest.
    if (m_ContestHold > 0.0f)
    {
        m_ContestHold -= dt;
        return;
    }
    m_ContestTimer += dt;
    m_Contest.Advance(dt, m_ContestTimer);
}

int32_t RaceRun::PressContest()
{
    m_Paused = false;
    if (!ContestOpen())
        return RaceContest::NONE;
    const int32_t boost = m_Contest.Hit();
    AddBoost(Player(), boost);
    EndContest();
    return boost;
}

// Notifies the view each time it is called, so the callers here check ContestOpen first.
void RaceRun::EndContest()
{
    m_ContestTimer = -1.0f;
    m_ContestHold = 0.0f;
    m_Time2Contest = m_Params != nullptr ? m_Params->ContestPause : 0.0f;
    if (m_View != nullptr)
        m_View->ContestClosed();
}

void RaceRun::AddBoost(RaceRacer& racer, int32_t boost)
{
    if (boost == RaceContest::NONE || m_Params == nullptr)
        return;
    racer.Engine.AddBoost(boost == RaceContest::LOW ? m_Params->BoostLow : m_Params->BoostHigh,
                          m_Params->BoostDuration);
    if (m_View != nullptr)
        m_View->Boosted(racer, boost);
}

} // namespace Ostrel::Game

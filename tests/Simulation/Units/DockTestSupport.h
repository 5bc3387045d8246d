#pragma once

#include "Simulation/Data/DataDock.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "Simulation/Units/SimDock.h"
#include "UnitsTestSupport.h"
#include "engine/Core/Random.h"

#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace UnitsTest
{

// One stage segment: output and upgrade price the same at every stage, the build price doubling
// per stage, debris at three times the build price taking 20 s.
inline const StageSetup DOCK_STAGES[] = {StageSetup{1, 1.0, 1.0, 2.0, 0.0, 3.0, 20.0}};

// A row of docks of one town, each knowing the one before it, over their own records. Docks load
// 10 s, travel 4 s and unload 2 s at 5 per second: a shipload of 80, carried by 3 workers in 2
// trips each.
class DockFixture : public UnitsFixture
{
protected:
    static constexpr int32_t TOWN_ID = 4096;

    void SetUp() override
    {
        UnitsFixture::SetUp();
        Clock.Install();
        Ostrel::Game::GameServices::SetAnalytics(Analytics);
        // Ships of docks loaded ACTIVE are placed at random points of their cycle.
        Engine::Random::InitState(7);
    }
    void TearDown() override
    {
        Docks.clear();
        UnitsFixture::TearDown();
    }

    void Build(int32_t count, bool initialPort = false, std::span<const StarBonus> stars = {},
               ProductionInitValue init = DefaultInit(), int32_t cycles = 2)
    {
        Setup = MakeSetup(init, stars, DOCK_STAGES);
        for (int32_t i = 0; i < count; ++i)
        {
            if (Records.size() <= size_t(i))
                Records.push_back(std::make_unique<Ostrel::Game::DataDock>());
            Records[size_t(i)]->LinkSave(&Saves);
            SimDock* previous = Docks.empty() ? nullptr : Docks.back().get();
            Docks.push_back(std::make_unique<SimDock>(previous, Setup, TOWN_ID + i + 1, *Records[size_t(i)],
                                                      Ostrel::Game::E_Currency::Soft, 10, cycles,
                                                      initialPort));
        }
    }
    void InitAll()
    {
        for (auto& dock : Docks)
            dock->GameInit();
        for (auto& dock : Docks)
            dock->GameStart();
    }
    // Moves the clock, then updates every dock with the same time.
    void Update(float deltaTime)
    {
        Clock.Advance(deltaTime);
        for (auto& dock : Docks)
            dock->GameUpdate(deltaTime, deltaTime);
    }
    void Run(double seconds, float step)
    {
        for (double t = 0; t < seconds - 1e-9; t += step)
            Update(step);
    }

    static ProductionInitValue DefaultInit()
    {
        ProductionInitValue init = MakeInit(5.0, 10.0, 4.0, 2.0, 3);
        init.UnlockCost = Ostrel::Game::Currency::Soft(LargeNumber(100));
        return init;
    }

    // The dock's own analytics events sent so far as text (the level-ups every unit sends are left
    // out): name, unit id, then the level and the timer length where the event has them
    // ("EnhancementStart 4097 2 30").
    std::vector<std::string> EventLines() const
    {
        std::vector<std::string> lines;
        for (const auto& event : Analytics->Events())
        {
            if (event.Name == "ObjectLevelUp")
                continue;
            std::ostringstream line;
            line << event.Name << ' ' << event.Id;
            if (event.Level != 0)
                line << ' ' << event.Level;
            if (event.Duration != 0.0)
                line << ' ' << event.Duration;
            lines.push_back(line.str());
        }
        return lines;
    }

    SimDock& Dock(size_t index) { return *Docks[index]; }
    Ostrel::Game::DataDock& Record(size_t index) { return *Records[index]; }

    TestClock Clock;
    std::shared_ptr<Ostrel::Game::RecordingAnalytics> Analytics =
        std::make_shared<Ostrel::Game::RecordingAnalytics>();
    std::shared_ptr<ProductionSetup> Setup;
    std::vector<std::unique_ptr<Ostrel::Game::DataDock>> Records;
    std::vector<std::unique_ptr<SimDock>> Docks;
};

} // namespace UnitsTest

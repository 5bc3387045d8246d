// The mapper writing and reading a record tree shaped like the world save (towns with production,
// stable and 60 docks each, workers, ships, boosters, statistics), beside the same content written
// and read as a Data value tree and as plain writer and reader tokens. The "allocs" counter is the
// number of heap allocations per iteration; "text_values" is how many values of the tree are
// written as texts made on the fly (large numbers and dates), which allocate by themselves.
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "Shared/Json/Data.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/Reader.h"
#include "Shared/Json/Writer.h"
#include "Simulation/JsonTypes.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

namespace Json = Ostrel::Shared::Json;
using Json::Data;
using Json::Mapper;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::OrderedMap;
using Ostrel::Shared::SettingsID;

// Three towns of 60 docks give 180 docks, which hold most of the tree's content. Raising either
// constant changes the document's size and with it the figures of all the benchmarks below.
constexpr int32_t TOWNS = 3;
// Docks take the ids PortId + 1 to PortId + 60, below the stable's PortId + 256. A count above 255
// would give a dock the same id as the stable.
constexpr int32_t DOCKS_PER_TOWN = 60;

// The keys in the DescribeType methods of these records, and their order, are repeated by hand in
// TokenWriter. A field added here has to be added there too, or the benchmarks stop writing the
// same content.
struct Booster
{
    SettingsID BoosterId;
    DateTime Expiration;
    int32_t UnitID = 0;

    static void DescribeType(Json::TypeBuilder<Booster>& t)
    {
        t.Name("Bench.Booster")
            .Field("BoosterId", &Booster::BoosterId)
            .Field("Expiration", &Booster::Expiration);
        t.Field("UnitID", &Booster::UnitID);
    }
};

struct Worker
{
    int32_t Phase = 0;
    float Progress = 0.0f;
    LargeNumber Cargo;

    static void DescribeType(Json::TypeBuilder<Worker>& t)
    {
        t.Name("Bench.Worker").Field("Phase", &Worker::Phase).Field("Progress", &Worker::Progress);
        t.Field("Cargo", &Worker::Cargo);
    }
};

class Unit
{
public:
    int32_t UnitID = 0;
    int32_t Level() const { return m_Level; }
    void SetLevel(int32_t level) { m_Level = level; }
    int32_t RequestedLevel = 0;
    LargeNumber StoredCargo;
    LargeNumber Income;
    std::vector<Worker> Workers;

    static void DescribeType(Json::TypeBuilder<Unit>& t)
    {
        // Level goes through its getter and setter while the other entries point straight at
        // members, so the mapper is measured with both kinds of access.
        t.Name("Bench.Unit").Property("Level", &Unit::Level, &Unit::SetLevel);
        t.Field("UnitID", &Unit::UnitID).Field("RequestedLevel", &Unit::RequestedLevel);
        t.Field("StoredCargo", &Unit::StoredCargo)
            .Field("Income", &Unit::Income)
            .Field("Workers", &Unit::Workers);
    }

private:
    int32_t m_Level = 1;
};

// WorldBuilder casts a number from 0 to 5 to this type, so the values must stay consecutive from
// 0. A new value also needs a wider draw in MakeTown.
enum class EDockStatus : int32_t
{
    Locked,
    Debris,
    Building,
    Ready,
    Loading,
    Sailing,
};

struct Ship
{
    SettingsID SettingsId;
    int32_t Paint = 0;
    std::string ShipName;
    std::vector<Booster> Boosters;
    LargeNumber CargoCapacity;
    float TripTime = 0.0f;

    static void DescribeType(Json::TypeBuilder<Ship>& t)
    {
        t.Name("Bench.Ship").Field("SettingsID", &Ship::SettingsId).Field("Paint", &Ship::Paint);
        t.Field("ShipName", &Ship::ShipName).Field("Boosters", &Ship::Boosters);
        t.Field("CargoCapacity", &Ship::CargoCapacity).Field("TripTime", &Ship::TripTime);
    }
};

class Dock : public Unit
{
public:
    EDockStatus Status = EDockStatus::Locked;
    double BuildProgress = 0.0;
    Ship Vessel;

    static void DescribeType(Json::TypeBuilder<Dock>& t)
    {
        // Unit's entries come in through Base and are not listed again. TokenWriter follows the
        // same order: the unit's members first, then Status, BuildProgress and Ship, all in one
        // object.
        t.Name("Bench.Dock")
            .Base<Unit>()
            .Field("Status", &Dock::Status)
            .Field("BuildProgress", &Dock::BuildProgress);
        t.Field("Ship", &Dock::Vessel);
    }
};

class Statistic
{
public:
    // Hands out the member itself, so the builder can assign through it. There is no const
    // overload, which is why TokenWriter casts constness away to read it.
    LargeNumber& Value() { return m_Value; }

    static void DescribeType(Json::TypeBuilder<Statistic>& t)
    {
        // As a static member this method may take the address of the private m_Value. The field
        // keeps its member name as the key, so TokenWriter writes "m_Value" as well.
        t.Name("Bench.Statistic").Field("m_Value", &Statistic::m_Value).Private().SerializeField();
    }

private:
    LargeNumber m_Value;
};

struct Town
{
    int32_t PortId = 0;
    std::string Name;
    LargeNumber Money;
    bool Unlocked = false;
    Unit Production;
    Unit Stable;
    std::vector<Dock> Docks;
    std::vector<Booster> Boosters;
    OrderedMap<std::string, Statistic> Statistics;

    static void DescribeType(Json::TypeBuilder<Town>& t)
    {
        t.Name("Bench.Town")
            .Field("PortId", &Town::PortId)
            .Field("Name", &Town::Name)
            .Field("Money", &Town::Money);
        t.Field("Unlocked", &Town::Unlocked)
            .Field("Production", &Town::Production)
            .Field("Stable", &Town::Stable);
        t.Field("Docks", &Town::Docks)
            .Field("Boosters", &Town::Boosters)
            .Field("Statistics", &Town::Statistics);
    }
};

struct World
{
    std::string Version;
    DateTime LastSaveTime;
    std::vector<Town> Towns;
    std::vector<Booster> Boosters;
    OrderedMap<std::string, Statistic> Statistics;

    static void DescribeType(Json::TypeBuilder<World>& t)
    {
        t.Name("Bench.World").Field("Version", &World::Version).Field("LastSaveTime", &World::LastSaveTime);
        t.Field("Towns", &World::Towns)
            .Field("Boosters", &World::Boosters)
            .Field("Statistics", &World::Statistics);
    }
};

// Fills the tree with varied values from a fixed pseudo-random sequence.
class WorldBuilder
{
public:
    World Build()
    {
        World world;
        world.Version = "1.42.0";
        world.LastSaveTime = DateTime(2024, 1, 31, 8, 5, 9);
        for (int32_t t = 0; t < TOWNS; ++t)
            world.Towns.push_back(MakeTown(t));
        // The id -1 matches no unit or port made here, since those ids are all positive.
        world.Boosters = Boosters(6, -1);
        world.Statistics = Statistics();
        return world;
    }

    // Raised by Number() and by each booster's date. A town adds 1 for its money, 6 for
    // production, 7 for the stable, 60 x 8 = 480 for docks, 3 for boosters and 24 for statistics,
    // 521 in all. Three towns plus the world's own 6 boosters and 24 statistics make 1593.
    int32_t TextValues = 0;

private:
    // Unsigned arithmetic wraps modulo 2^32 by definition, which this generator relies on; a
    // signed state would overflow with undefined behaviour. Each call moves the state on, so
    // adding, removing or reordering a draw changes the values after it and usually the size of
    // the text.
    uint32_t Next() { return m_State = m_State * 1664525u + 1013904223u; }
    // Gives 0 to range - 1, so range must be above zero. If Next() returns 87628868, Small(6) is
    // 2.
    int32_t Small(int32_t range) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(range)); }

    LargeNumber Number()
    {
        ++TextValues;
        // Adding 1 keeps the divisor from being zero. Draws of 99, 2 and 5 give 100 / 3 with 5 as
        // the second argument, so many values carry a long fraction instead of a short round
        // number.
        return LargeNumber(Ostrel::Decimal(1 + Small(999)) / Ostrel::Decimal(1 + Small(9)), Small(12));
    }

    std::vector<Booster> Boosters(int32_t count, int32_t unitId)
    {
        std::vector<Booster> boosters(static_cast<size_t>(count));
        for (Booster& booster : boosters)
        {
            ++TextValues;
            booster.BoosterId = SettingsID("Booster_Income_x" + std::to_string(2 + Small(3)));
            booster.Expiration = DateTime(2024, 2, 1 + Small(9), 10 + Small(10), 30, 0);
            booster.UnitID = unitId;
        }
        return boosters;
    }

    Unit MakeUnit(int32_t id, int32_t workers)
    {
        Unit unit;
        FillUnit(unit, id, workers);
        return unit;
    }

    // Takes a Unit by reference so that a Dock can be filled in place through its base. MakeUnit
    // uses it for the plain units.
    void FillUnit(Unit& unit, int32_t id, int32_t workers)
    {
        unit.UnitID = id;
        unit.SetLevel(1 + Small(200));
        unit.StoredCargo = Number();
        unit.Income = Number();
        // The braces evaluate their draws from left to right: phase 0 to 4, progress 0 to 0.9999,
        // then the cargo.
        for (int32_t i = 0; i < workers; ++i)
            unit.Workers.push_back({Small(5), static_cast<float>(Small(10000)) / 10000.0f, Number()});
    }

    Town MakeTown(int32_t index)
    {
        Town town;
        // Ports get 4096, 8192 and 12288, which leaves 4095 ids after each one for the units of
        // that town.
        town.PortId = (index + 1) << 12;
        town.Name = "Port " + std::to_string(index);
        town.Money = Number();
        town.Unlocked = index % 2 == 0;
        town.Production = MakeUnit(town.PortId + 512, 4);
        town.Stable = MakeUnit(town.PortId + 256, 5);
        for (int32_t d = 0; d < DOCKS_PER_TOWN; ++d)
        {
            // The reference holds only until the next emplace_back, which may move the vector's
            // elements. It is not kept beyond this pass of the loop.
            Dock& dock = town.Docks.emplace_back();
            FillUnit(dock, town.PortId + d + 1, 3);
            // The 6 is the number of EDockStatus values and has to follow the enum.
            dock.Status = static_cast<EDockStatus>(Small(6));
            // Dividing by 7 leaves an endless fraction unless the draw is a multiple of 7, so the
            // double is usually written with many digits.
            dock.BuildProgress = static_cast<double>(Small(1000000)) / 7.0;
            dock.Vessel.SettingsId = SettingsID("Ship_Cargo_" + std::to_string(Small(40)));
            dock.Vessel.Paint = Small(8);
            // The bytes C3 A9 are the UTF-8 form of an accented e, so the texts are not pure
            // ASCII. The escape ends there because t is no hex digit; a following letter from a to
            // f would be taken into it.
            dock.Vessel.ShipName = "Marigold \xC3\xA9toile " + std::to_string(Small(100));
            dock.Vessel.Boosters = Boosters(2, dock.UnitID);
            dock.Vessel.CargoCapacity = Number();
            dock.Vessel.TripTime = static_cast<float>(Small(100000)) / 100.0f;
        }
        town.Boosters = Boosters(3, town.PortId);
        town.Statistics = Statistics();
        return town;
    }

    OrderedMap<std::string, Statistic> Statistics()
    {
        static const char* const COUNTERS[] = {
            "MoneyEarnd",     "MoneySpent",     "ShipsSent",     "CargoDelivered", "UpgradesBought",
            "DocksBuilt",     "AdsWatched",     "BoostersUsed",  "ChestsOpened",   "CaptainsHired",
            "ArtifactsFound", "QuestsDone",     "TapsCount",     "OfflineEarned",  "PremiumEarned",
            "PremiumSpent",   "ShipsRepainted", "DebrisCleared", "WaggonsSent",    "ProductionMade",
            "StarsReached",   "StagesReached",  "DaysPlayed",    "SessionsCount",
        };
        OrderedMap<std::string, Statistic> statistics;
        for (const char* counter : COUNTERS)
            statistics[counter].Value() = Number();
        return statistics;
    }

    uint32_t m_State = 12345;
};

struct Fixture
{
    Fixture()
    {
        // Runs before the first Mapper call. Each benchmark starts with Get(), so the types are
        // registered for all of them.
        Ostrel::RegisterJsonTypes();
        WorldBuilder builder;
        Tree = builder.Build();
        TextValues = builder.TextValues;
        Text = Mapper::ToJson(Tree);
        // Parsed from the mapper's own text, so the value tree holds what the mapper wrote.
        Tokens = Data::FromJson(Text);
    }

    World Tree;
    int32_t TextValues = 0;
    std::string Text;
    std::unique_ptr<Data> Tokens;
};

// The fixture is built on the first call and shared afterwards. Benchmarks call this before they
// create Counters and enter the loop, which keeps the building out of both the time and the
// allocation count.
const Fixture& Get()
{
    static const Fixture fixture;
    return fixture;
}

// Bytes, allocations per iteration and the document's size.
class Counters
{
public:
    // The starting count is taken here, so whatever a benchmark allocates before this object is
    // left out of "allocs".
    explicit Counters(benchmark::State& state) : m_State(state), m_Start(Bench::AllocationCount()) {}
    ~Counters()
    {
        const Fixture& fixture = Get();
        const auto iterations = static_cast<double>(m_State.iterations());
        // The total covers the whole loop and is averaged, so a buffer that grows only in the
        // first iteration almost vanishes over many. The right side is evaluated before the new
        // counter entry is created, so that entry is not counted.
        m_State.counters["allocs"] = static_cast<double>(Bench::AllocationCount() - m_Start) / iterations;
        m_State.counters["text_values"] = fixture.TextValues;
        // All benchmarks use the size of the mapper's text, so their bytes per second compare
        // directly.
        m_State.SetBytesProcessed(static_cast<int64_t>(m_State.iterations()) *
                                  static_cast<int64_t>(fixture.Text.size()));
        m_State.SetLabel(std::to_string(fixture.Text.size() / 1024) + " KB");
    }

private:
    benchmark::State& m_State;
    int64_t m_Start;
};

// Writes the tree by hand, token by token, as the mapper drives the writer.
class TokenWriter
{
public:
    explicit TokenWriter(Json::Writer& writer) : w(writer) {}

    void Write(const World& world)
    {
        w.WriteObjectStart();
        Name("Version", world.Version);
        Name("LastSaveTime", world.LastSaveTime);
        w.WritePropertyName("Towns");
        w.WriteArrayStart();
        for (const Town& town : world.Towns)
            Write(town);
        w.WriteArrayEnd();
        Boosters(world.Boosters);
        Statistics(world.Statistics);
        w.WriteObjectEnd();
    }

private:
    void Name(std::string_view name, std::string_view value)
    {
        w.WritePropertyName(name);
        w.Write(value);
    }
    // A float or double passed to Name would convert to this overload and lose its fraction, 0.75
    // becoming 0. Such values are therefore written with w.Write directly.
    void Name(std::string_view name, int32_t value)
    {
        w.WritePropertyName(name);
        w.Write(value);
    }
    void Name(std::string_view name, const LargeNumber& value)
    {
        w.WritePropertyName(name);
        Ostrel::JsonCustomSerialization::WriteLargeNumber(value, w);
    }
    void Name(std::string_view name, const DateTime& value)
    {
        w.WritePropertyName(name);
        // The temporary string lives until the end of this statement, long enough for the view on
        // it.
        w.Write(std::string_view(value.ToString()));
    }

    void Boosters(const std::vector<Booster>& boosters)
    {
        w.WritePropertyName("Boosters");
        w.WriteArrayStart();
        for (const Booster& booster : boosters)
        {
            w.WriteObjectStart();
            Name("BoosterId", booster.BoosterId.ToString());
            Name("Expiration", booster.Expiration);
            Name("UnitID", booster.UnitID);
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
    }

    // Writes the members without opening an object. The caller opens and closes it, so a dock can
    // add its own members after these.
    void Write(const Unit& unit)
    {
        Name("Level", unit.Level());
        Name("UnitID", unit.UnitID);
        Name("RequestedLevel", unit.RequestedLevel);
        Name("StoredCargo", unit.StoredCargo);
        Name("Income", unit.Income);
        w.WritePropertyName("Workers");
        w.WriteArrayStart();
        for (const Worker& worker : unit.Workers)
        {
            w.WriteObjectStart();
            Name("Phase", worker.Phase);
            w.WritePropertyName("Progress");
            w.Write(worker.Progress);
            Name("Cargo", worker.Cargo);
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
    }

    void Write(const Town& town)
    {
        w.WriteObjectStart();
        Name("PortId", town.PortId);
        Name("Name", town.Name);
        Name("Money", town.Money);
        // Name has no bool overload and would write the flag as the number 1 or 0.
        w.WritePropertyName("Unlocked");
        w.Write(town.Unlocked);
        // The pairs hold pointers, because copying the units would copy their workers and add
        // allocations to the measured count.
        for (const auto& [name, unit] :
             {std::pair{"Production", &town.Production}, std::pair{"Stable", &town.Stable}})
        {
            w.WritePropertyName(name);
            w.WriteObjectStart();
            Write(*unit);
            w.WriteObjectEnd();
        }
        w.WritePropertyName("Docks");
        w.WriteArrayStart();
        for (const Dock& dock : town.Docks)
        {
            w.WriteObjectStart();
            Write(static_cast<const Unit&>(dock));
            Name("Status", static_cast<int32_t>(dock.Status));
            w.WritePropertyName("BuildProgress");
            w.Write(dock.BuildProgress);
            w.WritePropertyName("Ship");
            w.WriteObjectStart();
            Name("SettingsID", dock.Vessel.SettingsId.ToString());
            Name("Paint", dock.Vessel.Paint);
            Name("ShipName", dock.Vessel.ShipName);
            Boosters(dock.Vessel.Boosters);
            Name("CargoCapacity", dock.Vessel.CargoCapacity);
            w.WritePropertyName("TripTime");
            w.Write(dock.Vessel.TripTime);
            w.WriteObjectEnd();
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
        Boosters(town.Boosters);
        Statistics(town.Statistics);
        w.WriteObjectEnd();
    }

    void Statistics(const OrderedMap<std::string, Statistic>& statistics)
    {
        w.WritePropertyName("Statistics");
        w.WriteObjectStart();
        for (const auto& [name, statistic] : statistics)
        {
            w.WritePropertyName(name);
            w.WriteObjectStart();
            // The cast only serves to read. The tree belongs to a const fixture, so writing
            // through it would be undefined behaviour.
            Name("m_Value", const_cast<Statistic&>(statistic).Value());
            w.WriteObjectEnd();
        }
        w.WriteObjectEnd();
    }

    Json::Writer& w;
};

void BM_Mapper_ToJson(benchmark::State& state)
{
    const Fixture& fixture = Get();
    Counters counters(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Mapper::ToJson(fixture.Tree));
}

// The same content as a value tree, written by the plain writer.
void BM_Data_Write(benchmark::State& state)
{
    const Fixture& fixture = Get();
    // Made before the counters and reused in each iteration, so its construction is neither timed
    // nor counted.
    Json::Writer writer(1024);
    Counters counters(state);
    for (auto _ : state)
    {
        writer.Reset();
        fixture.Tokens->ToJson(writer);
        // Copies the text into a string of its own, so the iteration ends with an owned result and
        // the copy is part of the cost.
        benchmark::DoNotOptimize(std::string(writer.ToString()));
    }
}

// The records written token by hand, large numbers and dates formatted as the mapper does.
void BM_Writer_Tokens(benchmark::State& state)
{
    const Fixture& fixture = Get();
    Json::Writer writer(1024);
    Counters counters(state);
    for (auto _ : state)
    {
        writer.Reset();
        TokenWriter(writer).Write(fixture.Tree);
        benchmark::DoNotOptimize(std::string(writer.ToString()));
    }
}

// The returned world is destroyed within the iteration, so the time includes freeing the tree as
// well as building it.
void BM_Mapper_ToObject(benchmark::State& state)
{
    const Fixture& fixture = Get();
    Counters counters(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Mapper::ToObject<World>(fixture.Text));
}

// The same text read into a value tree.
void BM_Data_Read(benchmark::State& state)
{
    const Fixture& fixture = Get();
    Counters counters(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Data::FromJson(fixture.Text));
}

// The plain reader taking every token and value.
void BM_Reader_Tokens(benchmark::State& state)
{
    const Fixture& fixture = Get();
    Counters counters(state);
    for (auto _ : state)
    {
        Json::Reader reader{std::string_view(fixture.Text)};
        // Adding up the index of each value makes the loop use what the reader produced, whatever
        // its type, at almost no cost. DoNotOptimize then keeps the sum from being dropped.
        size_t sum = 0;
        while (reader.Read())
            sum += reader.Value().index();
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// Benchmarks run in the order registered: three that write, then three that read, each group
// starting with the mapper.
BENCHMARK(BM_Mapper_ToJson);
BENCHMARK(BM_Data_Write);
BENCHMARK(BM_Writer_Tokens);
BENCHMARK(BM_Mapper_ToObject);
BENCHMARK(BM_Data_Read);
BENCHMARK(BM_Reader_Tokens);

// Reading and writing JSON documents of several shapes with our library, beside nlohmann::json and
// RapidJSON in the same run, tree against tree: our Data value tree read from text and written
// back to text, nlohmann's json (parse, dump) and RapidJSON's Document (Parse, Accept into a
// Writer). The token-level counterparts (our pull reader and writer, the two libraries' event
// parsers and RapidJSON's writer) follow for reference.
//
// Documents (the argument of every benchmark):
//   0 save      a late-game world record written by the mapper: towns, docks, ships, workers,
//               boosters, statistics; large numbers as their texts
//   1 numbers   long coordinate arrays (GeoJSON-like lines of [lon, lat, elevation])
//   2 strings   text entries in several scripts, UTF-8 as it stands
//   3 deep      chains of objects and arrays nested up to the reader's depth limit
//   4 settings  the game's own settings files (data/Settings/*.json), read one after another
//
// Counters: "allocs" and "alloc_bytes" are the heap allocations per document and the bytes they
// ask for (RapidJSON's through its allocator, the others through operator new; our nodes come
// from a pool, given apart as "nodes" and "pool_bytes"); "node_bytes" is
// the size of one value of the library's tree; "text_bytes" the size of the text a writer makes
// of the document (ours escapes every non-ASCII character, the others write UTF-8 as it stands).
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "Shared/DateTime.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/NodePool.h"
#include "Shared/Json/Reader.h"
#include "Shared/Json/TypeBuilder.h"
#include "Shared/Json/Writer.h"
#include "Shared/OrderedMap.h"
#include "bench/AllocationCounter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace
{

namespace Json = Ostrel::Shared::Json;
using Json::Data;
using Json::Reader;
using Json::Writer;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::OrderedMap;

// A fixed pseudo-random sequence, so that every run reads the same documents.
class Sequence
{
public:
    // The seed fixes the whole sequence. Each generator below owns its own Sequence with its own
    // seed, so changing one document's draws leaves the other documents as they were.
    explicit Sequence(uint32_t seed) : m_State(seed) {}
    // A linear congruential step: the state is multiplied and shifted by constants, and the
    // unsigned 32-bit overflow wraps, which serves as the modulus 2^32. The new state is also the
    // result, so one call is one step.
    uint32_t Next() { return m_State = m_State * 1664525u + 1013904223u; }
    // Gives a value from 0 to range - 1. The low 8 bits are dropped first, because the lowest bits
    // of a generator with a power-of-two modulus repeat after very short cycles, which a remainder
    // by a small even range would show. The range must be positive: 0 would divide by zero, and a
    // negative one would turn into a huge unsigned number.
    int32_t Small(int32_t range)
    {
        return static_cast<int32_t>((Next() >> 8) % static_cast<uint32_t>(range));
    }

private:
    uint32_t m_State;
};

// ---- the save: a late-game world written by the mapper -----------------------------------------

namespace Save
{

struct Booster
{
    std::string BoosterId;
    DateTime Expiration;
    int32_t UnitID = 0;

    // Hands the mapper the type's name and, for each field, the JSON key with a pointer to the
    // member. The keys are written out as strings, so renaming a member leaves the saved text
    // alone, while editing a key changes the benchmark's document.
    static void DescribeType(Json::TypeBuilder<Booster>& t)
    {
        t.Name("Bench.Booster")
            .Field("BoosterId", &Booster::BoosterId)
            .Field("Expiration", &Booster::Expiration)
            .Field("UnitID", &Booster::UnitID);
    }
};

// FillUnit builds a Worker from a braced list in member order (Phase, Progress, Cargo), so moving
// a member or adding one between them changes what the values there mean. Adding a constructor
// would stop it from being an aggregate.
struct Worker
{
    int32_t Phase = 0;
    float Progress = 0.0f;
    std::string Cargo;

    static void DescribeType(Json::TypeBuilder<Worker>& t)
    {
        t.Name("Bench.Worker")
            .Field("Phase", &Worker::Phase)
            .Field("Progress", &Worker::Progress)
            .Field("Cargo", &Worker::Cargo);
    }
};

struct Unit
{
    int32_t UnitID = 0;
    int32_t Level = 1;
    // FillUnit leaves this alone, so it is written with its default of 0 in every unit of the
    // save.
    int32_t RequestedLevel = 0;
    // Amounts such as this and Income are kept as the text that Number makes, so in the save they
    // cost string handling, not number parsing.
    std::string StoredCargo;
    std::string Income;
    std::vector<Worker> Workers;

    static void DescribeType(Json::TypeBuilder<Unit>& t)
    {
        t.Name("Bench.Unit")
            .Field("UnitID", &Unit::UnitID)
            .Field("Level", &Unit::Level)
            .Field("RequestedLevel", &Unit::RequestedLevel)
            .Field("StoredCargo", &Unit::StoredCargo)
            .Field("Income", &Unit::Income)
            .Field("Workers", &Unit::Workers);
    }
};

struct Ship
{
    std::string SettingsID;
    int32_t Paint = 0;
    std::string ShipName;
    std::vector<Booster> Boosters;
    std::string CargoCapacity;
    float TripTime = 0.0f;

    static void DescribeType(Json::TypeBuilder<Ship>& t)
    {
        t.Name("Bench.Ship")
            .Field("SettingsID", &Ship::SettingsID)
            .Field("Paint", &Ship::Paint)
            .Field("ShipName", &Ship::ShipName)
            .Field("Boosters", &Ship::Boosters)
            .Field("CargoCapacity", &Ship::CargoCapacity)
            .Field("TripTime", &Ship::TripTime);
    }
};

// A dock is a unit with a ship in it. The inheritance lets FillUnit take a Dock through a Unit
// reference and fill the shared part in the same way as for Production and Stable.
struct Dock : Unit
{
    int32_t Status = 0;
    double BuildProgress = 0.0;
    Ship Vessel;

    // Names Unit as the base, so the inherited fields are not listed again here. The key "Ship"
    // differs from the member it belongs to, Vessel.
    static void DescribeType(Json::TypeBuilder<Dock>& t)
    {
        t.Name("Bench.Dock")
            .Base<Unit>()
            .Field("Status", &Dock::Status)
            .Field("BuildProgress", &Dock::BuildProgress)
            .Field("Ship", &Dock::Vessel);
    }
};

// A one-member object around the text, so each counter adds an object level to the save and not
// just a string.
struct Statistic
{
    std::string m_Value;

    static void DescribeType(Json::TypeBuilder<Statistic>& t)
    {
        t.Name("Bench.Statistic").Field("m_Value", &Statistic::m_Value);
    }
};

struct Town
{
    int32_t PortId = 0;
    std::string Name;
    std::string Money;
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
            .Field("Money", &Town::Money)
            .Field("Unlocked", &Town::Unlocked)
            .Field("Production", &Town::Production)
            .Field("Stable", &Town::Stable)
            .Field("Docks", &Town::Docks)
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
        t.Name("Bench.World")
            .Field("Version", &World::Version)
            .Field("LastSaveTime", &World::LastSaveTime)
            .Field("Towns", &World::Towns)
            .Field("Boosters", &World::Boosters)
            .Field("Statistics", &World::Statistics);
    }
};

// Late in the game: every town open, their docks built and sailing.
constexpr int32_t TOWNS = 10;
// Must stay below 256: dock ids are PortId + 1 up to PortId + DOCKS_PER_TOWN, and MakeTown gives
// PortId + 256 to the stable and PortId + 512 to the production. With 10 towns this makes 240
// docks.
constexpr int32_t DOCKS_PER_TOWN = 24;

// Fills a World from one Sequence shared by all its methods. The order of the calls is therefore
// part of the result: one draw added or taken away shifts every value drawn after it, and figures
// measured before and after are then for different documents.
class WorldBuilder
{
public:
    // Towns come first, then the world's own boosters and statistics, all from the same running
    // sequence. A second Build on one builder would go on from where the first stopped and give
    // other values, so Documents uses a fresh builder.
    World Build()
    {
        World world;
        world.Version = "1.42.0";
        world.LastSaveTime = DateTime(2024, 1, 31, 8, 5, 9);
        for (int32_t t = 0; t < TOWNS; ++t)
            world.Towns.push_back(MakeTown(t));
        // The unit id -1 matches no unit of the save, since MakeTown hands out ids above 4096.
        world.Boosters = Boosters(6, -1);
        world.Statistics = Statistics();
        return world;
    }

private:
    // A large number's text: "mantissa: 12.5, exponent: 7".
    std::string Number()
    {
        // The number of decimals, 0 to 3. With 0 the mantissa stays whole and no point is written.
        const int32_t scale = r.Small(4);
        std::string mantissa = std::to_string(1 + r.Small(999));
        if (scale > 0)
            mantissa += "." + std::to_string(100000 + r.Small(900000)).substr(1, static_cast<size_t>(scale));
        // The exponent runs from 0 to 29. The decimals above come from a six-digit number whose
        // first digit is cut off, which keeps leading zeros: with scale 2, a whole part of 12 and
        // a draw of 407300, the sum is 507300, substr(1, 2) gives "07", and the mantissa is
        // "12.07".
        return "mantissa: " + mantissa + ", exponent: " + std::to_string(r.Small(30));
    }

    std::vector<Booster> Boosters(int32_t count, int32_t unitId)
    {
        // All boosters are created with their defaults first and then filled in place, so the
        // vector allocates once.
        std::vector<Booster> boosters(static_cast<size_t>(count));
        for (Booster& booster : boosters)
        {
            booster.BoosterId = "Booster_Income_x" + std::to_string(2 + r.Small(3));
            booster.Expiration = DateTime(2024, 2, 1 + r.Small(9), 10 + r.Small(10), 30, 0);
            booster.UnitID = unitId;
        }
        return boosters;
    }

    // Sets the part that docks, productions and stables have in common. Workers are appended, not
    // replaced, so the unit has to come in with an empty list, as MakeTown's newly made units do.
    void FillUnit(Unit& unit, int32_t id, int32_t workers)
    {
        unit.UnitID = id;
        unit.Level = 1 + r.Small(400);
        unit.StoredCargo = Number();
        unit.Income = Number();
        // The braces matter for the draws: in a braced list they are evaluated from left to right,
        // so phase, progress and cargo take their numbers in that order with any compiler.
        // Progress is a multiple of 1/10000 from 0 to 0.9999.
        for (int32_t i = 0; i < workers; ++i)
            unit.Workers.push_back({r.Small(5), static_cast<float>(r.Small(10000)) / 10000.0f, Number()});
    }

    Town MakeTown(int32_t index)
    {
        Town town;
        // Leaves 4096 ids to each town: index 0 gives 4096 and index 1 gives 8192. In the first
        // town the stable is 4352, the production 4608 and the docks 4097 to 4120, so no two units
        // of the world share an id.
        town.PortId = (index + 1) << 12;
        town.Name = "Port " + std::to_string(index);
        town.Money = Number();
        town.Unlocked = true;
        FillUnit(town.Production, town.PortId + 512, 4);
        FillUnit(town.Stable, town.PortId + 256, 5);
        for (int32_t d = 0; d < DOCKS_PER_TOWN; ++d)
        {
            // The reference points into the vector and is good only until the next emplace_back,
            // which may move the docks. It is used within this one pass.
            Dock& dock = town.Docks.emplace_back();
            FillUnit(dock, town.PortId + d + 1, 3);
            dock.Status = r.Small(6);
            // Dividing by 7 gives mostly endless fractions (1 / 7 = 0.142857...), so the save also
            // holds doubles that take a long row of digits to write and read, beside the short
            // ones.
            dock.BuildProgress = static_cast<double>(r.Small(1000000)) / 7.0;
            dock.Vessel.SettingsID = "Ship_Cargo_" + std::to_string(r.Small(40));
            dock.Vessel.Paint = r.Small(8);
            // The two escapes are the UTF-8 bytes of "é", which puts non-ASCII text into every
            // ship name. A hex escape takes in all hex digits that follow it, and it ends here
            // because "t" is not one; a letter from a to f in that place would be swallowed.
            dock.Vessel.ShipName = "Marigold \xC3\xA9toile " + std::to_string(r.Small(100));
            dock.Vessel.Boosters = Boosters(2, dock.UnitID);
            dock.Vessel.CargoCapacity = Number();
            dock.Vessel.TripTime = static_cast<float>(r.Small(100000)) / 100.0f;
        }
        town.Boosters = Boosters(3, town.PortId);
        town.Statistics = Statistics();
        return town;
    }

    // Used for each town and once for the world, so the same 24 names come back 11 times as keys,
    // with fresh values each time. Repeated keys are usual in real saves and a load of their own
    // for a reader.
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
            statistics[counter].m_Value = Number();
        return statistics;
    }

    Sequence r{12345};
};

} // namespace Save

// ---- the synthetic documents --------------------------------------------------------------------

void AppendInt(std::string& out, int64_t value)
{
    // Room for any int64_t: the longest, the lowest negative one, takes 20 characters with its
    // sign. to_chars writes no terminator, so the end pointer it returns marks where the digits
    // stop.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A fixed-point number with six decimals, as coordinates are usually given.
void AppendMicros(std::string& out, int64_t micros)
{
    // The sign is written by itself because the whole part can lose it: -500000 divided by 1000000
    // is 0, and the text has to be "-0.500000".
    if (micros < 0)
        out.push_back('-');
    // The negation would overflow for the lowest int64_t, so callers must stay clear of it.
    // MakeNumbers stays within about 132 million either way.
    const int64_t magnitude = micros < 0 ? -micros : micros;
    AppendInt(out, magnitude / 1000000);
    out.push_back('.');
    // Adding 1000000 makes the text seven digits long, and appending from position 1 drops the
    // leading 1, which keeps the zeros in front. For 1000042 the remainder is 42, the text
    // "1000042" and the appended part "000042", so the whole reads "1.000042".
    const std::string fraction = std::to_string(1000000 + magnitude % 1000000);
    out.append(fraction, 1);
}

// Writes 24 lines of 1200 points, 28800 points or 86400 numbers, straight into one string. The
// braces and commas are placed by hand, so a change to the shape has to keep the text valid JSON.
std::string MakeNumbers()
{
    Sequence r(777);
    std::string out = "{\"type\":\"FeatureCollection\",\"features\":[";
    for (int32_t f = 0; f < 24; ++f)
    {
        if (f > 0)
            out.push_back(',');
        out += "{\"type\":\"Feature\",\"properties\":{\"name\":\"Route ";
        AppendInt(out, f);
        out += "\",\"id\":";
        AppendInt(out, 90000 + f);
        out += "},\"geometry\":{\"type\":\"LineString\",\"coordinates\":[";
        // Longitude and latitude are counted in millionths of a degree as integers, so the walk
        // below adds up without rounding. The starts lie within 120 degrees and 60 degrees of
        // zero.
        int64_t lon = -120000000 + r.Small(240000000);
        int64_t lat = -60000000 + r.Small(120000000);
        for (int32_t p = 0; p < 1200; ++p)
        {
            // Each step moves by -0.01 to 0.01 degrees. Over 1200 steps that is 12 degrees at
            // most, so longitudes stay within 132 and latitudes within 72, both inside the valid
            // ranges without any clamping.
            lon += r.Small(20001) - 10000;
            lat += r.Small(20001) - 10000;
            out += p > 0 ? ",[" : "[";
            AppendMicros(out, lon);
            out.push_back(',');
            AppendMicros(out, lat);
            out.push_back(',');
            // The third value is a plain integer from 0 to 3999, so each point mixes two numbers
            // with a fraction and one without, and readers go through both of their number paths.
            AppendInt(out, r.Small(4000));
            out.push_back(']');
        }
        out += "]}}";
    }
    out += "]}";
    return out;
}

std::string MakeStrings()
{
    // One row per script or language and eight entries in each. The draws below use Small(8) for
    // the row and for the column, so a new row or column is never picked unless that bound grows
    // with it. The source has to be read as UTF-8. Some of the emoji lie beyond U+FFFF, which a
    // writer that escapes has to spell as a surrogate pair.
    static const char* const WORDS[][8] = {
        {"Hafen", "Schiff", "Ladung", "Möwe", "Kräne", "Fähre", "Lotse", "Dünen"},
        {"port", "navire", "cargaison", "mouette", "grue", "écluse", "phare", "marée"},
        {"порт", "корабль", "груз", "чайка", "кран", "паром", "маяк", "прилив"},
        {"λιμάνι", "πλοίο", "φορτίο", "γλάρος", "γερανός", "πορθμείο", "φάρος", "παλίρροια"},
        {"港", "船", "貨物", "カモメ", "クレーン", "フェリー", "灯台", "潮"},
        {"港口", "船只", "货物", "海鸥", "起重机", "渡轮", "灯塔", "潮汐"},
        {"ميناء", "سفينة", "شحنة", "نورس", "رافعة", "عبارة", "منارة", "مد"},
        {"⚓", "🚢", "📦", "🐦", "🏗️", "⛴️", "🗼", "🌊"},
    };
    Sequence r(4242);
    // The entries are built as a tree and dumped, which leaves quoting to nlohmann. Its default
    // objects keep their keys sorted, so the text has id, key, language, note, text in that order,
    // whatever the order in the braces below.
    nlohmann::json entries = nlohmann::json::array();
    for (int32_t i = 0; i < 2400; ++i)
    {
        const int32_t language = r.Small(8);
        std::string text;
        // From 6 to 19 words, all from one row, so that an entry's text stays in one script. The
        // note further down draws its own row and may be in another.
        const int32_t words = 6 + r.Small(14);
        for (int32_t w = 0; w < words; ++w)
        {
            if (w > 0)
                text += ' ';
            text += WORDS[language][r.Small(8)];
        }
        entries.push_back({{"id", 1000 + i},
                           {"key", "Text.Quest." + std::to_string(i)},
                           {"language", language},
                           {"text", text},
                           {"note", WORDS[r.Small(8)][r.Small(8)]}});
    }
    // A single pair whose first part is a string makes an object, so the root is {"texts": [...]}.
    // dump() without arguments writes no white space and leaves UTF-8 unescaped.
    return nlohmann::json{{"texts", entries}}.dump();
}

// Objects nested in chains, every third level an array, down to the reader's depth limit.
std::string MakeDeep()
{
    Sequence r(99);
    std::string out = "[";
    for (int32_t chain = 0; chain < 300; ++chain)
    {
        if (chain > 0)
            out.push_back(',');
        // The depth runs from 40 to MAX_NESTING_DEPTH - 1. The loop opens depth - 1 containers,
        // and the outer array and the leaf object add two, so the deepest chain has exactly
        // MAX_NESTING_DEPTH levels. The limit must be above 40, or Small would get a range that is
        // not positive.
        const int32_t depth = 40 + r.Small(Reader::MAX_NESTING_DEPTH - 40);
        // Collects the closing brackets in the order the containers are opened and is appended
        // backwards once the leaf is written. With depth 4, levels 1 and 2 are objects and level 3
        // an array: closing is "}}]" and the text ends in "]}}".
        std::string closing;
        for (int32_t level = 1; level < depth; ++level)
        {
            if (level % 3 == 0)
            {
                out += "[";
                closing += "]";
            }
            else
            {
                out += "{\"id\":";
                AppendInt(out, level);
                out += ",\"next\":";
                closing += "}";
            }
        }
        out += "{\"leaf\":true,\"name\":\"end of chain\"}";
        out.append(closing.rbegin(), closing.rend());
    }
    out += "]";
    return out;
}

// Gives one text per settings file. MARIGOLD_DATA_DIR has to be defined as a string literal by the
// build, as it is joined to the folder name at compile time. If the folder does not exist, the
// directory iterator throws.
std::vector<std::string> ReadSettings()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(MARIGOLD_DATA_DIR "/Settings"))
    {
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // A directory is listed in no particular order, so the paths are sorted to read the files in
    // the same order on every run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const auto& file : files)
    {
        // Binary mode keeps the bytes as they are on disk, so the sizes do not depend on a
        // platform's line ending conversion.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

// ---- the documents ------------------------------------------------------------------------------

struct Document
{
    // Documents fills Name and Texts from a braced list in this order and leaves Bytes at 0 for
    // the sum that follows, so new members belong at the end.
    std::string Name;
    std::vector<std::string> Texts; // read one after another
    int64_t Bytes = 0;
};

// Builds all the documents on the first call and keeps them for the whole run, so every benchmark
// reads the same texts and references to them stay valid. The position in the vector is the
// benchmark's argument. The benchmarks call this, directly or through Record, before they start
// counting, which keeps the building out of their figures.
const std::vector<Document>& Documents()
{
    static const std::vector<Document> documents = []
    {
        std::vector<Document> all;
        all.push_back({"save", {Json::Mapper::ToJson(Save::WorldBuilder().Build())}});
        all.push_back({"numbers", {MakeNumbers()}});
        all.push_back({"strings", {MakeStrings()}});
        all.push_back({"deep", {MakeDeep()}});
        all.push_back({"settings", ReadSettings()});
        for (Document& document : all)
        {
            for (const std::string& text : document.Texts)
                document.Bytes += static_cast<int64_t>(text.size());
        }
        return all;
    }();
    return documents;
}

// Has to match the number of documents built above: it sets the range of arguments at the end and
// the number of slots in Record. A larger value would make Get index past the vector's end.
constexpr int64_t DOCUMENT_COUNT = 5;

// range(0) is the argument that the benchmark was registered with, 0 to 4. The index is not
// checked.
const Document& Get(const benchmark::State& state)
{
    return Documents()[static_cast<size_t>(state.range(0))];
}

// Bytes per second of the document, its name and size, and the allocations per document.
class Counters
{
public:
    // Takes the starting values of the allocation counters, so whatever should stay out of the
    // count (parsing the trees to write, recording tokens) has to be done before this object is
    // made. A nodeBytes of 0 means that no "node_bytes" is reported.
    explicit Counters(benchmark::State& state, size_t nodeBytes = 0)
        : m_State(state), m_NodeBytes(nodeBytes), m_Allocations(Bench::AllocationCount()),
          m_Bytes(Bench::AllocatedBytes())
    {
    }
    // Reports when the scope ends, which has to be after the loop, when the iteration count is
    // known. The state is held by reference and must outlive this object.
    ~Counters()
    {
        const Document& document = Get(m_State);
        const auto iterations = static_cast<double>(m_State.iterations());
        // Counts the document's own size, in the write benchmarks too. Writers that make texts of
        // different lengths from one document are so compared on the same base.
        m_State.SetBytesProcessed(static_cast<int64_t>(m_State.iterations()) * document.Bytes);
        m_State.SetLabel(document.Name + " " + std::to_string(document.Bytes / 1024) + " KB");
        m_State.counters["allocs"] =
            static_cast<double>(Bench::AllocationCount() - m_Allocations) / iterations;
        m_State.counters["alloc_bytes"] = static_cast<double>(Bench::AllocatedBytes() - m_Bytes) / iterations;
        if (m_NodeBytes != 0)
            m_State.counters["node_bytes"] = static_cast<double>(m_NodeBytes);
    }

private:
    benchmark::State& m_State;
    size_t m_NodeBytes;
    int64_t m_Allocations;
    int64_t m_Bytes;
};

// RapidJSON allocates with malloc through its allocators; this one counts like operator new.
struct CountingAllocator : rapidjson::CrtAllocator
{
    // Hides the base's function instead of overriding it: RapidJSON's templates call the allocator
    // through its static type, so no virtual call is needed. Free is inherited unchanged.
    void* Malloc(size_t size)
    {
        Count(size);
        return CrtAllocator::Malloc(size);
    }
    // Counts the whole new size as operator new would for a fresh block, not the growth: going
    // from 1024 to 2048 bytes adds 2048.
    void* Realloc(void* original, size_t originalSize, size_t newSize)
    {
        Count(newSize);
        return CrtAllocator::Realloc(original, originalSize, newSize);
    }
    static void Count(size_t size)
    {
        // CrtAllocator asks for no memory when the size is 0, so there is nothing to count.
        if (size == 0)
            return;
        ++Bench::t_Allocations;
        Bench::t_AllocatedBytes += static_cast<int64_t>(size);
    }
};

using RapidDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<CountingAllocator>,
                               CountingAllocator>;

// ---- reading into the tree ----------------------------------------------------------------------

// The values of a tree.
int64_t CountNodes(Data* data)
{
    // Starts at 1 for the value itself and adds the subtrees. A member or element held as a null
    // pointer has no node and adds nothing, and property names are not counted. The root must not
    // be null. The recursion goes as deep as the tree, which the reader's depth limit bounds for
    // parsed documents.
    int64_t count = 1;
    if (data->JsonType() == Json::EType::Object)
    {
        for (auto& member : *data)
            count += member.Value ? CountNodes(member.Value.get()) : 0;
    }
    else if (data->JsonType() == Json::EType::Array)
    {
        for (auto& element : data->EnsureArray())
            count += element ? CountNodes(element.get()) : 0;
    }
    return count;
}

// Our nodes come from the node pool, which the heap counters see only when it grows: "nodes" and
// "pool_bytes" give them per document.
void BM_Read_Ours_Tree(benchmark::State& state)
{
    const Document& document = Get(state);
    {
        // The inner scope ends right after the loop, so the counters are read before the trees are
        // parsed once more for CountNodes below. Without it that extra parse would be in the
        // allocations per document.
        Counters counters(state, sizeof(Data));
        for (auto _ : state)
        {
            // The tree lives only to the end of the statement, so the time covers freeing its
            // nodes as well as building them. The same holds for the nlohmann benchmark below.
            for (const std::string& text : document.Texts)
                benchmark::DoNotOptimize(Data::FromJson(text));
        }
    }
    int64_t nodes = 0;
    for (const std::string& text : document.Texts)
        nodes += CountNodes(Data::FromJson(text).get());
    state.counters["nodes"] = static_cast<double>(nodes);
    // Worked out, not measured: the nodes of all the texts times the size of one pool block.
    state.counters["pool_bytes"] =
        static_cast<double>(nodes * static_cast<int64_t>(Json::NodePool::BLOCK_SIZE));
}

void BM_Read_Nlohmann_Parse(benchmark::State& state)
{
    const Document& document = Get(state);
    Counters counters(state, sizeof(nlohmann::json));
    for (auto _ : state)
    {
        for (const std::string& text : document.Texts)
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
}

void BM_Read_RapidJson_Document(benchmark::State& state)
{
    const Document& document = Get(state);
    Counters counters(state, sizeof(RapidDocument::ValueType));
    for (auto _ : state)
    {
        for (const std::string& text : document.Texts)
        {
            // A new document for each text, so that setting up and releasing its memory pool is
            // part of the time, as building and freeing are for the other two libraries.
            RapidDocument tree;
            // This form of Parse reads a const text and copies its strings into the tree. The
            // in-situ form would write into the buffer, and the texts are shared by all the
            // benchmarks.
            tree.Parse(text.c_str(), text.size());
            benchmark::DoNotOptimize(tree.IsObject());
        }
    }
}

// ---- writing the tree ---------------------------------------------------------------------------

// Each library writes its own tree of the document into a new text.
void BM_Write_Ours_Tree(benchmark::State& state)
{
    const Document& document = Get(state);
    // The trees are parsed before the counters are made, so the loop times the writing alone and
    // "allocs" leaves the parsing out.
    std::vector<std::unique_ptr<Data>> trees;
    for (const std::string& text : document.Texts)
        trees.push_back(Data::FromJson(text));
    Counters counters(state);
    for (auto _ : state)
    {
        for (const auto& tree : trees)
            benchmark::DoNotOptimize(tree->ToJson(false, true).data());
    }
    double written = 0;
    for (const auto& tree : trees)
        written += static_cast<double>(tree->ToJson(false, false).size());
    state.counters["text_bytes"] = written;
}

void BM_Write_Nlohmann_Dump(benchmark::State& state)
{
    const Document& document = Get(state);
    std::vector<nlohmann::json> trees;
    for (const std::string& text : document.Texts)
        trees.push_back(nlohmann::json::parse(text));
    Counters counters(state);
    for (auto _ : state)
    {
        for (const auto& tree : trees)
            benchmark::DoNotOptimize(tree.dump());
    }
    double written = 0;
    for (const auto& tree : trees)
        written += static_cast<double>(tree.dump().size());
    state.counters["text_bytes"] = written;
}

void BM_Write_RapidJson_Document(benchmark::State& state)
{
    const Document& document = Get(state);
    // Held through pointers because a RapidJSON document cannot be copied, and each one owns the
    // pool its values live in.
    std::vector<std::unique_ptr<RapidDocument>> trees;
    for (const std::string& text : document.Texts)
    {
        trees.push_back(std::make_unique<RapidDocument>());
        trees.back()->Parse(text.c_str(), text.size());
    }
    Counters counters(state);
    for (auto _ : state)
    {
        for (const auto& tree : trees)
        {
            // A new buffer and writer for each text, so the cost of growing the output is in the
            // time, as it is for the texts the other two libraries return.
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            tree->Accept(writer);
            benchmark::DoNotOptimize(buffer.GetString());
        }
    }
}

// ---- token level, for reference -----------------------------------------------------------------

// Takes a token's value as a handler of the event parsers below does: a string's length, one for
// anything else.
struct ValueTaker
{
    // For a string_view this overload wins over the template, since a plain function is preferred
    // when both match equally well. The template takes every other alternative of the reader's
    // variant, which std::visit needs in order to compile.
    size_t operator()(std::string_view text) const { return text.size(); }
    template <typename T>
    size_t operator()(const T&) const
    {
        return 1;
    }
};

// Our pull reader, every value taken (what the mapper does).
void BM_Read_Ours_Tokens(benchmark::State& state)
{
    const Document& document = Get(state);
    Counters counters(state);
    for (auto _ : state)
    {
        for (const std::string& text : document.Texts)
        {
            Reader reader{std::string_view(text)};
            size_t sum = 0;
            // Tokens for brackets are visited too, so they also go into the sum. The sum has no
            // meaning of its own; it keeps the compiler from dropping the work on the values.
            while (reader.Read())
                sum += std::visit(ValueTaker(), reader.Value());
            benchmark::DoNotOptimize(sum);
        }
    }
}

// nlohmann's event parser with a handler that takes every value.
struct NlohmannTaker : nlohmann::json_sax<nlohmann::json>
{
    // The sum also serves as the handlers' return value: any number but 0 converts to true, which
    // tells the parser to go on. The handlers for brackets return true without counting.
    size_t Sum = 0;
    bool null() override { return ++Sum; }
    bool boolean(bool) override { return ++Sum; }
    bool number_integer(number_integer_t) override { return ++Sum; }
    bool number_unsigned(number_unsigned_t) override { return ++Sum; }
    bool number_float(number_float_t, const string_t&) override { return ++Sum; }
    bool string(string_t& s) override { return Sum += s.size(); }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t& s) override { return Sum += s.size(); }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        // Ends the parse, and sax_parse then returns false instead of throwing.
        return false;
    }
};

void BM_Read_Nlohmann_Sax(benchmark::State& state)
{
    const Document& document = Get(state);
    Counters counters(state);
    for (auto _ : state)
    {
        for (const std::string& text : document.Texts)
        {
            NlohmannTaker taker;
            nlohmann::json::sax_parse(text, &taker);
            benchmark::DoNotOptimize(taker.Sum);
        }
    }
}

// The base takes this type as a template argument and sends every event not handled here to
// Default, brackets included. Leaving the argument out would make it call its own Default, which
// counts nothing. An opening bracket makes Sum 1 at once, so later events return true even for an
// empty string.
struct RapidTaker : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RapidTaker>
{
    size_t Sum = 0;
    bool Default() { return ++Sum; }
    bool String(const char*, rapidjson::SizeType length, bool) { return Sum += length; }
    bool Key(const char*, rapidjson::SizeType length, bool) { return Sum += length; }
};

void BM_Read_RapidJson_Sax(benchmark::State& state)
{
    const Document& document = Get(state);
    Counters counters(state);
    for (auto _ : state)
    {
        for (const std::string& text : document.Texts)
        {
            RapidTaker taker;
            rapidjson::Reader reader;
            // The stream carries no length and stops at the terminating zero, which c_str()
            // provides.
            rapidjson::StringStream stream(text.c_str());
            reader.Parse(stream, taker);
            benchmark::DoNotOptimize(taker.Sum);
        }
    }
}

// The document as a compact list of tokens, so that a writer can be driven token by token as
// the mapper drives it, without building anything on the way.
struct RecordedToken
{
    Reader::EToken Token;
    uint32_t Length; // of a string value
    // Token tells which member holds the value: Text for strings and property names, Long for both
    // Int and Long. The tokens for brackets and null leave Text at a null pointer. Reading another
    // member than the one set is not allowed.
    union
    {
        const char* Text;
        double Double;
        int64_t Long;
        uint64_t ULong;
        bool Bool;
    };

    // Only for strings and property names. The text has no terminator of its own, so Length has to
    // go with it.
    std::string_view String() const { return std::string_view(Text, Length); }
};

// The tokens point into this object's own Strings. A copy's tokens would still point into the
// recording it was copied from.
struct Recording
{
    std::string Strings; // the string values one after another; never grows once recorded
    std::vector<RecordedToken> Tokens;
};

RecordedToken Recorded(const Reader& reader, std::string& strings)
{
    // The inner braces set the union's first member, Text, to null, so a token without a value has
    // a defined content.
    RecordedToken t{reader.Token(), 0, {nullptr}};
    const Reader::TokenValue& value = reader.Value();
    if (const auto* text = std::get_if<std::string_view>(&value))
    {
        strings.append(*text);
        // The string is copied because the reader is gone by the time of the replay, and the
        // pointer is taken after the append. If Strings holds "id" and "next" comes in, the size
        // becomes 6, and 6 - 4 puts Text at offset 2. Growing the buffer later would leave such
        // pointers dangling, hence the reserve in Record.
        t.Text = strings.data() + strings.size() - text->size();
        t.Length = static_cast<uint32_t>(text->size());
    }
    else if (const auto* number = std::get_if<double>(&value))
        t.Double = *number;
    else if (const auto* whole = std::get_if<int32_t>(&value))
        t.Long = *whole;
    else if (const auto* wide = std::get_if<int64_t>(&value))
        t.Long = *wide;
    else if (const auto* unsignedWide = std::get_if<uint64_t>(&value))
        t.ULong = *unsignedWide;
    else if (const auto* flag = std::get_if<bool>(&value))
        t.Bool = *flag;
    return t;
}

const std::vector<Recording>& Record(const benchmark::State& state)
{
    // One slot per document, kept for the whole run and shared by the two token writers. The outer
    // vector never changes its size, so the returned reference stays valid.
    static std::vector<std::vector<Recording>> recordings(DOCUMENT_COUNT);
    std::vector<Recording>& r = recordings[static_cast<size_t>(state.range(0))];
    // An empty slot means that the document has not been recorded yet. The first benchmark to ask
    // pays for it, before its counting starts.
    if (r.empty())
    {
        for (const std::string& text : Get(state).Texts)
        {
            Recording& recording = r.emplace_back();
            // The values are no longer than the text, so the strings' room is reserved once.
            recording.Strings.reserve(text.size());
            Reader reader{std::string_view(text)};
            while (reader.Read())
                recording.Tokens.push_back(Recorded(reader, recording.Strings));
        }
    }
    return r;
}

// Drives a writer through a recording: sink has one call per kind of token.
template <typename Sink>
void Replay(const Recording& recording, Sink& sink)
{
    for (const RecordedToken& t : recording.Tokens)
    {
        switch (t.Token)
        {
        case Reader::EToken::ObjectStart:
            sink.ObjectStart();
            break;
        case Reader::EToken::ObjectEnd:
            sink.ObjectEnd();
            break;
        case Reader::EToken::ArrayStart:
            sink.ArrayStart();
            break;
        case Reader::EToken::ArrayEnd:
            sink.ArrayEnd();
            break;
        case Reader::EToken::PropertyName:
            sink.Name(t.String());
            break;
        case Reader::EToken::String:
            sink.String(t.String());
            break;
        case Reader::EToken::Int:
        // Both kinds share a case because Recorded widens an int32_t into the Long member.
        case Reader::EToken::Long:
            sink.Long(t.Long);
            break;
        case Reader::EToken::ULong:
            sink.ULong(t.ULong);
            break;
        case Reader::EToken::Double:
            sink.Double(t.Double);
            break;
        case Reader::EToken::Bool:
            sink.Bool(t.Bool);
            break;
        // Null arrives here, and so would any token kind not listed above: a kind added to the
        // reader would be written as null until it gets a case of its own.
        default:
            sink.Null();
            break;
        }
    }
}

// Maps Replay's calls onto our writer. It only refers to the writer, which must outlive it. The
// calls are resolved at compile time, so the adapter adds no virtual call to what is timed.
struct OurSink
{
    Writer& W;
    void ObjectStart() { W.WriteObjectStart(); }
    void ObjectEnd() { W.WriteObjectEnd(); }
    void ArrayStart() { W.WriteArrayStart(); }
    void ArrayEnd() { W.WriteArrayEnd(); }
    void Name(std::string_view name) { W.WritePropertyName(name); }
    void String(std::string_view text) { W.Write(text); }
    void Long(int64_t value) { W.Write(value); }
    void ULong(uint64_t value) { W.Write(value); }
    void Double(double value) { W.Write(value); }
    void Bool(bool value) { W.Write(value); }
    // The cast gives the null a type, so that the call goes to the overload for character
    // pointers.
    void Null() { W.Write(static_cast<const char*>(nullptr)); }
};

struct RapidSink
{
    rapidjson::Writer<rapidjson::StringBuffer>& W;
    void ObjectStart() { W.StartObject(); }
    void ObjectEnd() { W.EndObject(); }
    void ArrayStart() { W.StartArray(); }
    void ArrayEnd() { W.EndArray(); }
    // The length is passed along because the recorded strings lie directly one after another;
    // without it RapidJSON would look for a terminator and run on into the next string.
    void Name(std::string_view name) { W.Key(name.data(), static_cast<rapidjson::SizeType>(name.size())); }
    void String(std::string_view text)
    {
        W.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    void Long(int64_t value) { W.Int64(value); }
    void ULong(uint64_t value) { W.Uint64(value); }
    void Double(double value) { W.Double(value); }
    void Bool(bool value) { W.Bool(value); }
    void Null() { W.Null(); }
};

void BM_Write_Ours_Tokens(benchmark::State& state)
{
    const std::vector<Recording>& recordings = Record(state);
    // One writer serves the whole run and is made before the counters, so its construction is not
    // counted. Reset before each text starts a new document.
    Writer writer(1024);
    OurSink sink{writer};
    Counters counters(state);
    for (auto _ : state)
    {
        for (const Recording& recording : recordings)
        {
            writer.Reset();
            Replay(recording, sink);
            benchmark::DoNotOptimize(writer.Text().data());
        }
    }
}

// RapidJSON's writer driven by the same tokens.
void BM_Write_RapidJson_Tokens(benchmark::State& state)
{
    const std::vector<Recording>& recordings = Record(state);
    rapidjson::StringBuffer buffer;
    Counters counters(state);
    for (auto _ : state)
    {
        for (const Recording& recording : recordings)
        {
            // Clear empties the buffer but keeps its memory, so after the first rounds the writing
            // goes on without growing it. Without the call each text would be added to the one
            // before.
            buffer.Clear();
            // A writer keeps track of its nesting and of having written a root, so each text gets
            // a new one on the shared buffer.
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            RapidSink sink{writer};
            Replay(recording, sink);
            benchmark::DoNotOptimize(buffer.GetString());
        }
    }
}

} // namespace

// Registers a benchmark once per document. DenseRange includes both ends, hence the - 1: the
// arguments are 0 to 4, and the argument shows in the name, as in BM_Read_Ours_Tree/3 for the deep
// document.
#define MARIGOLD_JSON_BENCHMARK(name) BENCHMARK(name)->DenseRange(0, DOCUMENT_COUNT - 1)

MARIGOLD_JSON_BENCHMARK(BM_Read_Ours_Tree);
MARIGOLD_JSON_BENCHMARK(BM_Read_Nlohmann_Parse);
MARIGOLD_JSON_BENCHMARK(BM_Read_RapidJson_Document);
MARIGOLD_JSON_BENCHMARK(BM_Write_Ours_Tree);
MARIGOLD_JSON_BENCHMARK(BM_Write_Nlohmann_Dump);
MARIGOLD_JSON_BENCHMARK(BM_Write_RapidJson_Document);
MARIGOLD_JSON_BENCHMARK(BM_Read_Ours_Tokens);
MARIGOLD_JSON_BENCHMARK(BM_Read_Nlohmann_Sax);
MARIGOLD_JSON_BENCHMARK(BM_Read_RapidJson_Sax);
MARIGOLD_JSON_BENCHMARK(BM_Write_Ours_Tokens);
MARIGOLD_JSON_BENCHMARK(BM_Write_RapidJson_Tokens);

// Reading and writing a save-sized JSON document with our library, beside nlohmann::json and
// RapidJSON in the same run. The document has the shapes of the save components: towns with
// production, stable and docks with ships and workers, boosters and statistics, large numbers
// as their "mantissa: ..., exponent: ..." texts.
#include "Shared/Json/Data.h"
#include "Shared/Json/Reader.h"
#include "Shared/Json/Writer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::Reader;
using Ostrel::Shared::Json::Writer;

// ---- the document -------------------------------------------------------------------------------

class SaveBuilder
{
public:
    explicit SaveBuilder(Writer& writer) : w(writer) {}

    void World(int32_t towns, int32_t docksPerTown)
    {
        w.WriteObjectStart();
        Name("Version", "1.42.0");
        Name("LastSaveTime", "01/31/2024 08:05:09");
        w.WritePropertyName("Towns");
        w.WriteArrayStart();
        for (int32_t t = 0; t < towns; ++t)
            Town(t, docksPerTown);
        w.WriteArrayEnd();
        w.WritePropertyName("Boosters");
        Boosters(6, -1);
        w.WritePropertyName("Statistics");
        Statistics();
        w.WriteObjectEnd();
    }

private:
    uint32_t Next() { return m_State = m_State * 1664525u + 1013904223u; }
    int32_t Small(int32_t range) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(range)); }

    std::string LargeNumber()
    {
        const int32_t scale = Small(4);
        std::string mantissa = std::to_string(1 + Small(999));
        if (scale > 0)
            mantissa += "." + std::to_string(100000 + Small(900000)).substr(0, static_cast<size_t>(scale));
        return "mantissa: " + mantissa + ", exponent: " + std::to_string(Small(12));
    }

    void Name(const char* name, std::string_view value)
    {
        w.WritePropertyName(name);
        w.Write(value);
    }
    void Name(const char* name, int32_t value)
    {
        w.WritePropertyName(name);
        w.Write(value);
    }
    void Number(const char* name)
    {
        w.WritePropertyName(name);
        w.Write(std::string_view(LargeNumber()));
    }

    void Workers(int32_t count)
    {
        w.WritePropertyName("Workers");
        w.WriteArrayStart();
        for (int32_t i = 0; i < count; ++i)
        {
            w.WriteObjectStart();
            Name("Phase", Small(5));
            w.WritePropertyName("Progress");
            w.Write(static_cast<float>(Small(10000)) / 10000.0f);
            Number("Cargo");
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
    }

    void Boosters(int32_t count, int32_t unitId)
    {
        w.WriteArrayStart();
        for (int32_t i = 0; i < count; ++i)
        {
            w.WriteObjectStart();
            Name("BoosterId", "Booster_Income_x" + std::to_string(2 + Small(3)));
            Name("Expiration",
                 "02/0" + std::to_string(1 + Small(9)) + "/2024 1" + std::to_string(Small(10)) + ":30:00");
            Name("UnitID", unitId);
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
    }

    void Unit(int32_t id, int32_t workers)
    {
        Name("UnitID", id);
        Name("Level", 1 + Small(200));
        Name("RequestedLevel", 0);
        Number("StoredCargo");
        Number("Income");
        Workers(workers);
    }

    void Dock(int32_t id)
    {
        w.WriteObjectStart();
        Unit(id, 3);
        Name("Status", Small(6));
        w.WritePropertyName("BuildProgress");
        w.Write(static_cast<double>(Small(1000000)) / 7.0);
        w.WritePropertyName("Ship");
        w.WriteObjectStart();
        Name("SettingsID", "Ship_Cargo_" + std::to_string(Small(40)));
        Name("Paint", Small(8));
        Name("ShipName", "Marigold \xC3\xA9toile " + std::to_string(Small(100)));
        w.WritePropertyName("Boosters");
        Boosters(2, id);
        Number("CargoCapacity");
        w.WritePropertyName("TripTime");
        w.Write(static_cast<float>(Small(100000)) / 100.0f);
        w.WriteObjectEnd();
        w.WriteObjectEnd();
    }

    void Town(int32_t index, int32_t docks)
    {
        const int32_t town = (index + 1) << 12;
        w.WriteObjectStart();
        Name("PortId", town);
        Name("Name", "Port " + std::to_string(index));
        Number("Money");
        w.WritePropertyName("Unlocked");
        w.Write(index % 2 == 0);
        w.WritePropertyName("Production");
        w.WriteObjectStart();
        Unit(town + 512, 4);
        w.WriteObjectEnd();
        w.WritePropertyName("Stable");
        w.WriteObjectStart();
        Unit(town + 256, 5);
        w.WriteObjectEnd();
        w.WritePropertyName("Docks");
        w.WriteArrayStart();
        for (int32_t d = 0; d < docks; ++d)
            Dock(town + d + 1);
        w.WriteArrayEnd();
        w.WritePropertyName("Boosters");
        Boosters(3, town);
        w.WritePropertyName("Statistics");
        Statistics();
        w.WriteObjectEnd();
    }

    void Statistics()
    {
        static const char* const COUNTERS[] = {
            "MoneyEarnd",     "MoneySpent",     "ShipsSent",     "CargoDelivered", "UpgradesBought",
            "DocksBuilt",     "AdsWatched",     "BoostersUsed",  "ChestsOpened",   "CaptainsHired",
            "ArtifactsFound", "QuestsDone",     "TapsCount",     "OfflineEarned",  "PremiumEarned",
            "PremiumSpent",   "ShipsRepainted", "DebrisCleared", "WaggonsSent",    "ProductionMade",
            "StarsReached",   "StagesReached",  "DaysPlayed",    "SessionsCount",
        };
        w.WriteObjectStart();
        for (const char* counter : COUNTERS)
        {
            w.WritePropertyName(counter);
            w.WriteObjectStart();
            Number("m_Value");
            w.WriteObjectEnd();
        }
        w.WriteObjectEnd();
    }

    Writer& w;
    uint32_t m_State = 12345;
};

std::string MakeDocument(int32_t towns, int32_t docks)
{
    Writer writer(1024);
    SaveBuilder(writer).World(towns, docks);
    return writer.ToString();
}

const std::string& Document(int64_t size)
{
    static const std::string SMALL = MakeDocument(1, 1);
    static const std::string LARGE = MakeDocument(20, 10);
    return size == 0 ? SMALL : LARGE;
}

void Label(benchmark::State& state)
{
    const std::string& json = Document(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
    state.SetLabel(std::to_string(json.size() / 1024) + " KB");
}

// ---- reading ------------------------------------------------------------------------------------

// Takes a token's value as a handler of the event parsers below does: a string's length, one for
// anything else.
struct ValueTaker
{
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
    const std::string& json = Document(state.range(0));
    for (auto _ : state)
    {
        Reader reader{std::string_view(json)};
        size_t sum = 0;
        while (reader.Read())
            sum += std::visit(ValueTaker(), reader.Value());
        benchmark::DoNotOptimize(sum);
    }
    Label(state);
}

void BM_Read_Ours_Tree(benchmark::State& state)
{
    const std::string& json = Document(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Data::FromJson(json));
    Label(state);
}

void BM_Read_Nlohmann_Parse(benchmark::State& state)
{
    const std::string& json = Document(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(json));
    Label(state);
}

// nlohmann's event parser with a handler that takes every value (the token-level counterpart).
struct NlohmannTaker : nlohmann::json_sax<nlohmann::json>
{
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
        return false;
    }
};

void BM_Read_Nlohmann_Sax(benchmark::State& state)
{
    const std::string& json = Document(state.range(0));
    for (auto _ : state)
    {
        NlohmannTaker taker;
        nlohmann::json::sax_parse(json, &taker);
        benchmark::DoNotOptimize(taker.Sum);
    }
    Label(state);
}

void BM_Read_RapidJson_Document(benchmark::State& state)
{
    const std::string& json = Document(state.range(0));
    for (auto _ : state)
    {
        rapidjson::Document document;
        document.Parse(json.c_str(), json.size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    Label(state);
}

struct RapidTaker : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RapidTaker>
{
    size_t Sum = 0;
    bool Default() { return ++Sum; }
    bool String(const char*, rapidjson::SizeType length, bool) { return Sum += length; }
    bool Key(const char*, rapidjson::SizeType length, bool) { return Sum += length; }
};

void BM_Read_RapidJson_Sax(benchmark::State& state)
{
    const std::string& json = Document(state.range(0));
    for (auto _ : state)
    {
        RapidTaker taker;
        rapidjson::Reader reader;
        rapidjson::StringStream stream(json.c_str());
        reader.Parse(stream, taker);
        benchmark::DoNotOptimize(taker.Sum);
    }
    Label(state);
}

// ---- writing ------------------------------------------------------------------------------------

// Every library writes the document from its own value tree.
void BM_Write_Ours_Tree(benchmark::State& state)
{
    const std::unique_ptr<Data> tree = Data::FromJson(Document(state.range(0)));
    Writer writer(1024);
    for (auto _ : state)
    {
        writer.Reset();
        tree->ToJson(writer);
        benchmark::DoNotOptimize(writer.Text().data());
    }
    Label(state);
}

// The document as a compact list of tokens, so that a writer can be driven token by token as
// the mapper drives it, without building anything on the way.
struct RecordedToken
{
    Reader::EToken Token;
    uint32_t Length; // of a string value
    union
    {
        const char* Text;
        double Double;
        int32_t Int;
        bool Bool;
    };

    std::string_view String() const { return std::string_view(Text, Length); }
};

struct Recording
{
    std::string Strings; // the string values one after another; never grows once recorded
    std::vector<RecordedToken> Tokens;
};

RecordedToken Recorded(const Reader& reader, std::string& strings)
{
    RecordedToken t{reader.Token(), 0, {nullptr}};
    const Reader::TokenValue& value = reader.Value();
    if (const auto* text = std::get_if<std::string_view>(&value))
    {
        strings.append(*text);
        t.Text = strings.data() + strings.size() - text->size();
        t.Length = static_cast<uint32_t>(text->size());
    }
    else if (const auto* number = std::get_if<double>(&value))
        t.Double = *number;
    else if (const auto* whole = std::get_if<int32_t>(&value))
        t.Int = *whole;
    else if (const auto* flag = std::get_if<bool>(&value))
        t.Bool = *flag;
    return t;
}

const Recording& Record(int64_t size)
{
    static Recording recordings[2];
    Recording& r = recordings[size == 0 ? 0 : 1];
    if (r.Tokens.empty())
    {
        // The values are no longer than the text, so the strings' room is reserved once.
        r.Strings.reserve(Document(size).size());
        Reader reader{std::string_view(Document(size))};
        while (reader.Read())
            r.Tokens.push_back(Recorded(reader, r.Strings));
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
            sink.Int(t.Int);
            break;
        case Reader::EToken::Double:
            sink.Double(t.Double);
            break;
        case Reader::EToken::Bool:
            sink.Bool(t.Bool);
            break;
        default:
            sink.Null();
            break;
        }
    }
}

struct OurSink
{
    Writer& W;
    void ObjectStart() { W.WriteObjectStart(); }
    void ObjectEnd() { W.WriteObjectEnd(); }
    void ArrayStart() { W.WriteArrayStart(); }
    void ArrayEnd() { W.WriteArrayEnd(); }
    void Name(std::string_view name) { W.WritePropertyName(name); }
    void String(std::string_view text) { W.Write(text); }
    void Int(int32_t value) { W.Write(value); }
    void Double(double value) { W.Write(value); }
    void Bool(bool value) { W.Write(value); }
    void Null() { W.Write(static_cast<const char*>(nullptr)); }
};

struct RapidSink
{
    rapidjson::Writer<rapidjson::StringBuffer>& W;
    void ObjectStart() { W.StartObject(); }
    void ObjectEnd() { W.EndObject(); }
    void ArrayStart() { W.StartArray(); }
    void ArrayEnd() { W.EndArray(); }
    void Name(std::string_view name) { W.Key(name.data(), static_cast<rapidjson::SizeType>(name.size())); }
    void String(std::string_view text)
    {
        W.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    void Int(int32_t value) { W.Int(value); }
    void Double(double value) { W.Double(value); }
    void Bool(bool value) { W.Bool(value); }
    void Null() { W.Null(); }
};

void BM_Write_Ours_Tokens(benchmark::State& state)
{
    const Recording& recording = Record(state.range(0));
    Writer writer(1024);
    OurSink sink{writer};
    for (auto _ : state)
    {
        writer.Reset();
        Replay(recording, sink);
        benchmark::DoNotOptimize(writer.Text().data());
    }
    Label(state);
}

// RapidJSON's writer driven by the same tokens.
void BM_Write_RapidJson_Tokens(benchmark::State& state)
{
    const Recording& recording = Record(state.range(0));
    rapidjson::StringBuffer buffer;
    for (auto _ : state)
    {
        buffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        RapidSink sink{writer};
        Replay(recording, sink);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    Label(state);
}

void BM_Write_Nlohmann_Dump(benchmark::State& state)
{
    const nlohmann::json tree = nlohmann::json::parse(Document(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.dump());
    Label(state);
}

void BM_Write_RapidJson_Document(benchmark::State& state)
{
    rapidjson::Document document;
    document.Parse(Document(state.range(0)).c_str());
    for (auto _ : state)
    {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    Label(state);
}

} // namespace

BENCHMARK(BM_Read_Ours_Tokens)->Arg(0)->Arg(1);
BENCHMARK(BM_Read_Ours_Tree)->Arg(0)->Arg(1);
BENCHMARK(BM_Read_Nlohmann_Parse)->Arg(0)->Arg(1);
BENCHMARK(BM_Read_Nlohmann_Sax)->Arg(0)->Arg(1);
BENCHMARK(BM_Read_RapidJson_Document)->Arg(0)->Arg(1);
BENCHMARK(BM_Read_RapidJson_Sax)->Arg(0)->Arg(1);
BENCHMARK(BM_Write_Ours_Tree)->Arg(0)->Arg(1);
BENCHMARK(BM_Write_Ours_Tokens)->Arg(0)->Arg(1);
BENCHMARK(BM_Write_Nlohmann_Dump)->Arg(0)->Arg(1);
BENCHMARK(BM_Write_RapidJson_Document)->Arg(0)->Arg(1);
BENCHMARK(BM_Write_RapidJson_Tokens)->Arg(0)->Arg(1);

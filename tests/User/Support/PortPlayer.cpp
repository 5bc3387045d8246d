/*
 * Saves and restores balances, towns, docks, boosters and statistics as JSON documents whose
 * numbers survive a round trip exactly. Out writes typed members, and Number, Real, Time, Id and
 * Large are its counterparts for reading; a change to one side's format needs the same change on
 * the other. The world document nests town and dock records, where an empty object keeps a
 * position in its array without storing any fields. Statistics go through the JSON mapper, which
 * relies on the type registration done in PortPlayerSet. The Digest overloads reduce the saved
 * documents to one number, so two players can be compared by what they would save.
 */
#include "PortPlayer.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Data.h"
#include "Shared/Json/Mapper.h"
#include "Shared/Json/Writer.h"
#include "Shared/Storage/Crc64.h"
#include "Simulation/JsonTypes.h"

#include <cstdio>
#include <cstdlib>

namespace UserTest
{
namespace
{

using Ostrel::Game::DataDock;
using Ostrel::Game::DataTown;
using Ostrel::Game::E_Currency;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;
using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;
using Ostrel::Shared::Json::Writer;

// Writes one member at a time into a JSON object.
class Out
{
public:
    // Holds only a reference, so several short-lived Out objects can continue the same document,
    // and the writer must outlive them.
    explicit Out(Writer& writer) : m_Writer(writer) {}

    // The type of the value selects the Value overload and with it the stored format, so a
    // member's C++ type decides how it must be read back.
    template <typename T>
    Out& Put(std::string_view name, const T& value)
    {
        m_Writer.WritePropertyName(name);
        Value(value);
        return *this;
    }
    // Members put after this land in the nested object until the matching End.
    Out& Begin(std::string_view name)
    {
        m_Writer.WritePropertyName(name);
        m_Writer.WriteObjectStart();
        return *this;
    }
    Out& End()
    {
        m_Writer.WriteObjectEnd();
        return *this;
    }

    void Value(int32_t value) { m_Writer.Write(value); }
    void Value(int64_t value) { m_Writer.Write(value); }
    // Widened first, so a value above 2147483647, such as 3000000000, is not written as a negative
    // number.
    void Value(uint32_t value) { m_Writer.Write(int64_t(value)); }
    // Doubles as texts with all 17 digits, so that they read back exactly.
    void Value(double value)
    {
        // The longest finite result, such as -1.7976931348623157e+308, takes 24 characters and a
        // terminator, so 32 bytes are enough.
        char text[32];
        std::snprintf(text, sizeof(text), "%.17g", value);
        m_Writer.Write(std::string_view(text));
    }
    // Only the ticks are stored. The DateTimeKind is lost here, and the reader has to supply the
    // right one through Time.
    void Value(const DateTime& value) { m_Writer.Write(value.Ticks()); }
    void Value(const Ostrel::Shared::SettingsID& value)
    {
        // An absent id becomes a JSON null, which Id reads as a default-constructed id. The cast
        // selects the pointer overload of Write.
        if (value.IsAbsent())
            m_Writer.Write(static_cast<const char*>(nullptr));
        else
            m_Writer.Write(std::string_view(value.ToString()));
    }
    // The mantissa's stored words and the exponent: an exact copy.
    void Value(const LargeNumber& value)
    {
        // Four words and the exponent make the five elements that Large insists on.
        m_Writer.WriteArrayStart();
        for (const int32_t word : value.StoredWords())
            m_Writer.Write(word);
        m_Writer.Write(value.Exponent());
        m_Writer.WriteArrayEnd();
    }

private:
    Writer& m_Writer;
};

// A missing member gives the fallback, while a member of another type throws. Both integer types
// are accepted because small and large values can be parsed as different ones.
int64_t Number(const Data* value, int64_t fallback = 0)
{
    if (value == nullptr)
        return fallback;
    switch (value->JsonType())
    {
    case EType::Int:
        return value->AsInt();
    case EType::Long:
        return value->AsLong();
    default:
        throw Ostrel::Shared::FormatException("a number is expected");
    }
}

double Real(const Data* value)
{
    // Reads the text form that Out writes for doubles; a missing member counts as 0, and so does
    // text that does not start with a number.
    return value == nullptr ? 0.0 : std::strtod(value->AsString().c_str(), nullptr);
}

DateTime Time(const Data* value, DateTimeKind kind)
{
    return DateTime(Number(value), kind);
}

Ostrel::Shared::SettingsID Id(const Data* value)
{
    if (value == nullptr || value->JsonType() != EType::String)
        return {};
    return Ostrel::Shared::SettingsID(value->AsString());
}

LargeNumber Large(const Data* value)
{
    if (value == nullptr)
        return {};
    // EnsureArray is not const, hence the cast.
    Data::Elements& elements = const_cast<Data*>(value)->EnsureArray();
    if (elements.size() != 5)
        throw Ostrel::Shared::FormatException("a large number has five parts");
    std::array<int32_t, 4> words{};
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = int32_t(Number(elements[i].get()));
    // Rebuilding from the stored words avoids a conversion through double, which could round the
    // mantissa.
    return LargeNumber::FromStoredWords(words, int32_t(Number(elements[4].get())));
}

std::unique_ptr<Data> Document(const Ostrel::Shared::IStorage& storage, std::string_view name)
{
    std::unique_ptr<Data> document = Data::FromJson(storage.Read(name));
    if (!document || document->JsonType() != EType::Object)
        throw Ostrel::Shared::FormatException(std::string(name) + " is not an object");
    return document;
}

void WriteDock(Out& out, const DataDock& dock)
{
    // The caller has already opened the object, so returning here leaves {} and later docks keep
    // their index.
    if (dock.Status < DockStatus::REVEALED)
        return;
    out.Put("Level", dock.Level).Put("Status", int32_t(dock.Status)).Put("Cargo", dock.Cargo);
    out.Put("ElapsedDockBuildSteps", dock.ElapsedDockBuildSteps)
        .Put("DebrisClearSpeedupUsed", dock.DebrisClearSpeedupUsed);
    out.Put("DebrisClearTimeEnd", dock.DebrisClearTimeEnd).Put("RebuildTimeEnd", dock.RebuildTimeEnd);
    out.Begin("Ship").Put("UID", dock.Ship.UID).Put("NameID", dock.Ship.NameID).Put("ID", dock.Ship.ID);
    out.Put("HullID", dock.Ship.HullID)
        .Put("SailsID", dock.Ship.SailsID)
        .Put("RepaintCount", dock.Ship.RepaintCount);
    out.End();
}

void ReadDock(const Data& data, DataDock& dock)
{
    // WriteDock stores Status for every dock it writes out, so its absence marks the empty object
    // of a skipped dock, which keeps its defaults.
    if (data.Find("Status") == nullptr)
        return;
    dock.Level = int32_t(Number(data.Find("Level"), 1));
    const int64_t status = Number(data.Find("Status"));
    // Checked while still 64 bits wide; casting first could turn a huge number into a valid
    // status.
    if (status < DOCK_STATUS_FIRST || status > DOCK_STATUS_LAST)
        throw Ostrel::Shared::FormatException("a dock status is out of range");
    dock.Status = DockStatus(status);
    dock.Cargo = Large(data.Find("Cargo"));
    dock.ElapsedDockBuildSteps = Real(data.Find("ElapsedDockBuildSteps"));
    dock.DebrisClearSpeedupUsed = int32_t(Number(data.Find("DebrisClearSpeedupUsed")));
    dock.DebrisClearTimeEnd = Time(data.Find("DebrisClearTimeEnd"), DateTimeKind::Utc);
    dock.RebuildTimeEnd = Time(data.Find("RebuildTimeEnd"), DateTimeKind::Utc);
    if (const Data* ship = data.Find("Ship"))
    {
        // Undoes the widening to 64 bits done on writing.
        dock.Ship.UID = uint32_t(Number(ship->Find("UID")));
        dock.Ship.NameID = int32_t(Number(ship->Find("NameID")));
        dock.Ship.ID = Id(ship->Find("ID"));
        dock.Ship.HullID = Id(ship->Find("HullID"));
        dock.Ship.SailsID = Id(ship->Find("SailsID"));
        dock.Ship.RepaintCount = int32_t(Number(ship->Find("RepaintCount")));
    }
}

void WriteTown(Writer& writer, const DataTown& town)
{
    writer.WriteObjectStart();
    // A town at level 0 or below still takes its place in the array as {}, so the towns after it
    // do not shift.
    if (town.Level > 0)
    {
        Out out(writer);
        out.Put("Level", town.Level)
            .Put("TownTier", town.TownTier)
            .Put("DeactivationTime", town.DeactivationTime);
        out.Begin("Production").Put("Level", town.Production.Level).Put("Cargo", town.Production.Cargo);
        out.Put("AdLowProductionUseCount", town.Production.AdLowProductionUseCount);
        out.Put("AdLowProductionLastUsed", town.Production.AdLowProductionLastUsed).End();
        out.Begin("Stable").Put("Level", town.Stable.Level);
        out.Put("AdLowProductionUseCount", town.Stable.AdLowProductionUseCount);
        out.Put("AdLowProductionLastUsed", town.Stable.AdLowProductionLastUsed).End();
        // The array is written through the writer directly, because Out only handles named
        // members. The out object used for each dock continues on the same writer.
        writer.WritePropertyName("Docks");
        writer.WriteArrayStart();
        for (const std::unique_ptr<DataDock>& dock : town.Port.m_Docks)
        {
            writer.WriteObjectStart();
            WriteDock(out, *dock);
            writer.WriteObjectEnd();
        }
        writer.WriteArrayEnd();
    }
    writer.WriteObjectEnd();
}

void ReadTown(Data& data, DataTown& town)
{
    // Level plays the same role as Status does for a dock: without it the town stays as
    // constructed, with no docks added.
    if (data.Find("Level") == nullptr)
        return;
    town.Level = int32_t(Number(data.Find("Level")));
    town.TownTier = int32_t(Number(data.Find("TownTier")));
    town.DeactivationTime = Time(data.Find("DeactivationTime"), DateTimeKind::Utc);
    if (const Data* production = data.Find("Production"))
    {
        town.Production.Level = int32_t(Number(production->Find("Level"), 1));
        town.Production.Cargo = Large(production->Find("Cargo"));
        town.Production.AdLowProductionUseCount =
            int32_t(Number(production->Find("AdLowProductionUseCount")));
        // Read as local time, unlike DeactivationTime above, which is UTC; the stored ticks do not
        // tell the two apart.
        town.Production.AdLowProductionLastUsed =
            Time(production->Find("AdLowProductionLastUsed"), DateTimeKind::Local);
    }
    if (const Data* stable = data.Find("Stable"))
    {
        town.Stable.Level = int32_t(Number(stable->Find("Level"), 1));
        town.Stable.AdLowProductionUseCount = int32_t(Number(stable->Find("AdLowProductionUseCount")));
        town.Stable.AdLowProductionLastUsed =
            Time(stable->Find("AdLowProductionLastUsed"), DateTimeKind::Local);
    }
    if (const Data* docks = data.Find("Docks"))
    {
        for (const std::unique_ptr<Data>& dock : const_cast<Data*>(docks)->EnsureArray())
        {
            // Docks are appended, so the town must arrive without any. A null element still adds a
            // default dock and so holds its index.
            town.Port.m_Docks.push_back(std::make_unique<DataDock>());
            if (dock)
                ReadDock(*dock, *town.Port.m_Docks.back());
        }
    }
}

} // namespace

void TestPlayerData::Load(const Ostrel::Shared::IStorage& storage)
{
    if (!storage.Exists(FileName()))
        return;
    const std::unique_ptr<Data> document = Document(storage, FileName());
    // A currency missing from the document is set to a default LargeNumber and does not keep its
    // earlier balance.
    Balances->SetBalance(E_Currency::Soft, Large(document->Find("Soft")));
    Balances->SetBalance(E_Currency::Hard, Large(document->Find("Hard")));
    Balances->SetBalance(E_Currency::Coal, Large(document->Find("Coal")));
    Balances->SetPlayerPrestige(Number(document->Find("Prestige")));
    NowTicks = Number(document->Find("Now"));
}

void TestPlayerData::Save(Ostrel::Shared::IStorage& storage)
{
    Writer writer(256);
    writer.WriteObjectStart();
    // The temporary Out writes only the members; the braces around them come from the writer calls
    // before and after.
    Out(writer)
        .Put("Soft", Balances->Balance(E_Currency::Soft))
        .Put("Hard", Balances->Balance(E_Currency::Hard))
        .Put("Coal", Balances->Balance(E_Currency::Coal))
        .Put("Prestige", Balances->PlayerPrestige())
        .Put("Now", NowTicks);
    writer.WriteObjectEnd();
    storage.Write(FileName(), writer.Text());
}

void TestWorld::Load(const Ostrel::Shared::IStorage& storage)
{
    if (!storage.Exists(FileName()))
        return;
    const std::unique_ptr<Data> document = Document(storage, FileName());
    if (Data* boosters = const_cast<Data*>(document->Find("Boosters")))
    {
        // Boosters and towns are both appended to what is there, so Load expects a freshly made
        // component.
        for (const std::unique_ptr<Data>& booster : boosters->EnsureArray())
        {
            Ostrel::Game::DataBooster& record = World.Boosters.emplace_back();
            record.BoosterId = Id(booster->Find("BoosterId"));
            record.Expiration = Time(booster->Find("Expiration"), DateTimeKind::Utc);
            // A booster without a unit id is taken as a global one.
            record.UnitID =
                int32_t(Number(booster->Find("UnitID"), Ostrel::Game::DataBooster::GLOBAL_UNIT_ID));
        }
    }
    if (Data* towns = const_cast<Data*>(document->Find("Towns")))
    {
        for (const std::unique_ptr<Data>& town : towns->EnsureArray())
        {
            // The town is added before its contents are looked at, so a null or empty entry keeps
            // its position. Growing a deque at the end also leaves references to earlier towns
            // valid.
            Towns.emplace_back();
            if (town)
                ReadTown(*town, Towns.back());
        }
    }
}

void TestWorld::Save(Ostrel::Shared::IStorage& storage)
{
    Writer writer(4096);
    writer.WriteObjectStart();
    writer.WritePropertyName("Boosters");
    writer.WriteArrayStart();
    for (const Ostrel::Game::DataBooster& booster : World.Boosters)
    {
        writer.WriteObjectStart();
        Out(writer)
            .Put("BoosterId", booster.BoosterId)
            .Put("Expiration", booster.Expiration)
            .Put("UnitID", booster.UnitID);
        writer.WriteObjectEnd();
    }
    writer.WriteArrayEnd();
    writer.WritePropertyName("Towns");
    writer.WriteArrayStart();
    // Every town is passed on, whatever its level, since the position in the array is the only
    // thing that identifies it on reading.
    for (const DataTown& town : Towns)
        WriteTown(writer, town);
    writer.WriteArrayEnd();
    writer.WriteObjectEnd();
    storage.Write(FileName(), writer.Text());
}

void TestStatistics::Load(const Ostrel::Shared::IStorage& storage)
{
    // The stored values are applied to the existing object, so without a document Game stays as it
    // is.
    if (storage.Exists(FileName()))
        Ostrel::Shared::Json::Mapper::ApplyOnObject(Game, storage.Read(FileName()));
}

void TestStatistics::Save(Ostrel::Shared::IStorage& storage)
{
    storage.Write(FileName(), Ostrel::Shared::Json::Mapper::ToJson(Game));
}

Ostrel::Game::UserComponentSet PortPlayerSet()
{
    // Registered before the set is handed out, so the mapper knows the types by the time a
    // component made from it loads or saves.
    Ostrel::RegisterJsonTypes();
    ::Statistics::Register();
    Ostrel::Game::UserComponentSet set;
    // Nothing is captured, so each call builds a new list with components that share no state
    // through the factory.
    set.Create = []
    {
        Ostrel::Game::UserComponentList components;
        components.push_back(std::make_unique<TestPlayerData>());
        components.push_back(std::make_unique<TestStatistics>());
        components.push_back(std::make_unique<TestWorld>());
        return components;
    };
    return set;
}

uint64_t Digest(const Ostrel::Game::SaveFile& file)
{
    uint64_t crc = 0;
    for (const auto& [name, fragment] : file.Fragments)
    {
        // Each result seeds the next computation, so the digest depends on names, contents and
        // order; the same fragments in another order generally give another value.
        crc = Ostrel::Crc64::Compute(Ostrel::Shared::Utf8Bytes(name), crc);
        crc = Ostrel::Crc64::Compute(fragment.Value(), crc);
    }
    return crc;
}

uint64_t Digest(const Ostrel::Game::User& user)
{
    // A throwaway store collects the documents. Its name does not affect the result, because only
    // the fragments are hashed.
    Ostrel::Game::SaveFile file("digest");
    for (const std::unique_ptr<Ostrel::Game::IUserComponent>& component : user.Components())
        component->Save(file);
    return Digest(file);
}

} // namespace UserTest

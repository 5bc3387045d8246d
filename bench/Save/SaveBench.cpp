// One save pass of a late-game player in the nine real player-data components (four towns with
// all their 55 docks working, running boosters, filled statistics, shop records, quests, stored
// ships) and its load, beside the raw steps of the same bytes in the same run: the components'
// documents from our JSON writer, zlib at level 6 over each document, and AES-128-CBC over a
// buffer of the container's size. The pass is measured twice: what it computes (documents,
// fragments with their checks, the byte form, the encrypted and the Base64 copies), and whole,
// with the writes of the three copies to a local folder (each replaced crash-safely, flushed to
// disk).
#include "Support/LateGamePlayer.h"

#include "Shared/DateTime.h"
#include "Shared/Json/TypeRegistry.h"
#include "Shared/Storage/AesCryptoUtils.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/MemoryStorage.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/JsonTypes.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserStorage.h"
#include "User/Components/UserWorld.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/UserComponentIO.h"
#include "Utils/CachedDateTime.h"
#include "Utils/TypeInfo.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <openssl/rand.h>

namespace
{

using Ostrel::Game::DataDock;
using Ostrel::Game::DataTown;
using Ostrel::Game::PlayerComponents;
using Ostrel::Game::PlayerParts;
using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;
using Ostrel::Game::User;
using Ostrel::Shared::DateTime;
using Ostrel::Shared::DateTimeKind;
using Ostrel::Shared::SettingsID;
using Bytes = std::vector<uint8_t>;

const DateTime WHEN(638500000000000000, DateTimeKind::Utc);

// The round trips' late-game player, grown to the late game of every town: the fourth town
// unlocked, every dock of every town working with its ship, boosters of every kind running, every
// town's statistics counted up.
void MakeLateGamePlayer(User& user)
{
    const std::optional<PlayerParts> parts = PlayerComponents::Parts(user);
    if (!parts)
        throw std::runtime_error("the player has not all nine components");
    UserTest::BuildLateGamePlayer(*parts);
    Ostrel::Game::UserWorld& world = parts->World;
    world.Unlock(UserTest::BLACKROCK);
    const Ostrel::Game::GameSettings& settings = *Ostrel::Game::GameSettings::Instance();
    int32_t name = 80000100;
    int32_t t = 0;
    for (const SettingsID& id :
         {UserTest::MEADOWBAY, UserTest::SEABROOK, UserTest::KABANA, UserTest::BLACKROCK})
    {
        DataTown& town = world[id];
        town.TownTier = 3 + t;
        town.Production.Level = 650 + t * 17;
        town.Production.Cargo = LargeNumber(123.456789, 20 + t);
        town.Stable.Level = 640 + t * 13;
        town.Port.InitDocks(settings.Ports->Get(id)->DockCount());
        for (int32_t d = 0; d < int32_t(town.Port.m_Docks.size()); ++d)
        {
            DataDock& dock = *town.Port.m_Docks[size_t(d)];
            dock.Level = 300 + 7 * d;
            dock.Status = DockStatus::ACTIVE;
            dock.Cargo = LargeNumber(1.0 + 0.137 * d, 18 + t + d / 5);
            dock.ElapsedDockBuildSteps = 40.0 + d;
            dock.DebrisClearTimeEnd = WHEN.AddSeconds(-86400.0 * (d + 1));
            dock.RebuildTimeEnd = WHEN.AddSeconds(-43200.0 * (d + 1));
            dock.Ship.ID = SettingsID(d % 2 == 0 ? "Ship.301_Medium_Brig" : "Ship.201_Small_Cutter");
            dock.Ship.UID = parts->Storage.GetItemUniqueID(dock.Ship.ID).Index();
            dock.Ship.NameID = name++;
            dock.Ship.HullID = SettingsID("ColorVariant.Hull_Red");
            dock.Ship.SailsID = SettingsID("ColorVariant.Sails_White");
            dock.Ship.RepaintCount = d % 3;
        }
        ::Statistics& statistics = parts->Statistics.Get(id);
        ::Statistics::ForEachCounter(
            [&](std::string_view, auto counter)
            {
                using Value = std::remove_cvref_t<decltype((statistics.*counter).Value())>;
                if constexpr (std::is_same_v<Value, LargeNumber>)
                    (statistics.*counter).Add(LargeNumber(3.21, 25));
                else
                    (statistics.*counter).Add(Value(123456));
            });
        ++t;
    }
    for (int32_t i = 0; i < 24; ++i)
    {
        Ostrel::Game::DataBooster& booster = world.Data().Boosters.emplace_back();
        booster.BoosterId = SettingsID("Booster.Ship_Income_" + std::to_string(1 + i % 3));
        booster.Expiration = WHEN.AddSeconds(600.0 * i);
        booster.UnitID = i % 2 == 0 ? Ostrel::Game::DataBooster::GLOBAL_UNIT_ID : 4096 * (1 + i % 4);
    }
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "marigold-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_Path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// A data folder of its own, the player, and a frame per save pass.
class SaveBench
{
public:
    SaveBench()
    {
        Engine::Debug::SetConsoleOutput(false);
        // As the game does at start-up, before any settings load.
        Ostrel::RegisterJsonTypes();
        Ostrel::Unsorted::TypeInfo::SetDescriptions(&Ostrel::Shared::Json::TypeRegistry::Instance());
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Engine::Prefs::Reset();
        Engine::Time::SetClock(m_Clock);
        Engine::Time::Reset();
        DateTime::SetUtcNowSource([] { return WHEN; });
        CachedDateTime::Reset();
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::UserComponentIO::Reset();
        auto* pass = dynamic_cast<IAPSettings_VIP*>(
            Ostrel::Game::GameSettings::Instance()->IAP->Get(IAPSettings::VIP_PASS));
        if (pass != nullptr)
            pass->StatusDuration = 7 * 86400.0;
        m_User = std::make_unique<User>(PlayerComponents::Set());
        PlayerComponents::Install(*m_User);
        MakeLateGamePlayer(*m_User);
    }
    ~SaveBench()
    {
        PlayerComponents::Uninstall();
        m_User.reset();
        Ostrel::Game::ShipBuilder::Reset();
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::GameSettings::Reset();
        DateTime::SetUtcNowSource({});
        CachedDateTime::Reset();
        Engine::Prefs::Reset();
        Engine::Paths::Reset();
        Engine::Time::SetClock(nullptr);
    }

    User& Player() { return *m_User; }
    void NextFrame()
    {
        m_Clock->Advance(1.0 / 60.0);
        Engine::Time::BeginFrame();
    }

    // The documents as the components write them, by name.
    Ostrel::Shared::MemoryStorage Documents()
    {
        Ostrel::Shared::MemoryStorage documents;
        for (const auto& component : m_User->Components())
            component->Save(documents);
        return documents;
    }

private:
    TemporaryFolder m_Dir;
    std::shared_ptr<Engine::ManualClock> m_Clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<User> m_User;
};

void Figures(benchmark::State& state, const SaveFile& file)
{
    state.counters["file_bytes"] = double(file.ToByteArray().size());
    size_t source = 0;
    for (const auto& [name, fragment] : file.Fragments)
        source += size_t(fragment.SrcSize);
    state.counters["json_bytes"] = double(source);
}

// What a pass computes: the file from every component (documents, gzip, checksums, validation),
// its byte form, the encrypted local form and the Base64 text of the other two copies.
void BM_SavePass_Computed(benchmark::State& state)
{
    SaveBench bench;
    uint64_t counter = 0;
    for (auto _ : state)
    {
        std::unique_ptr<SaveFile> file = bench.Player().ConstructSaveFile(++counter);
        benchmark::DoNotOptimize(SaveCopies::Encrypt(file->ToByteArray()));
        benchmark::DoNotOptimize(file->ToBase64String().size());
        if (counter == 1)
            Figures(state, *file);
    }
}
BENCHMARK(BM_SavePass_Computed)->Unit(benchmark::kMicrosecond);

// The whole pass as the game runs it, with the local file, the preferences and the prune.
void BM_SavePass_WithWrites(benchmark::State& state)
{
    SaveBench bench;
    for (auto _ : state)
    {
        bench.NextFrame();
        benchmark::DoNotOptimize(bench.Player().Save());
    }
}
BENCHMARK(BM_SavePass_WithWrites)->Unit(benchmark::kMicrosecond);

// The raw steps of the same bytes.
void BM_Raw_JsonWriter(benchmark::State& state)
{
    SaveBench bench;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Documents().Entries().Count());
}
BENCHMARK(BM_Raw_JsonWriter)->Unit(benchmark::kMicrosecond);

std::vector<std::string> DocumentTexts(SaveBench& bench)
{
    std::vector<std::string> texts;
    const Ostrel::Shared::MemoryStorage documents = bench.Documents();
    for (const auto& [name, content] : documents.Entries())
        texts.push_back(std::get<std::string>(content));
    return texts;
}

void BM_Raw_ZlibLevel6(benchmark::State& state)
{
    SaveBench bench;
    const std::vector<std::string> texts = DocumentTexts(bench);
    for (auto _ : state)
    {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(Ostrel::Shared::GZipStorage::Zip(Ostrel::Shared::Utf8Bytes(text)));
    }
}
BENCHMARK(BM_Raw_ZlibLevel6)->Unit(benchmark::kMicrosecond);

Bytes ContainerSizedBuffer(SaveBench& bench)
{
    Bytes bytes(bench.Player().ConstructSaveFile(1)->ToByteArray().size());
    RAND_bytes(bytes.data(), int(bytes.size()));
    return bytes;
}

void BM_Raw_Aes128Cbc(benchmark::State& state)
{
    SaveBench bench;
    const Bytes bytes = ContainerSizedBuffer(bench);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveCopies::Encrypt(bytes));
}
BENCHMARK(BM_Raw_Aes128Cbc)->Unit(benchmark::kMicrosecond);

// The three raw steps one after the other, the peer of the computed pass.
void BM_Raw_Sum(benchmark::State& state)
{
    SaveBench bench;
    const Bytes bytes = ContainerSizedBuffer(bench);
    for (auto _ : state)
    {
        const Ostrel::Shared::MemoryStorage documents = bench.Documents();
        for (const auto& [name, content] : documents.Entries())
            benchmark::DoNotOptimize(
                Ostrel::Shared::GZipStorage::Zip(Ostrel::Shared::Utf8Bytes(std::get<std::string>(content))));
        benchmark::DoNotOptimize(SaveCopies::Encrypt(bytes));
    }
}
BENCHMARK(BM_Raw_Sum)->Unit(benchmark::kMicrosecond);

// Loading: the stored local file decrypted, parsed, validated and taken by fresh components.
void BM_Load_Computed(benchmark::State& state)
{
    SaveBench bench;
    const Bytes stored = SaveCopies::Encrypt(bench.Player().ConstructSaveFile(1)->ToByteArray());
    for (auto _ : state)
    {
        std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(SaveCopies::Decrypt(stored), "local save");
        file->Validate("");
        for (const auto& component : PlayerComponents::Set().Create())
            component->Load(*file);
    }
}
BENCHMARK(BM_Load_Computed)->Unit(benchmark::kMicrosecond);

// The raw steps of a load: AES decryption, inflating each document, our JSON reader.
void BM_Load_RawSum(benchmark::State& state)
{
    SaveBench bench;
    const std::unique_ptr<SaveFile> file = bench.Player().ConstructSaveFile(1);
    const Bytes stored = SaveCopies::Encrypt(file->ToByteArray());
    std::vector<Bytes> zipped;
    for (const auto& [name, fragment] : file->Fragments)
        zipped.push_back(fragment.Bytes);
    Ostrel::Shared::MemoryStorage documents = bench.Documents();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(SaveCopies::Decrypt(stored));
        for (const Bytes& bytes : zipped)
            benchmark::DoNotOptimize(Ostrel::Shared::GZipStorage::Unzip(bytes));
        for (const auto& component : PlayerComponents::Set().Create())
            component->Load(documents);
    }
}
BENCHMARK(BM_Load_RawSum)->Unit(benchmark::kMicrosecond);

} // namespace

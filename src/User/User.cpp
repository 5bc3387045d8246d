/*
 * Owns the player's components and moves them between memory and the save copies. Loading tries
 * the current layout, then the two older ones, then a new player, and swaps in a fresh component
 * set once a whole file has loaded. Saving is mostly asked for rather than done: requests set
 * times that PostGameupdate compares with the clock before it runs a pass. A pass builds and
 * validates one file, then writes it to the local folder and, unless an older player's copies are
 * being kept, to the cloud and the preferences. The save counter links both halves, as loading
 * sets it and each pass raises it.
 */
#include "User/User.h"

#include "Shared/Log.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/MemoryStorage.h"
#include "Shared/StringFormat.h"
#include "User/Components/UserData.h"
#include "User/Save/CloudStaleMark.h"
#include "User/Save/SaveCandidates.h"
#include "User/Save/SaveFileName.h"
#include "User/Save/SaveMessages.h"
#include "User/Save/UserComponentIO.h"
#include "User/Save/UserMigration.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

namespace Ostrel::Game
{
namespace
{

using Shared::Format;

constexpr std::string_view INTRO_PLAYED_KEY = "IntroPlayed";

// The component's class name without its namespaces ("UserData"), for the reports.
std::string ClassName(const IUserComponent& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangled text is allocated with malloc and has to be freed here; when demangling fails
    // the pointer is null, the mangled name is used, and free accepts the null.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// A component whose file name is not in COMPONENT_ORDER gets the position past the end, so it
// sorts behind the listed ones.
size_t OrderOf(const IUserComponent& component)
{
    const auto found =
        std::find(User::COMPONENT_ORDER.begin(), User::COMPONENT_ORDER.end(), component.FileName());
    return size_t(found - User::COMPONENT_ORDER.begin());
}

float RealTime()
{
    return static_cast<float>(Engine::Time::RealtimeSinceStartup());
}

} // namespace

// Stops a std::exception at the step and reports it under message. What the step did before
// throwing stays done, and the caller carries on.
template <typename Step>
void User::Guarded(std::string_view message, Step&& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        ReportException(message, error);
    }
}

User::User(UserComponentSet components, bool skipLoad, std::string userName)
    : m_Set(std::move(components)),
      m_UserName(userName.empty() ? std::string(DEFAULT_USERNAME) : std::move(userName))
{
    UserComponentIO::SetPrettyPrintSave(PrettyPrintSave);
    // Installed before Load, so a component or hook that asks for an immediate save during loading
    // already reaches this object.
    UserComponentIO::SetSaveNow([this] { Save(); });
    m_Components = CreateComponents();
    if (!skipLoad)
        Load();
}

User::~User()
{
    // The installed function holds a plain this pointer, which must not be called once the object
    // is gone.
    UserComponentIO::SetSaveNow({});
}

std::string User::ID() const
{
    return UserServices::Get().UserID();
}

UserComponentList User::CreateComponents() const
{
    UserComponentList components = m_Set.Create ? m_Set.Create() : UserComponentList{};
    // The sort below dereferences its elements, so null entries have to go first. The sort is
    // stable: components of equal position keep the order in which they were created.
    std::erase(components, nullptr);
    std::stable_sort(components.begin(), components.end(),
                     [](const auto& a, const auto& b) { return OrderOf(*a) < OrderOf(*b); });
    return components;
}

Shared::FileStorage& User::LocalFolder()
{
    if (!m_FileStorage_v3)
    {
        const std::filesystem::path folder = Engine::Paths::PersistentDataPath() / "Users" / m_UserName;
        m_FileStorage_v3 = std::make_unique<Shared::FileStorage>(folder.string() + "/");
    }
    return *m_FileStorage_v3;
}

// ---- scheduling ------------------------------------------------------------------------------

void User::RequestSave(bool force)
{
    if (force)
    {
        m_ForceSave = true;
        return;
    }
    // Each request pushes the save back by the soft delay, but not past the limit set by the first
    // one. If the delays were 5 and 30 seconds, requests at 0, 4 and 28 would set the save to 5, 9
    // and 30.
    const float now = RealTime();
    m_NextSaveTimeMax = std::min(m_NextSaveTimeMax, now + MAX_SAVE_DELAY);
    m_NextSaveTime = std::min(m_NextSaveTimeMax, now + SOFT_SAVE_DELAY);
}

void User::PostGameupdate()
{
    SnapshotTime -= Engine::Time::DeltaTime();
    if (SnapshotTime < 0.0f)
    {
        SnapshotTime = SNAPSHOT_DELTA;
        RequestSave(false);
        m_MakeSnapshot = true;
    }
    if (RealTime() >= m_NextBalanceCheck)
    {
        // Catches currency changes for which nobody requested a save, by comparing with the
        // balances of the last stored file.
        m_NextBalanceCheck = RealTime() + BALANCE_CHECK_INTERVAL;
        // A save already pending takes the balances along; asking again would only put it off.
        if (!SavePending() && Balances() != m_SavedBalances)
            RequestSave(false);
    }
    if (IsSaveRequested())
        Save();
}

std::array<LargeNumber, 3> User::Balances() const
{
    const UserData* data = Get<UserData>();
    if (data == nullptr)
        return {};
    return {data->SoftCurrency().Amount(), data->HardCurrency().Amount(), data->CoalCurrency().Amount()};
}

bool User::IsSaveRequested()
{
    // The flag is turned into a soft request here, so it waits for the usual delay and does not
    // save at once.
    if (Internal_SaveRequested)
    {
        RequestSave(false);
        Internal_SaveRequested = false;
    }
    // After a failed write, m_RetryAt holds back timed saves even when their time has come; a
    // forced save ignores it.
    return m_ForceSave || (RealTime() >= m_NextSaveTime && RealTime() >= m_RetryAt);
}

bool User::SavePending() const
{
    return m_ForceSave || Internal_SaveRequested || m_NextSaveTime != std::numeric_limits<float>::max();
}

void User::ResetSaveRequest()
{
    Internal_SaveRequested = false;
    // The largest float stands for no request: the clock does not reach it, and std::min lets the
    // next request replace it.
    m_NextSaveTimeMax = std::numeric_limits<float>::max();
    m_NextSaveTime = std::numeric_limits<float>::max();
    m_ForceSave = false;
}

bool User::Save()
{
    // Allows one pass per frame. A refused call leaves the pending requests alone, so
    // PostGameupdate can still serve them in a later frame.
    if (Engine::Time::FrameCount() == m_LastSaveFrame)
        return false;
    return SavePass();
}

bool User::SaveAtQuit()
{
    // Skips the frame check, because the player may have changed since a save earlier in this same
    // frame.
    return SavePass();
}

// ---- the save pass ---------------------------------------------------------------------------

bool User::SavePass()
{
    m_LastSaveFrame = Engine::Time::FrameCount();
    // Cleared before the components are written, so a request raised during the pass survives it.
    ResetSaveRequest();
    Shared::FileStorage& folder = LocalFolder();
    // Raised even if the pass fails later, so a number is not handed out twice: after loading
    // counter 12 the first pass uses 13, and a failed 13 is followed by 14.
    const uint64_t counter = ++m_SaveCounter;
    std::string fileName = SaveFileName::EncryptFileName(SaveFileName::SaveName(counter));
    // Beside an older player that may still load, a name of its files is never written over: the
    // scrambled name takes another random first character.
    for (int32_t attempt = 0; m_KeepOlderCopies && attempt < 64 && folder.Exists(fileName); ++attempt)
        fileName = SaveFileName::EncryptFileName(SaveFileName::SaveName(counter));
    // Taken before the file is built. A balance that changes during the pass then still differs
    // from m_SavedBalances and leads to another save.
    const std::array<LargeNumber, 3> balances = Balances();
    const std::unique_ptr<SaveFile> file = ConstructSaveFile(counter);
    // Without a valid file nothing is written or pruned, and the copies of earlier passes stay as
    // they are.
    if (!file)
        return false;
    std::string failure;
    const bool stored = SaveCopies::StoreSaveFile(folder, *file, fileName, &failure);
    NoteWrite(stored, failure);
    if (stored)
        m_SavedBalances = balances;
    if (m_KeepOlderCopies)
    {
        // Beside an older player that may still load, only the new player's own files are
        // written and pruned.
        SaveCopies::RemoveOldSaves(folder, counter, m_KeepOlderCopies->Names());
        return stored;
    }
    if (m_CloudLineLoaded && stored)
    {
        // The cloud's line is this device's own now, and counts above every older copy here.
        m_CloudLineLoaded = false;
        Guarded(SaveMessages::StoreToCloudException, [] { CloudStaleMark::Clear(); });
    }
    // Not tied to stored: when the local write failed, the cloud and the preferences are still
    // offered this pass's file.
    SaveCopies::StoreToCloud(ID(), *file, m_MakeSnapshot);
    SaveCopies::StoreToPlayerPrefs(*file);
    SaveCopies::RemoveOldSaves(folder, counter);
    return stored;
}

void User::NoteWrite(bool stored, const std::string& failure)
{
    if (stored)
    {
        m_RetryAt = 0.0f;
        if (!m_WriteFailure)
            return;
        // Resetting the failure limits the log line and SaveWritten to the first success after a
        // failure.
        m_WriteFailure.reset();
        Shared::Log::InfoAlways(SaveMessages::SaveWrittenAgain);
        if (m_FailureHost != nullptr)
            m_FailureHost->SaveWritten();
        return;
    }
    // Nothing is lost while the player plays on: the next pass writes everything again.
    m_WriteFailure = failure.empty() ? std::string("unknown") : failure;
    // The pass has already cleared the requests, so a new one is needed for the retry; m_RetryAt
    // keeps it from running before the retry delay is over.
    m_RetryAt = RealTime() + SAVE_RETRY_DELAY;
    RequestSave(false);
    if (m_FailureHost != nullptr)
        m_FailureHost->SaveFailed(*m_WriteFailure);
}

void User::SetFailureHost(ISaveFailureHost* host)
{
    m_FailureHost = host;
    // A host attached after a write has failed is told at once and need not wait for the next
    // failure. The pointer is not owned, so the host has to be replaced by null before it goes
    // away.
    if (m_FailureHost != nullptr && m_WriteFailure)
        m_FailureHost->SaveFailed(*m_WriteFailure);
}

std::unique_ptr<SaveFile> User::ConstructSaveFile(uint64_t saveCounter)
{
    // Read once, so the file is written and validated under the same id.
    const std::string id = ID();
    auto file = std::make_unique<SaveFile>(id, saveCounter, "regular save");
    int32_t errors = 0;
    for (const std::unique_ptr<IUserComponent>& component : m_Components)
    {
        try
        {
            component->Save(*file);
        }
        catch (const std::exception& error)
        {
            // The loop goes on after an error so that every failing component is reported in one
            // pass.
            ++errors;
            ReportException(Format(SaveMessages::ComponentSaveException, ClassName(*component)), error);
        }
    }
    // One failed component rejects the whole file; otherwise a save lacking its document would
    // take the place of a complete older one.
    if (errors > 0 || !file->Validate(id))
    {
        LogSaveError(SaveMessages::NoValidSaveFile);
        return nullptr;
    }
    return file;
}

// ---- loading ---------------------------------------------------------------------------------

bool User::TryLoadFromSave(SaveFile* file)
{
    if (file == nullptr)
    {
        Shared::Log::ErrorAlways(SaveMessages::LoadFromNull);
        return false;
    }
    // A copy validated while it was read is not validated again: its documents are inflated
    // once and a foreign device is logged once.
    if (!file->IsValid && !file->Validate(ID()))
    {
        Shared::Log::ErrorAlways(std::string_view(Format(SaveMessages::LoadFromInvalid, file->Source)));
        return false;
    }
    // The file is loaded into a new set, and m_Components is not touched until every component has
    // succeeded, so a refused file cannot leave the player half replaced.
    UserComponentList fresh = CreateComponents();
    bool failed = false;
    for (const std::unique_ptr<IUserComponent>& component : fresh)
    {
        try
        {
            component->Load(*file);
        }
        catch (const std::exception& error)
        {
            failed = true;
            ReportException(Format(SaveMessages::ComponentLoadException, ClassName(*component)), error);
        }
    }
    if (failed)
    {
        const std::string line = Format(SaveMessages::LoadFailed, file->Source);
        Shared::Log::ErrorAlways(std::string_view(line));
        // The file was valid but a component could not read it, so this does not count as damage.
        // InitNewUser later keeps the older copies because of it. An invalid file returns above
        // without such a note.
        NoteFailure(CopyFailure::Other, line);
        return false;
    }
    m_Components = std::move(fresh);
    m_SaveCounter = file->SaveCounter();
    m_LoadedFrom = file->Source;
    // Has to follow the counter's assignment, which it may raise, and come before the test below,
    // since it may end the keeping of older copies.
    TakeUpLoadedCopy(*file);
    // An imported player becomes the last good load only once it is saved: until then the next
    // start imports it again from the old documents, which are still there.
    if (!m_KeepOlderCopies && !m_Importing)
        SaveCopies::StoreAsLastGoodLoad(LocalFolder(), *file);
    const std::string loaded = Format(SaveMessages::LoadedFrom, file->Source, file->SaveCounter());
    Shared::Log::InfoAlways(std::string_view(loaded));
    // The player is loaded by now, so a failing service is reported without changing the result.
    Guarded(SaveMessages::LoadException,
            [&]
            {
                UserServices::Get().MessageEvent(loaded);
                UserServices::Get().LoadInfoEvent(file->Source, s_LoadReport);
            });
    return true;
}

void User::Load()
{
    // Set to false first, so that the value is defined even if reading the preference throws.
    UserComponentIO::SetSaveExpected(false);
    Guarded(SaveMessages::LoadException,
            [] { UserComponentIO::SetSaveExpected(Engine::Prefs::GetInt(INTRO_PLAYED_KEY, 0) != 0); });
    Load_Internal();
    Guarded(SaveMessages::LoadException, [this] { Fixup(); });
    Guarded(SaveMessages::LoadException, [this] { Init(); });
    // Runs after Fixup and Init, so the first save of an imported player includes their changes.
    FinishMigration();
    // Sets the starting point for the balance check; what loading and the hooks did to the
    // currencies does not ask for a save by itself.
    m_SavedBalances = Balances();
}

void User::Load_Internal()
{
    m_OtherFailure.reset();
    m_KeepOlderCopies.reset();
    m_CloudLineLoaded = false;
    Guarded(SaveMessages::LoadException, [this] { m_KeepOlderCopies = KeptCopies::Remembered(); });
    bool loaded = false;
    // Newest layout first. A step that throws is noted as a failure other than damage, and the
    // next one is still tried.
    for (bool (User::*step)() : {&User::Load_Internal_v3, &User::Load_Internal_v2, &User::Load_Internal_v1})
    {
        if (loaded)
            break;
        try
        {
            loaded = (this->*step)();
        }
        catch (const std::exception& error)
        {
            ReportException(SaveMessages::LoadException, error);
            NoteFailure(CopyFailure::Other, error.what());
        }
    }
    if (!loaded)
        InitNewUser();
}

bool User::Load_Internal_v3()
{
    SaveCandidates candidates(LocalFolder(), ID());
    // Copied before any candidate is offered, because TryLoadFromSave sends the report and
    // CountAboveEveryCopy reads the counters in it.
    s_LoadReport = candidates.Report();
    bool taken = false;
    while (!taken)
    {
        std::unique_ptr<SaveFile> file = candidates.Next();
        if (!file)
            break;
        // Set just for the attempt: IsKeptCopy needs the stored name to tell an older player's
        // local file from a new player's.
        m_OfferedName = candidates.OfferedName();
        taken = TryLoadFromSave(file.get());
        m_OfferedName.clear();
    }
    // A candidate's failure matters only when no other candidate could be loaded.
    if (!taken && candidates.OtherFailure())
        NoteFailure(CopyFailure::Other, *candidates.OtherFailure());
    return taken;
}

bool User::Load_Internal_v2()
{
    std::unique_ptr<UserMigration> migration =
        UserMigration::FromV2(Engine::Paths::PersistentDataPath() / "Users" / DEFAULT_USERNAME, ID());
    return TryImport(std::move(migration));
}

bool User::Load_Internal_v1()
{
    std::unique_ptr<UserMigration> migration =
        UserMigration::FromV1(Engine::Paths::PersistentDataPath() / "Users" / "noname", ID());
    return TryImport(std::move(migration));
}

bool User::TryImport(std::unique_ptr<UserMigration> migration)
{
    if (!migration)
        return false;
    // Keeps TryLoadFromSave from recording the import as the last good load before it has been
    // saved.
    m_Importing = true;
    const bool loaded = TryLoadFromSave(&migration->File());
    m_Importing = false;
    // Kept for FinishMigration. When loading fails the migration is destroyed here, with the old
    // documents still in place.
    if (loaded)
        m_PendingMigration = std::move(migration);
    return loaded;
}

void User::InitNewUser()
{
    if (m_OtherFailure)
    {
        // Every numbered file there is now may hold the older player (or a new player of an earlier
        // run that again could not load).
        std::vector<std::string> names;
        // If listing the folder fails, the record is still made with the names gathered so far.
        Guarded(SaveMessages::LoadException,
                [&]
                {
                    for (const SaveCopies::LocalSave& save : SaveCopies::LocalSaves(LocalFolder()))
                        names.push_back(save.StoredName);
                });
        // A record from an earlier run keeps its own reason and just gains the names.
        if (m_KeepOlderCopies)
            m_KeepOlderCopies->Add(names);
        else
            m_KeepOlderCopies.emplace(*m_OtherFailure, std::move(names));
        m_KeepOlderCopies->Remember();
        Shared::Log::ErrorAlways(std::string_view(Format(SaveMessages::NewUserKeepsCopies, *m_OtherFailure)));
    }
    // Counter 0 makes the new player's first save number 1. The record above has to exist by now,
    // or loading this file would overwrite the older player's last good load.
    SaveFile file(ID(), 0, "new user");
    if (!TryLoadFromSave(&file))
        Shared::Log::ErrorAlways(SaveMessages::NewUserRefused);
    if (m_Set.NewUser)
        Guarded(SaveMessages::LoadException, [this] { m_Set.NewUser(*this); });
}

void User::Fixup()
{
    if (m_Set.Fixup)
        m_Set.Fixup(*this);
}

void User::Init()
{
    if (m_Set.Init)
        m_Set.Init(*this);
}

void User::FinishMigration()
{
    if (!m_PendingMigration)
        return;
    // Moved out of the member, so the migration is finished at most once.
    const std::unique_ptr<UserMigration> migration = std::move(m_PendingMigration);
    // Calls SavePass and not Save, which would refuse if a hook had already saved in this frame.
    if (SavePass())
    {
        if (!m_KeepOlderCopies)
            SaveCopies::StoreAsLastGoodLoad(LocalFolder(), migration->File());
        // Comes last: the old documents go once the pass has stored the player locally. If the
        // pass fails they remain and can be imported again.
        migration->DeleteOldDocuments();
    }
    else
        Shared::Log::ErrorAlways(std::string_view(Format(SaveMessages::MigrationKept, migration->Name())));
}

void User::TakeUpLoadedCopy(const SaveFile& file)
{
    // The null test must come first, as IsKeptCopy dereferences the record.
    if (m_KeepOlderCopies && IsKeptCopy(file))
    {
        Shared::Log::InfoAlways(std::string_view(Format(SaveMessages::KeptCopyLoaded, file.Source)));
        Guarded(SaveMessages::LoadException, [] { KeptCopies::Forget(); });
        m_KeepOlderCopies.reset();
        CountAboveEveryCopy();
    }
    if (file.Source != "cloud save")
        return;
    const std::optional<CloudStaleMark> stale = CloudStaleMark::For(ID());
    // The cloud copy qualifies from the mark's counter upwards: with a mark at 20, copies 20 and
    // 25 do and 19 does not.
    if (stale && file.SaveCounter() >= stale->Counter)
    {
        m_CloudLineLoaded = true;
        CountAboveEveryCopy();
    }
}

bool User::IsKeptCopy(const SaveFile& file) const
{
    // While kept, the single copies were never written by the new player.
    if (file.Source == "playerprefs" || file.Source == "cloud save" || file.Source == "last good load")
        return true;
    // Local files can belong to either player, so the recorded names decide.
    return file.Source == "local save" && m_KeepOlderCopies->Holds(m_OfferedName);
}

void User::CountAboveEveryCopy()
{
    // The zero keeps a negative report value from turning into a huge unsigned number. With the
    // counter at 12 and reported counters of 30 and 28, the result is 30 and the next save gets
    // 31.
    const int64_t highest = std::max({s_LoadReport.LocalSC, s_LoadReport.PPrefSC, int64_t(0)});
    m_SaveCounter = std::max(m_SaveCounter, uint64_t(highest));
}

void User::NoteFailure(CopyFailure failure, std::string reason)
{
    // The first reason wins; later failures of the same load do not replace it.
    if (failure == CopyFailure::Other && !m_OtherFailure)
        m_OtherFailure = std::move(reason);
}

// ---- feedback --------------------------------------------------------------------------------

std::string User::SendFeedback(std::string_view feedback)
{
    auto memory = std::make_shared<Shared::MemoryStorage>();
    // Each document is compressed and then turned into Base64, so the binary data can stand as
    // text in the JSON below.
    Shared::GZipStorage documents(std::make_shared<Shared::Base64Storage>(memory));
    for (const std::unique_ptr<IUserComponent>& component : m_Components)
    {
        // A component that throws is reported and the others are still collected.
        Guarded(Format(SaveMessages::ComponentSaveException, ClassName(*component)),
                [&] { component->Save(documents); });
    }
    std::string json = memory->ToJsonString(false);
    Guarded(SaveMessages::LoadException,
            [&]
            {
                if (UserServices::Get().CloudReady())
                    UserServices::Get().SendFeedback(feedback, json);
            });
    // Returned even when the cloud is not ready or sending failed.
    return json;
}

bool User::SaveExpected()
{
    return UserComponentIO::SaveExpected();
}

void User::ReportMissingDocument(std::string_view fileName, std::source_location where)
{
    if (SaveExpected())
        UserComponentIO::ReportMissing(fileName, where);
}

void User::ResetClassState()
{
    // Clears the state shared beyond one player object, so the next one does not inherit a pending
    // request, a snapshot wish or an old load report.
    Internal_SaveRequested = false;
    m_MakeSnapshot = false;
    UserComponentIO::SetSaveExpected(false);
    s_LoadReport = {};
    SaveCopies::Reset();
}

} // namespace Ostrel::Game

#pragma once

#include "Simulation/Data/ISaveRequest.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "User/Components/IUserComponent.h"
#include "User/Save/ISaveFailureHost.h"
#include "User/Save/KeptCopies.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFile.h"
#include "User/UserServices.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{
class FileStorage;
class IStorage;
} // namespace Ostrel::Shared

namespace Ostrel::Game
{

class User;
class UserMigration;

using UserComponentList = std::vector<std::unique_ptr<IUserComponent>>;

// How one player's components are made and prepared. The game installs the nine real components;
// tests install small ones. Create is called once for every copy of the save that is tried, so
// that nothing a refused copy put into a component survives into the next one.
struct UserComponentSet
{
    // A fresh set of components at their defaults; their order is made the save-pass order.
    std::function<UserComponentList()> Create;
    // After the load: repairs of loaded data (the ship instance ids of the docks).
    std::function<void(User&)> Fixup;
    // Links the loaded components (the world with the statistics, the quests with the player's
    // data and the statistics).
    std::function<void(User&)> Init;
    // A new player was started: the profile's creation version.
    std::function<void(User&)> NewUser;
};

// The root of everything the player owns and the only writer of the save. It decides when a
// save runs (debounced requests, a periodic cloud snapshot, immediate saves at a few fixed
// moments), builds one save file from all components in one pass and leaves it in the local
// folder, the cloud and the device preferences. At start it loads the player from the best copy
// that every component accepts, migrates the older storage layouts, or starts a new player.
//
// The main-scene root makes exactly one and calls PostGameupdate once per frame, near the end of
// the frame. Record changes (every ForceSave of the world's records) reach it through
// RecordRequests, which the component set's Init hands to the world when it links the loaded
// records. The quit handler, and a forced exit before it ends the process, save with SaveAtQuit.
// While it lives it is the components' immediate save (UserComponentIO::SaveNow, a shop
// purchase) and sets how they write (PrettyPrintSave). Main thread only.
class User
{
public:
    static constexpr float SOFT_SAVE_DELAY = 1.0f;
    static constexpr float MAX_SAVE_DELAY = 10.0f;
    static constexpr float SNAPSHOT_DELTA = 300.0f;
    // Coins earned while no record changes are kept too: every this many seconds of real time a
    // soft save is asked for when a balance differs from the one last saved (so a killed game
    // loses at most these seconds and the soft delay of its earnings).
    static constexpr float BALANCE_CHECK_INTERVAL = 1.0f;
    // While the local file cannot be written, soft requests wait this long after a failed pass
    // before the next try (forced saves try at once).
    static constexpr float SAVE_RETRY_DELAY = 5.0f;
    static constexpr std::string_view DEFAULT_USERNAME = "local";
    static constexpr std::string_view LastLoadFileName = SaveCopies::LastLoadFileName;
    // The documents of the nine components in the order of every save and load pass; other
    // documents come after them, in the order the set made them.
    static constexpr std::array<std::string_view, 9> COMPONENT_ORDER = {
        "User.Data.json",    "User.Leaderboard.2.json", "User.Medals.json",
        "User.Prefs.json",   "User.Quests.json",        "User.Statistics.json",
        "User.Storage.json", "User.World.json",         "User.Rewards.json",
    };

    // Makes the components (and, unless skipLoad, loads the player). userName names the local
    // save folder ("local" when empty).
    explicit User(UserComponentSet components, bool skipLoad = false, std::string userName = {});
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // The signed-in account's user id ("" while nobody is signed in).
    std::string ID() const;

    // The load sequence: the best copy, else the older layouts, else a new player; then the
    // fix-ups, Init and the end of a migration.
    void Load();
    // Asks for a save: forced at the next frame check, soft 1 s after the latest request but
    // never later than 10 s after the first pending one. Nothing is written here.
    void RequestSave(bool force);
    // Once per frame: the snapshot timer and the save check.
    void PostGameupdate();
    // Turns a raised record flag into a soft request and tells whether a save is due.
    bool IsSaveRequested();
    // Where the persisted records send their save requests: each one raises
    // Internal_SaveRequested, which the next frame check turns into a soft request.
    ISaveRequest& RecordRequests() { return m_RecordRequests; }
    // Saves now, at most once per engine frame; true when a pass ran and stored the local file.
    bool Save();
    // The quit handler's save: runs even when a save already ran in this frame, so that focus
    // loss and quit together never drop the last changes. Also the save before a forced exit.
    bool SaveAtQuit();
    void ResetSaveRequest();
    // One save file from all components, or none (reported) when a component fails or the file
    // does not validate.
    std::unique_ptr<SaveFile> ConstructSaveFile(uint64_t saveCounter);
    // Offers the file to a fresh set of components; when all take it, they become the player's.
    bool TryLoadFromSave(SaveFile* file);
    void Init();
    // The player's documents for a feedback report: one JSON object of document name to the
    // Base64 of its gzip stream; handed to the cloud with the text when the cloud is ready.
    std::string SendFeedback(std::string_view feedback);

    static void ReportException(std::string_view message, const std::exception& exception)
    {
        UserServices::ReportException(message, exception);
    }
    static void LogSaveError(std::string_view message) { UserServices::LogSaveError(message); }
    // For a component whose document is missing from the file it loads from: it keeps its
    // defaults, and when a save was expected the analytics error
    // "Component load. missing file: <name>" is sent (with the caller's source position).
    static void ReportMissingDocument(std::string_view fileName,
                                      std::source_location where = std::source_location::current());

    // The components in save-pass order.
    const UserComponentList& Components() const { return m_Components; }
    // The first component of type T, or nullptr.
    template <typename T>
    T* Get() const
    {
        for (const std::unique_ptr<IUserComponent>& component : m_Components)
        {
            if (T* typed = dynamic_cast<T*>(component.get()))
                return typed;
        }
        return nullptr;
    }

    uint64_t SaveCounter() const { return m_SaveCounter; }
    // Why the last save pass could not write its local file; none while saves are written.
    const std::optional<std::string>& WriteFailure() const { return m_WriteFailure; }
    // Who tells the player about a save that cannot be written (kept, not owned; null for none). A
    // failure already standing is told at once.
    void SetFailureHost(ISaveFailureHost* host);
    // The local save folder ("<persistent data>/Users/<user name>/"), opened on first use.
    Shared::FileStorage& LocalFolder();
    // Where the loaded player came from ("local save", "new user", ...).
    const std::string& LoadedFrom() const { return m_LoadedFrom; }
    // Whether the copies of an older player that failed for a reason other than damage are kept
    // (KeptCopies): a new player was started beside them, in this run or an earlier one, and no
    // run has loaded one of them since. Its numbered files, its preference, cloud and
    // last-good-load copies are then left alone; only the new player's own numbered files are
    // written and pruned.
    bool KeepsOlderCopies() const { return m_KeepOlderCopies.has_value(); }

    // Seconds of scaled game time left until the next snapshot save.
    float SnapshotTime = SNAPSHOT_DELTA;

    // Class-wide state. The records' save requests (RecordRequests) raise
    // Internal_SaveRequested; the next save pass also pushes a cloud snapshot while
    // m_MakeSnapshot is set.
    static inline bool Internal_SaveRequested = false;
    static inline bool m_MakeSnapshot = false;
    static constexpr bool PrettyPrintSave = false;
    // Set at every load from the device preference "IntroPlayed": the components then report the
    // documents missing from the file they load (UserComponentIO keeps the flag for them).
    static bool SaveExpected();
    // The counters seen at the last load.
    static const LoadReport& LastLoadReport() { return s_LoadReport; }
    // Back to the state of a fresh process (between tests), with the four copies on.
    static void ResetClassState();

private:
    friend class UserMigration;

    static inline LoadReport s_LoadReport;

    // The records' way in: a raised flag, served at the next frame check.
    class RecordRequest final : public ISaveRequest
    {
    public:
        void RequestSave() override { Internal_SaveRequested = true; }
    };

    UserComponentList CreateComponents() const;
    bool SavePass();
    // A request waits to be served.
    bool SavePending() const;
    // The outcome of a pass's local write: the failure (told, and retried after SAVE_RETRY_DELAY),
    // or its end.
    void NoteWrite(bool stored, const std::string& failure);
    // The player's coins, gems and coal (zero without player data).
    std::array<LargeNumber, 3> Balances() const;
    void Load_Internal();
    bool Load_Internal_v3();
    bool Load_Internal_v2();
    bool Load_Internal_v1();
    bool TryImport(std::unique_ptr<UserMigration> migration);
    void InitNewUser();
    void Fixup();
    void FinishMigration();
    void NoteFailure(CopyFailure failure, std::string reason);
    // What the loaded copy means for the kept copies and for a device behind the cloud.
    void TakeUpLoadedCopy(const SaveFile& file);
    bool IsKeptCopy(const SaveFile& file) const;
    // The next save pass counts above every copy seen at the load, so that the loaded player
    // outranks every other line of saves in the folder and the preferences.
    void CountAboveEveryCopy();
    template <typename Step>
    void Guarded(std::string_view message, Step&& step);

    RecordRequest m_RecordRequests;
    UserComponentSet m_Set;
    UserComponentList m_Components;
    std::string m_UserName;
    std::unique_ptr<Shared::FileStorage> m_FileStorage_v3;
    uint64_t m_SaveCounter = 0;
    int64_t m_LastSaveFrame = -1;
    float m_NextSaveTimeMax = std::numeric_limits<float>::max();
    float m_NextSaveTime = std::numeric_limits<float>::max();
    bool m_ForceSave = false;
    std::string m_LoadedFrom;
    std::optional<std::string> m_WriteFailure;
    ISaveFailureHost* m_FailureHost = nullptr;
    // Real time before which no soft request is served after a failed write.
    float m_RetryAt = 0.0f;
    // The balances of the last save pass, and when they are next compared with the player's.
    std::array<LargeNumber, 3> m_SavedBalances{};
    float m_NextBalanceCheck = 0.0f;

    // Why a copy that may still hold a player could not be loaded, while loading.
    std::optional<std::string> m_OtherFailure;
    // The copies of an older player, while they are kept (see KeepsOlderCopies).
    std::optional<KeptCopies> m_KeepOlderCopies;
    // The stored name of the local copy being offered to the components ("" for none).
    std::string m_OfferedName;
    // This run loaded the cloud's copy over a line of this device marked behind it; the mark goes
    // once the loaded player is stored locally.
    bool m_CloudLineLoaded = false;
    // A migrated player whose old documents are deleted once it is saved.
    std::unique_ptr<UserMigration> m_PendingMigration;
    bool m_Importing = false;
};

} // namespace Ostrel::Game

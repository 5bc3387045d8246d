#pragma once

#include "User/Save/SaveFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{
class FileStorage;
}

namespace Ostrel::Game
{

// Why a copy of the save could not be taken. Damage (a copy that is missing, cannot be
// decrypted, decoded, parsed or validated) is told apart from every other failure (a read
// error, a component that refused the player), because only the second kind may still hold a
// player that a later start can load.
enum class CopyFailure
{
    None,
    Damaged,
    Other,
};

// The places every save pass leaves the save file in, and how each one is read back: the
// encrypted numbered files and the last-good-load copy in the local save folder, the Base64 text
// in the device preferences and in the cloud. Each write reports its own failure and returns
// whether it succeeded; each read gives none for a copy it cannot take and says why. Main thread
// only.
class SaveCopies
{
public:
    // Switch the four copies on; class-wide.
    static inline bool UseLocalSave = true;
    static inline bool UseLastLoadSave = true;
    static inline bool UseCloudSave = true;
    static inline bool UsePlayerPrefsSave = true;

    static constexpr std::string_view LastLoadFileName = "xDfa.as";
    static constexpr std::string_view PrefsSaveCounterKey = "User.SaveCounter";
    static constexpr std::string_view PrefsSaveDataKey = "User.LastSaveData";

    // One numbered save of the local folder.
    struct LocalSave
    {
        std::string StoredName;
        uint64_t Counter = 0;
    };

    // A copy read back, or none, and why none.
    struct Loaded
    {
        std::unique_ptr<SaveFile> File;
        CopyFailure Failure = CopyFailure::None;
        // What failed, for the log of a new player.
        std::string Reason;
    };

    // The preference copy with the counter stored beside it.
    struct PrefsCopy
    {
        Loaded Copy;
        // "User.SaveCounter", sign-extended; 0 when absent.
        int64_t ExpectedCounter = 0;
    };

    // Writing, in the order of every save pass.
    // failure, when given, receives the reason of a failed write.
    static bool StoreSaveFile(Shared::FileStorage& store, const SaveFile& file, std::string_view fileName,
                              std::string* failure = nullptr);
    // snapshot is cleared whether or not cloud saving is on.
    static bool StoreToCloud(std::string_view userId, const SaveFile& file, bool& snapshot);
    static bool StoreToPlayerPrefs(const SaveFile& file);
    // Deletes every numbered save whose counter is below counter - 2, so the three newest stay;
    // the files of the kept stored names stay whatever their counter.
    static bool RemoveOldSaves(Shared::FileStorage& store, uint64_t counter,
                               const std::vector<std::string>& kept = {});
    static bool StoreAsLastGoodLoad(Shared::FileStorage& store, const SaveFile& file);

    // Reading.
    // Every file of the store (recursively) whose name, or decrypted name, is a numbered save.
    static std::vector<LocalSave> LocalSaves(const Shared::FileStorage& store);
    // With local saves on, LocalSaves sorted by counter, largest first (else none); lastGoodLoad
    // tells whether the last-good-load copy is on and present.
    static std::vector<LocalSave> GetLocalSaveFilenames(const Shared::FileStorage& store, bool& lastGoodLoad);
    // A stored name that is not a regular file (a pipe, a device) is refused as damaged before
    // it is opened.
    static Loaded LoadSaveFileFromStorage(const Shared::FileStorage& store, std::string_view fileName,
                                          std::string_view source, std::string_view userId);
    // Whether the stored name is a regular file (or its ".temp" stand-in is). Nothing else is ever
    // opened as a save: opening a pipe waits for a writer that may never come.
    static bool IsRegularStoredFile(const Shared::FileStorage& store, std::string_view fileName);
    static Loaded LoadFromCloud(std::string_view userId);
    static PrefsCopy LoadFromPlayerPrefs(std::string_view userId);

    // The encrypted local form of a save file and its inverse (the save key of the settings).
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> stored);

    // All four copies back on (between tests).
    static void Reset();
};

} // namespace Ostrel::Game

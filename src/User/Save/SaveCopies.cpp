/*
 * Reads and writes the copies of a save: files in the local folder, the cloud record and the
 * device preferences. A local file goes out through ToByteArray and AES encryption and comes back
 * the reverse way, while the other two are written as Base64 text. The storing and pruning
 * functions catch exceptions, report them and return false. LoadSaveFileFromStorage turns them
 * into a failure kind, but the cloud and preference loaders let them through to the caller.
 */
#include "User/Save/SaveCopies.h"

#include "Shared/Exceptions.h"
#include "Shared/Log.h"
#include "Shared/Storage/AesCryptoUtils.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/SaveCryptoSettings.h"
#include "Shared/Storage/StorageFile.h"
#include "Shared/StringFormat.h"
#include "User/Save/SaveFileName.h"
#include "User/Save/SaveMessages.h"
#include "User/UserServices.h"
#include "engine/Core/Prefs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Ostrel::Game
{
namespace
{

using Shared::Format;

// Read from the current settings on each call, so a file can be decrypted only while the key it
// was written with is set.
std::span<const uint8_t> SaveKey()
{
    return Shared::Utf8Bytes(Shared::SaveCryptoSettings::Current().SaveFileKey);
}

void LogError(std::string_view message)
{
    Shared::Log::ErrorAlways(message);
}

SaveCopies::Loaded Failed(CopyFailure failure, std::string reason)
{
    SaveCopies::Loaded loaded;
    loaded.Failure = failure;
    loaded.Reason = std::move(reason);
    return loaded;
}

SaveCopies::Loaded Taken(std::unique_ptr<SaveFile> file)
{
    SaveCopies::Loaded loaded;
    loaded.File = std::move(file);
    return loaded;
}

// Damage is what the bytes themselves cause; anything else (the disk, the system) may pass.
CopyFailure Classify(const std::exception& error)
{
    // Tested before IOException, so that a missing file counts as damage even if its type derives
    // from that one. SaveCandidates remembers only Other, so this choice decides whether a failed
    // copy may still hold a player.
    if (dynamic_cast<const Shared::FileNotFoundException*>(&error) != nullptr)
        return CopyFailure::Damaged;
    if (dynamic_cast<const Shared::IOException*>(&error) != nullptr ||
        dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return CopyFailure::Other;
    return CopyFailure::Damaged;
}

} // namespace

std::vector<uint8_t> SaveCopies::Encrypt(std::span<const uint8_t> plain)
{
    return AesCryptoUtils::AesEncrypt(plain, SaveKey());
}

std::vector<uint8_t> SaveCopies::Decrypt(std::span<const uint8_t> stored)
{
    return AesCryptoUtils::AesDecrypt(stored, SaveKey());
}

// ---- writing ---------------------------------------------------------------------------------

bool SaveCopies::StoreSaveFile(Shared::FileStorage& store, const SaveFile& file, std::string_view fileName,
                               std::string* failure)
{
    // In the report -1 means the step did not finish and -2 that it gave no bytes. Sizes of 120
    // and -1 thus point to Encrypt, two positive sizes to WriteBytes.
    int64_t plainSize = -1;
    int64_t storedSize = -1;
    try
    {
        const std::vector<uint8_t>& bytes = file.ToByteArray();
        plainSize = bytes.empty() ? -2 : int64_t(bytes.size());
        const std::vector<uint8_t> stored = Encrypt(bytes);
        storedSize = stored.empty() ? -2 : int64_t(stored.size());
        store.WriteBytes(fileName, stored);
        return true;
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(
            Format(SaveMessages::StoreSaveFileException, fileName, plainSize, storedSize), error);
        if (failure != nullptr)
            *failure = error.what();
        return false;
    }
}

bool SaveCopies::StoreToCloud(std::string_view userId, const SaveFile& file, bool& snapshot)
{
    try
    {
        if (UseCloudSave)
            UserServices::Get().SaveUserData(userId, file.SaveCounter(), file.ToBase64String(), snapshot);
        // A throw skips this line, so a failed upload does not clear the flag here. With the cloud
        // switched off it is cleared and the call succeeds.
        snapshot = false;
        return true;
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(SaveMessages::StoreToCloudException, error);
        return false;
    }
}

bool SaveCopies::StoreToPlayerPrefs(const SaveFile& file)
{
    try
    {
        // Stored even when UsePlayerPrefsSave is off, because SaveCandidates compares it with the
        // newest local file.
        Engine::Prefs::SetInt(PrefsSaveCounterKey,
                              static_cast<int32_t>(static_cast<uint32_t>(file.SaveCounter())));
        if (UsePlayerPrefsSave)
            Engine::Prefs::SetString(PrefsSaveDataKey, file.ToBase64String());
        if (!Engine::Prefs::Save())
            throw Shared::IOException("The device preferences could not be written.");
        return true;
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(SaveMessages::StoreToPlayerPrefsException, error);
        return false;
    }
}

bool SaveCopies::RemoveOldSaves(Shared::FileStorage& store, uint64_t counter,
                                const std::vector<std::string>& kept)
{
    try
    {
        // The counter is unsigned: 1 - 2 would wrap to a huge value and make current files count
        // as old.
        if (counter <= 2)
            return true;
        for (const LocalSave& save : LocalSaves(store))
        {
            // For counter 10 the files below 8 go, while 8, 9 and 10 stay. LocalSaves has finished
            // listing by now, so deleting does not disturb the folder walk.
            if (save.Counter < counter - 2 &&
                std::find(kept.begin(), kept.end(), save.StoredName) == kept.end())
                store.Delete(save.StoredName);
        }
        return true;
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(SaveMessages::RemoveOldSavesException, error);
        return false;
    }
}

bool SaveCopies::StoreAsLastGoodLoad(Shared::FileStorage& store, const SaveFile& file)
{
    return StoreSaveFile(store, file, LastLoadFileName);
}

// ---- reading ---------------------------------------------------------------------------------

std::vector<SaveCopies::LocalSave> SaveCopies::LocalSaves(const Shared::FileStorage& store)
{
    std::vector<LocalSave> saves;
    for (const std::string& name : store.Iterate(true))
    {
        // A name is tried as it stands, then decrypted. Either way the stored name is recorded,
        // since Delete and ReadBytes need the name used in the folder.
        if (const std::optional<uint64_t> counter = SaveFileName::IsGameSave(name))
        {
            saves.push_back({name, *counter});
            continue;
        }
        if (const std::optional<std::string> plain = SaveFileName::TryDecryptFileName(name))
        {
            if (const std::optional<uint64_t> counter = SaveFileName::IsGameSave(*plain))
                saves.push_back({name, *counter});
        }
    }
    return saves;
}

std::vector<SaveCopies::LocalSave> SaveCopies::GetLocalSaveFilenames(const Shared::FileStorage& store,
                                                                     bool& lastGoodLoad)
{
    std::vector<LocalSave> saves;
    if (UseLocalSave)
    {
        saves = LocalSaves(store);
        // SaveCandidates takes the front entry as the newest. The stable sort leaves files of
        // equal counter, such as one with a plain and one with an encrypted name, in listing
        // order.
        std::stable_sort(saves.begin(), saves.end(),
                         [](const LocalSave& a, const LocalSave& b) { return a.Counter > b.Counter; });
    }
    lastGoodLoad = UseLastLoadSave && store.Exists(LastLoadFileName);
    return saves;
}

SaveCopies::Loaded SaveCopies::LoadSaveFileFromStorage(const Shared::FileStorage& store,
                                                       std::string_view fileName, std::string_view source,
                                                       std::string_view userId)
{
    try
    {
        if (!store.Exists(fileName))
            return Failed(CopyFailure::Damaged, std::string(fileName) + " does not exist");
        // Checked before reading, so that a folder bearing a save's name is refused as damage; a
        // read that raised an IOException would be classed as Other.
        if (!IsRegularStoredFile(store, fileName))
        {
            LogError(Format(SaveMessages::NotARegularFile, fileName, source));
            return Failed(CopyFailure::Damaged, std::string(fileName) + " is not a regular file");
        }
        std::unique_ptr<SaveFile> file =
            SaveFile::FromByteArray(Decrypt(store.ReadBytes(fileName)), std::string(source));
        if (!file || !file->Validate(userId))
            return Failed(CopyFailure::Damaged, std::string(fileName) + " is damaged");
        return Taken(std::move(file));
    }
    catch (const std::exception& error)
    {
        UserServices::ReportException(
            Format(SaveMessages::LoadSaveFileFromStorageFailed, fileName, source, userId), error);
        return Failed(Classify(error), std::string(fileName) + ": " + error.what());
    }
}

bool SaveCopies::IsRegularStoredFile(const Shared::FileStorage& store, std::string_view fileName)
{
    const std::string path = Shared::FileStorage::GetFullPath(store.Root(), fileName);
    // The first of the two paths that exists decides. A directory at the main path gives false
    // even with a regular temporary file beside it; the temporary file is judged only when the
    // main one is absent.
    for (const std::string& candidate : {path, path + Shared::StorageFile::TEMP_SUFFIX})
    {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(candidate, error);
        if (std::filesystem::exists(status))
            return std::filesystem::is_regular_file(status);
    }
    return false;
}

SaveCopies::Loaded SaveCopies::LoadFromCloud(std::string_view userId)
{
    if (!UseCloudSave)
        return {};
    const std::optional<CloudUserRecord> record = UserServices::Get().CloudUserData();
    // An empty result, with neither file nor reason, means there is no cloud copy, as opposed to a
    // damaged one.
    if (!record || record->SaveData.empty() || record->SaveCounter == 0)
        return {};
    std::unique_ptr<SaveFile> file = SaveFile::FromCloudData(record->SaveData, record->SaveServerTime);
    if (!file || !file->Validate(userId))
    {
        LogError(SaveMessages::CloudSaveBroken);
        return Failed(CopyFailure::Damaged, "the cloud copy is damaged");
    }
    // A copy holding counter 14 under a record of 15 is refused even though it passed Validate.
    if (file->SaveCounter() != record->SaveCounter)
    {
        LogError(SaveMessages::CloudSaveInvalid);
        return Failed(CopyFailure::Damaged, "the cloud copy does not match its record");
    }
    return Taken(std::move(file));
}

SaveCopies::PrefsCopy SaveCopies::LoadFromPlayerPrefs(std::string_view userId)
{
    PrefsCopy result;
    // Read ahead of the flag check, so that the caller gets the expected counter even with this
    // copy switched off.
    result.ExpectedCounter = Engine::Prefs::GetInt(PrefsSaveCounterKey, 0);
    if (!UsePlayerPrefsSave)
        return result;
    std::unique_ptr<SaveFile> file;
    const std::string text = Engine::Prefs::GetString(PrefsSaveDataKey);
    if (!text.empty())
    {
        file = SaveFile::FromBase64String(text, "playerprefs");
        if (file)
            file->Validate(userId);
    }
    // These branches only log. A valid copy with counter 14 against an expected 15 is still handed
    // out below, and so is one without an expected counter.
    if (result.ExpectedCounter != 0)
    {
        if (!file)
            LogError(SaveMessages::PrefsSaveMissing);
        else if (file->IsValid && int64_t(file->SaveCounter()) != result.ExpectedCounter)
            LogError(
                Format(SaveMessages::PrefsSaveCounterMismatch, file->SaveCounter(), result.ExpectedCounter));
        else if (!file->IsValid)
            LogError(SaveMessages::PrefsSaveBroken);
    }
    else if (file)
    {
        LogError(SaveMessages::PrefsSaveCounterMissing);
    }
    // With no stored text neither branch runs, so an absent copy is not taken for a damaged one.
    if (file && file->IsValid)
        result.Copy = Taken(std::move(file));
    else if (!text.empty())
        result.Copy = Failed(CopyFailure::Damaged, "the preference copy is damaged");
    return result;
}

// The flags are static, so one switched off stays off for later calls until it is set again or
// reset here.
void SaveCopies::Reset()
{
    UseLocalSave = true;
    UseLastLoadSave = true;
    UseCloudSave = true;
    UsePlayerPrefsSave = true;
}

} // namespace Ostrel::Game

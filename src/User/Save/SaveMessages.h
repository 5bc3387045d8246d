/*
 * Supplies compile-time text: views of string literals, which live as long as the program and can
 * be kept or passed on freely. A caller picks a template, fills its numbered places and hands the
 * result to a log, an analytics call or a failure report. Nothing here ties the arguments to the
 * places, so a template and its callers have to change together.
 */
#pragma once

#include <string_view>

// The fixed texts of the save system's log lines, reports and analytics events, kept exactly as
// the saves' readers and the analytics dashboards know them (typos included). Templates take
// their values through Shared::Format ("{0}", "{1}").
namespace Ostrel::Game::SaveMessages
{

// The save file container.
inline constexpr std::string_view CannotInitializeFromBytes =
    "We are not bale to initialize savefile from bytes";
// From here down to SourceCrcCheck {0} is the expected value and {1} the one found; swapped
// arguments would still read well but report the reverse.
inline constexpr std::string_view DeviceMismatch = "Save UserID mishmash: expected {0} != real: {1}";
inline constexpr std::string_view SaveCounterCheck = "SaveCounter chack: expected: {0} != real: {1}";
inline constexpr std::string_view DataLengthCheck = "Data length chack: expected: {0} != real: {1}";
inline constexpr std::string_view DataCrcCheck = "Data CRC chack: expected: {0} != real: {1}";
inline constexpr std::string_view SourceLengthCheck = "Source length chack: expected: {0} != real: {1}";
inline constexpr std::string_view SourceCrcCheck = "Source CRC chack: expected: {0} != real: {1}";
// Not one of the five checks: why the compressed bytes could not be inflated.
inline constexpr std::string_view FragmentNotInflated =
    "Fragment {0}: the compressed data cannot be read: {1}";

// The save pass.
inline constexpr std::string_view NoValidSaveFile = "We are not able to create a valid save file";
// {0} is the component's class name and not its document: a UserData that throws while saving is
// reported as "Save.UserData - Exception".
inline constexpr std::string_view ComponentSaveException = "Save.{0} - Exception";
inline constexpr std::string_view ComponentLoadException = "Load.{0} - Exception";
inline constexpr std::string_view StoreSaveFileException =
    "StoreSaveFile: {0} ssize: {1} csize: {2} exception";
// Also used when clearing the cloud's stale mark fails after a save.
inline constexpr std::string_view StoreToCloudException = "StoreToCloud exception";
inline constexpr std::string_view StoreToPlayerPrefsException = "StoreToPlayerPrefs exception";
inline constexpr std::string_view RemoveOldSavesException = "RemoveOldSaves";
inline constexpr std::string_view MissingComponentFile = "Component load. missing file: {0}";

// Offering a file to the components.
inline constexpr std::string_view LoadFromNull = "We can't load from null save";
// {0} is the Source text of the refused file, such as "cloud save".
inline constexpr std::string_view LoadFromInvalid = "We can't load from invalid save file: {0}";
// The filled text is also noted as the reason of the failure, so it can turn up again inside
// NewUserKeepsCopies.
inline constexpr std::string_view LoadFailed = "We were not able to load from: {0}";
// {0} is the file's source and {1} its save counter. The same line goes to the log and to the
// services as a message event.
inline constexpr std::string_view LoadedFrom = "Loaded from {0} - {1}";

// The copies and the candidate order.
inline constexpr std::string_view LoadSaveFileFromStorageFailed = "LoadSaveFileFromStorage: {0} - {1} - {2}";
inline constexpr std::string_view CloudSaveBroken = "CloudSave: Save is broken";
inline constexpr std::string_view CloudSaveInvalid = "CloudSave: invalid cloud save";
inline constexpr std::string_view PrefsSaveMissing = "PlayerPrefsSave: Last Save missing";
inline constexpr std::string_view PrefsSaveCounterMismatch =
    "PlayerPrefsSave: SaveCounter mishmash {0} != {1}";
inline constexpr std::string_view PrefsSaveBroken = "PlayerPrefsSave: Last Save is broken";
inline constexpr std::string_view PrefsSaveCounterMissing = "PlayerPrefsSave: Last Save Counter missing";
inline constexpr std::string_view CloudSaveEmpty = "Cloud Save data are empty";
inline constexpr std::string_view PrefsSaveFileMissing = "Player prefs save file is missing";
inline constexpr std::string_view TopCounterMismatch = "topSaveCounter: {0} != expectedSaveCounter: {1}";
inline constexpr std::string_view LastSaveFileMissing = "Last save file is missing";
inline constexpr std::string_view LastGoodLoadMissing = "Last successfull load file is missing";
inline constexpr std::string_view PrefsSaveYounger = "Player prefs save is younger then topmost save";
inline constexpr std::string_view NothingLoaded =
    "Something really bed heppened. We were not able to load from any file !!!";

// The load steps.
inline constexpr std::string_view LoadException = "Load exception";
// {0} is the document that the import goes on without; the layout 1 text below works the same way.
inline constexpr std::string_view V2DocumentMissing = "Load_Internal_v2: {0} is missing in v2 storage";
inline constexpr std::string_view V1DocumentMissing = "Load_Internal_v1: {0} is missing in v1 storage";
// Logged when TryLoadFromSave refuses even the file without documents that a new player starts
// from.
inline constexpr std::string_view NewUserRefused =
    "There is something really wrong. LoadNewUser should always load without problems !";
// Not in the older texts: why a migration keeps the old documents, and why a new player leaves
// the other copies alone.
inline constexpr std::string_view MigrationKept =
    "{0}: the old documents are kept until the imported player has been saved";
// {0} is the migration's name and {1} the document; one line is logged for each document that
// fails.
inline constexpr std::string_view MigrationDeleteFailed = "{0}: the old document {1} could not be deleted";
inline constexpr std::string_view NewUserKeepsCopies =
    "New user: an older save could not be loaded for a reason other than damage ({0}); its preference, "
    "cloud and last-good-load copies are kept";
inline constexpr std::string_view CopyKept = "{0}: not written, the copy of an older player is kept";
inline constexpr std::string_view NotARegularFile =
    "LoadSaveFileFromStorage: {0} - {1} is not a regular file; it is passed over like a damaged copy";
// Marks the first successful write after one or more failed ones; ordinary saves do not log it.
inline constexpr std::string_view SaveWrittenAgain = "The save is written again";
// {0} is the source of the copy that loaded.
inline constexpr std::string_view KeptCopyLoaded =
    "The older player was loaded again ({0}); its copies are no longer kept";

} // namespace Ostrel::Game::SaveMessages

#pragma once

#include "Shared/Json/Mapper.h"
#include "Shared/Storage/IStorage.h"

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace Ostrel::Game
{

// What the user components share when they read and write their documents, and the two facts of
// the save root they follow: whether a save was expected at load (then a missing document is
// reported) and whether documents are indented. The save root sets both and installs its
// immediate save; until then a save pass is only requested. Main thread only.
class UserComponentIO
{
public:
    // A save was expected at this load ("IntroPlayed" was set): missing documents are reported.
    static bool SaveExpected() { return m_SaveExpected; }
    static void SetSaveExpected(bool expected) { m_SaveExpected = expected; }
    // Documents are written indented.
    static bool PrettyPrintSave() { return m_PrettyPrintSave; }
    static void SetPrettyPrintSave(bool prettyPrint) { m_PrettyPrintSave = prettyPrint; }

    // Saves the player now (the save root's Save); nothing without an installed save (no save
    // root lives).
    static void SaveNow();
    // An empty function removes the installed save.
    static void SetSaveNow(std::function<void()> save);

    // Both facts false, no installed save (between tests).
    static void Reset();

    // Makes the types of the player's documents known to the JSON mapper (the game's value types,
    // the settings value types, the quest kinds). Runs once; later calls do nothing.
    static void RegisterTypes();

    // The text of the document, or none when the store has no such document; a missing document
    // is then reported as "Component load. missing file: " + name when a save was expected and
    // reportMissing is set. A failing store raises its error.
    static std::optional<std::string> Read(const Shared::IStorage& storage, std::string_view fileName,
                                           bool reportMissing = true,
                                           std::source_location where = std::source_location::current());

    // Writes the document: value's JSON through the mapper.
    template <typename T>
    static void Write(Shared::IStorage& storage, std::string_view fileName, const T& value)
    {
        RegisterTypes();
        storage.Write(fileName, Shared::Json::Mapper::ToJson(value, m_PrettyPrintSave));
    }

    // Sends the analytics error "Component load. missing file: " + name.
    static void ReportMissing(std::string_view fileName,
                              std::source_location where = std::source_location::current());

private:
    static inline bool m_SaveExpected = false;
    static inline bool m_PrettyPrintSave = false;
    static inline std::function<void()> m_SaveNow;
};

} // namespace Ostrel::Game

#pragma once

#include "User/Save/SaveFile.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{
class IStorage;
}

namespace Ostrel::Game
{

// A player of one of the two older storage layouts, copied into a new save file (counter 1):
// layout 2 kept the components' documents gzip-compressed in an encrypted file store under
// hashed names, layout 1 as plain JSON files. The old documents stay where they are until the
// imported player has been loaded and saved; only then DeleteOldDocuments removes them.
class UserMigration
{
public:
    // Layout 2 in its folder ("<persistent data>/Users/local/"), with the migration secrets of
    // the settings; none when the folder holds no world document.
    static std::unique_ptr<UserMigration> FromV2(const std::filesystem::path& folder,
                                                 std::string_view userId);
    // Layout 1 in its folder ("<persistent data>/Users/noname/"); none as above.
    static std::unique_ptr<UserMigration> FromV1(const std::filesystem::path& folder,
                                                 std::string_view userId);

    // The documents of each layout, in the order they are copied.
    static const std::vector<std::string_view>& V2Documents();
    static const std::vector<std::string_view>& V1Documents();

    SaveFile& File() { return *m_File; }
    // "Load_Internal_v2" or "Load_Internal_v1", for the log.
    std::string_view Name() const { return m_Name; }
    // Removes every copied document from the old store; a document that cannot be removed is
    // logged and the others are still removed.
    void DeleteOldDocuments();

private:
    UserMigration(std::shared_ptr<Shared::IStorage> store, std::string_view name);
    static std::unique_ptr<UserMigration> Import(std::shared_ptr<Shared::IStorage> store,
                                                 std::string_view name, std::string source,
                                                 std::span<const std::string_view> documents,
                                                 std::string_view missingMessage, std::string_view userId);

    std::shared_ptr<Shared::IStorage> m_Store;
    std::string_view m_Name;
    std::unique_ptr<SaveFile> m_File;
    std::vector<std::string> m_Imported;
};

} // namespace Ostrel::Game

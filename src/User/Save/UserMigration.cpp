/*
 * Builds a current save file out of an older layout's documents. FromV2 and FromV1 differ in the
 * store they open, the document list and the texts; Import does the copying for both. The result
 * holds on to the old store and to the names it copied, so that DeleteOldDocuments can remove just
 * those once the caller has saved the player.
 */
#include "User/Save/UserMigration.h"

#include "Shared/Log.h"
#include "Shared/Storage/CryptoStorage.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/SaveCryptoSettings.h"
#include "Shared/StringFormat.h"
#include "User/Save/SaveMessages.h"

namespace Ostrel::Game
{
namespace
{

// Its presence decides whether a folder counts as an old player at all.
constexpr std::string_view WORLD_DOCUMENT = "User.World.json";

// Adds a slash where the text does not end in one: "a/b" becomes "a/b/", and "a/b/" stays as it
// is.
std::string FolderText(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text.push_back('/');
    return text;
}

} // namespace

// The name is kept as a view, so its text must outlive the migration; both callers pass literals.
UserMigration::UserMigration(std::shared_ptr<Shared::IStorage> store, std::string_view name)
    : m_Store(std::move(store)), m_Name(name)
{
}

const std::vector<std::string_view>& UserMigration::V2Documents()
{
    static const std::vector<std::string_view> documents = {
        "User.Leaderboard.2.json", "User.Statistics.json", "User.Quests.json",
        "User.World.json",         "User.Storage.json",    "User.Data.json",
    };
    return documents;
}

const std::vector<std::string_view>& UserMigration::V1Documents()
{
    static const std::vector<std::string_view> documents = {
        "User.Statistics.json",
        "User.Quests.json",
        "User.World.json",
        "User.Data.json",
    };
    return documents;
}

std::unique_ptr<UserMigration> UserMigration::FromV2(const std::filesystem::path& folder,
                                                     std::string_view userId)
{
    const Shared::SaveCryptoSettings& secrets = Shared::SaveCryptoSettings::Current();
    auto crypto = std::make_shared<Shared::CryptoFileStorage>(FolderText(folder), secrets.OldStoreSalt,
                                                              secrets.OldStoreDesKey, secrets.OldStoreDesIV);
    // The gzip layer lies over the encrypted one, so a read decrypts first and inflates
    // afterwards.
    return Import(std::make_shared<Shared::GZipStorage>(std::move(crypto)), "Load_Internal_v2",
                  "import from v2", V2Documents(), SaveMessages::V2DocumentMissing, userId);
}

std::unique_ptr<UserMigration> UserMigration::FromV1(const std::filesystem::path& folder,
                                                     std::string_view userId)
{
    return Import(std::make_shared<Shared::FileStorage>(FolderText(folder)), "Load_Internal_v1",
                  "Import from v1", V1Documents(), SaveMessages::V1DocumentMissing, userId);
}

std::unique_ptr<UserMigration> UserMigration::Import(std::shared_ptr<Shared::IStorage> store,
                                                     std::string_view name, std::string source,
                                                     std::span<const std::string_view> documents,
                                                     std::string_view missingMessage, std::string_view userId)
{
    if (!store->Exists(WORLD_DOCUMENT))
        return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<UserMigration> migration(new UserMigration(std::move(store), name));
    migration->m_File = std::make_unique<SaveFile>(userId, 1, std::move(source));
    for (const std::string_view document : documents)
    {
        if (!migration->m_Store->Exists(document))
        {
            Shared::Log::ErrorAlways(std::string_view(Shared::Format(missingMessage, document)));
            // A missing document does not stop the import, and it stays out of m_Imported, so no
            // deletion is tried for it later.
            continue;
        }
        // The name is recorded after the copy has succeeded. If reading or writing throws, the
        // half-built migration is dropped and the old store has not been changed.
        migration->m_File->Write(document, migration->m_Store->Read(document));
        migration->m_Imported.emplace_back(document);
    }
    return migration;
}

void UserMigration::DeleteOldDocuments()
{
    for (const std::string& document : m_Imported)
    {
        try
        {
            m_Store->Delete(document);
        }
        catch (const std::exception&)
        {
            Shared::Log::ErrorAlways(
                std::string_view(Shared::Format(SaveMessages::MigrationDeleteFailed, m_Name, document)));
        }
    }
    // A second call finds nothing to do, which also means that a failed deletion is not tried
    // again by this object.
    m_Imported.clear();
}

} // namespace Ostrel::Game

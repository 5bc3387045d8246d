#include "SaveExport.h"

#include "Shared/Json/Data.h"
#include "Shared/Storage/FileStorage.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFile.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Paths.h"

#include <iostream>
#include <memory>
#include <string>
#include <system_error>

namespace App
{

namespace
{
namespace Json = Ostrel::Shared::Json;
using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;

std::string HeaderJson(const SaveFile& file)
{
    Json::Data header;
    header.Set("SaveCounter", std::make_unique<Json::Data>(file.Header.SaveCounter));
    header.Set("ClientSaveTime", std::make_unique<Json::Data>(file.Header.ClientSaveTime));
    header.Set("ServerSaveTime", std::make_unique<Json::Data>(file.Header.ServerSaveTime));
    header.Set("UserID", std::make_unique<Json::Data>(file.Header.UserID));
    header.Set("DeviceID", std::make_unique<Json::Data>(file.Header.DeviceID));
    header.Set("DataVersion", std::make_unique<Json::Data>(file.Header.DataVersion.ToString()));
    return header.ToJson(true, true);
}

// The player's newest numbered save that can be read. A copy that is not a regular file (a pipe
// is never opened: that would wait for a writer), or that cannot be read, is passed over as the
// game's start passes it over, and said so.
std::unique_ptr<SaveFile> NewestReadable(const std::filesystem::path& folder)
{
    const Ostrel::Shared::FileStorage store(folder.string() + "/");
    bool lastGoodLoad = false;
    for (const SaveCopies::LocalSave& save : SaveCopies::GetLocalSaveFilenames(store, lastGoodLoad))
    {
        const std::string where = folder.string() + "/" + save.StoredName;
        if (!SaveCopies::IsRegularStoredFile(store, save.StoredName))
        {
            std::cerr << "marigold: " << where << " is not a regular file; it is passed over\n";
            continue;
        }
        try
        {
            if (std::unique_ptr<SaveFile> file =
                    SaveFile::FromByteArray(SaveCopies::Decrypt(store.ReadBytes(save.StoredName)), "export"))
                return file;
            std::cerr << "marigold: " << where << " is damaged; it is passed over\n";
        }
        catch (const std::exception& error)
        {
            std::cerr << "marigold: " << where << " cannot be read (" << error.what()
                      << "); it is passed over\n";
        }
    }
    return nullptr;
}

// Writes one player's newest readable save; false when there is none or it cannot be written.
bool ExportPlayer(const std::filesystem::path& folder, const std::filesystem::path& out)
{
    const std::unique_ptr<SaveFile> file = NewestReadable(folder);
    if (!file)
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(out, ignored);
    std::string error = Engine::AtomicFile::Write(out / "header.json", HeaderJson(*file));
    for (const auto& [name, fragment] : file->Fragments)
    {
        if (!error.empty())
            break;
        const std::vector<uint8_t>& bytes = fragment.Value();
        error = Engine::AtomicFile::Write(
            out / (name + ".json"),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    if (!error.empty())
        std::cerr << "marigold: " << error << "\n";
    return error.empty();
}
} // namespace

int ExportSave(const std::filesystem::path& out)
{
    const std::filesystem::path users = Engine::Paths::PersistentDataPath() / "Users";
    std::error_code error;
    int written = 0;
    bool failed = false;
    for (const auto& entry : std::filesystem::directory_iterator(users, error))
    {
        if (!entry.is_directory())
            continue;
        if (ExportPlayer(entry.path(), out / entry.path().filename()))
            ++written;
        else
            failed = true;
    }
    if (written == 0)
        std::cerr << "marigold: no save found under " << users.string() << "\n";
    return written > 0 && !failed ? 0 : 1;
}

} // namespace App

// Fuzzes the save file container: any bytes either give no file or a file whose checks run to an
// answer; a valid file's documents read back with their stored sizes, and its documents written
// into a new file give a file that reads back the same. The same bytes as Base64 text take the
// preference-copy path.
#include "Shared/Storage/Base64Storage.h"
#include "User/Save/SaveFile.h"
#include "User/Save/SaveFileEnvironment.h"
#include "engine/Core/Debug.h"

#include <cstdlib>

// The container alone: a fixed device and build, a fixed clock.
namespace Ostrel::Game
{

std::string SaveFileEnvironment::DeviceID()
{
    return "fuzz-device";
}

Shared::VersionInfo SaveFileEnvironment::BuildVersion()
{
    return {1, 2, 3};
}

int64_t SaveFileEnvironment::UtcNowTicks()
{
    return 638500000000000000;
}

} // namespace Ostrel::Game

namespace
{

using Ostrel::Game::SaveFile;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckFile(SaveFile& file)
{
    if (!file.Validate(""))
        return;
    SaveFile copy("", file.SaveCounter(), "copy");
    for (const auto& [name, fragment] : file.Fragments)
    {
        const std::vector<uint8_t> content = file.ReadBytes(name);
        Check(content.size() == size_t(fragment.SrcSize));
        copy.WriteBytes(name, content);
    }
    const std::unique_ptr<SaveFile> read = SaveFile::FromByteArray(copy.ToByteArray(), "read");
    Check(read != nullptr && read->Validate(""));
    Check(read->Fragments.Count() == file.Fragments.Count());
    for (const auto& [name, fragment] : file.Fragments)
        Check(read->ReadBytes(name) == file.ReadBytes(name));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every refused input logs its reason; the fuzzer's output stays readable without them.
    Engine::Debug::SetConsoleOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    if (std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(bytes, "fuzz"))
    {
        Check(file->ToByteArray() == bytes);
        CheckFile(*file);
    }
    if (std::unique_ptr<SaveFile> file =
            SaveFile::FromBase64String(std::string(bytes.begin(), bytes.end()), "fuzz"))
        CheckFile(*file);
    return 0;
}

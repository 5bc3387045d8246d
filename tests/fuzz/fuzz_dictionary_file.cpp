// Fuzzes the reading of the device options file: the section reader over plain bytes, the
// decryption of damaged files, and a save of whatever was read, which must read back the same.
#include "Shared/Storage/DictionaryFile.h"

#include <cstdlib>

namespace
{

using Ostrel::Shared::DictionaryFile;
using Ostrel::Shared::KeyValueStorage;

// The entries of one value type, in map order; floats by their bits, so NaN equals itself.
std::vector<std::pair<std::string, std::string>> EntriesOfType(const KeyValueStorage& store, size_t type)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : store.Entries())
    {
        if (value.index() != type)
            continue;
        std::string bits;
        std::visit(
            [&bits](const auto& v)
            {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    bits = v;
                else
                    bits.assign(reinterpret_cast<const char*>(&v), sizeof v);
            },
            value);
        entries.emplace_back(key, std::move(bits));
    }
    return entries;
}

// The file groups entries by type, so a save keeps the order within each type only.
bool SameEntries(const KeyValueStorage& a, const KeyValueStorage& b)
{
    for (size_t type = 0; type < std::variant_size_v<KeyValueStorage::Value>; ++type)
        if (EntriesOfType(a, type) != EntriesOfType(b, type))
            return false;
    return a.Entries().size() == b.Entries().size();
}

void CheckRoundTrip(const DictionaryFile& loaded)
{
    std::vector<uint8_t> plain;
    DictionaryFile::Save(loaded, plain);
    DictionaryFile again("Fuzz", "");
    if (!DictionaryFile::Load(again, plain) || !SameEntries(loaded, again))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> input(data, size);
    DictionaryFile plain("Fuzz", "");
    DictionaryFile::Load(plain, input);
    CheckRoundTrip(plain);

    DictionaryFile crypted("Fuzz", "");
    DictionaryFile::Load(crypted, DictionaryFile::Crypto().DecryptAvailable(input).Plain);
    CheckRoundTrip(crypted);
    return 0;
}

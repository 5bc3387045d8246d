// Fuzzes gzip inflating: any input either inflates within the limit or fails with a format error,
// and what inflates compresses and inflates back to itself.
#include "Shared/Exceptions.h"
#include "Shared/Storage/GZipStorage.h"

#include <cstdlib>

namespace
{

// Small enough that hostile ratios hit it quickly.
constexpr size_t FUZZ_LIMIT = 4 * 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Ostrel::Shared::GZipStorage;
    std::vector<uint8_t> content;
    try
    {
        content = GZipStorage::Unzip({data, size}, FUZZ_LIMIT);
    }
    catch (const Ostrel::Shared::FormatException&)
    {
        return 0;
    }
    if (content.size() > FUZZ_LIMIT || GZipStorage::Unzip(GZipStorage::Zip(content), FUZZ_LIMIT) != content)
        std::abort();
    return 0;
}

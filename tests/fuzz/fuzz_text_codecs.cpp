// Fuzzes the text decoders of the storage stack: Base64 either fails with a format error or gives
// bytes that encode and decode back to themselves; UTF-8 decoding always gives valid text, which
// decodes to itself.
#include "Shared/Exceptions.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Utf8.h"

#include <cstdlib>

namespace
{

using namespace Ostrel::Shared;

void CheckBase64(std::string_view text)
{
    std::vector<uint8_t> bytes;
    try
    {
        bytes = Base64Storage::FromBase64(text);
    }
    catch (const FormatException&)
    {
        return;
    }
    if (Base64Storage::FromBase64(Base64Storage::ToBase64(bytes)) != bytes ||
        Base64Storage::FromBase64Text(text) != DecodeUtf8(bytes))
        std::abort();
}

void CheckUtf8(std::span<const uint8_t> bytes)
{
    const std::string text = DecodeUtf8(bytes);
    if (DecodeUtf8(Utf8Bytes(text)) != text ||
        DecodeUtf8(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())) != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckBase64({reinterpret_cast<const char*>(data), size});
    CheckUtf8({data, size});
    return 0;
}

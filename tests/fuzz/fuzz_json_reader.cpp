// Feeds arbitrary bytes to the JSON reader: it must never crash or trip a sanitizer, and every
// failure must be a Json::Exception. A text that reads as a value tree must write and read back
// to the same text, compact and pretty.
#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Reader.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::Exception;
using Ostrel::Shared::Json::Reader;

// Pulls every token of every document and touches every value.
void ReadAllTokens(std::string_view text)
{
    try
    {
        Reader reader(text);
        size_t total = 0;
        while (reader.Read())
        {
            std::visit(
                [&](const auto& value)
                {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::string_view>)
                        total += value.size();
                    else if constexpr (!std::is_same_v<T, std::monostate>)
                        total += static_cast<size_t>(value != T());
                },
                reader.Value());
        }
        if (total == SIZE_MAX)
            std::abort();
    }
    catch (const Exception&)
    {
    }
}

std::unique_ptr<Data> TryTree(std::string_view text)
{
    try
    {
        return Data::FromJson(text);
    }
    catch (const Exception&)
    {
        return nullptr;
    }
}

void CheckRoundTrip(const Data& tree)
{
    for (bool pretty : {false, true})
    {
        const std::string written = tree.ToJson(pretty, true);
        const std::unique_ptr<Data> read = Data::FromJson(written);
        if (read == nullptr || read->ToJson(pretty, true) != written)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAllTokens(text);
    if (const std::unique_ptr<Data> tree = TryTree(text))
        CheckRoundTrip(*tree);
    return 0;
}

// Feeds arbitrary bytes to both ways of reading a value tree: Data::FromJson, which reads most
// texts straight into the tree, and the token reader. They must give the same tree or the same
// error for every text.
#include "Shared/Json/Data.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/Reader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace
{

using Ostrel::Shared::Json::Data;
using Ostrel::Shared::Json::EType;
using Ostrel::Shared::Json::Exception;
using Ostrel::Shared::Json::Reader;

// A form of a tree that tells every kind and value apart (doubles by their bits).
void Describe(Data* data, std::string& out)
{
    if (data == nullptr)
    {
        out += "~";
        return;
    }
    out += std::to_string(static_cast<int32_t>(data->JsonType())) + ":";
    switch (data->JsonType())
    {
    case EType::Object:
        for (auto& member : *data)
        {
            out += std::to_string(member.Key.size()) + ":" + member.Key;
            Describe(member.Value.get(), out);
        }
        out += "}";
        return;
    case EType::Array:
        for (auto& element : data->EnsureArray())
            Describe(element.get(), out);
        out += "]";
        return;
    case EType::Double:
    {
        uint64_t bits;
        const double value = data->AsDouble();
        std::memcpy(&bits, &value, sizeof bits);
        out += std::to_string(bits);
        return;
    }
    case EType::String:
        out += std::to_string(data->AsString().size()) + ":" + data->AsString();
        return;
    default:
        out += std::to_string(data->AsBool()) + std::to_string(data->AsInt()) +
               std::to_string(data->AsLong()) + std::to_string(data->AsULong());
        return;
    }
}

template <typename Read>
std::string Outcome(Read&& read)
{
    try
    {
        std::unique_ptr<Data> tree = read();
        std::string out;
        Describe(tree.get(), out);
        return out;
    }
    catch (const Exception& error)
    {
        return "!" + error.Message();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string direct = Outcome([&] { return Data::FromJson(text); });
    const std::string byTokens = Outcome(
        [&]() -> std::unique_ptr<Data>
        {
            Reader reader(text);
            return reader.Read() ? Data::Read(reader) : nullptr;
        });
    if (direct != byTokens)
        std::abort();
    return 0;
}

// Fuzzes the documents of the platform services: any text either gives an error or a value whose
// text, read and written again, stays the same from then on (a negative zero, written as "-0",
// reads back as the whole number 0); a flat object that reads writes back to the same entries.
#include "Shared/Json/Document.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

namespace Document = Ostrel::Shared::Json::Document;

void CheckDocument(std::string_view text)
{
    std::string error;
    const auto value = Document::Parse(text, error);
    if (value == nullptr)
    {
        if (error.empty())
            std::abort();
        return;
    }
    const auto rewritten = [&error](const std::string& json)
    {
        const auto read = Document::Parse(json, error);
        if (read == nullptr)
            std::abort();
        return Document::ToJson(read.get());
    };
    const std::string once = rewritten(Document::ToJson(value.get()));
    if (rewritten(once) != once)
        std::abort();
}

void CheckFlatObject(std::string_view text)
{
    std::string error;
    const auto entries = Document::ParseFlatObject(text, error);
    if (!entries)
        return;
    const auto again = Document::ParseFlatObject(Document::WriteFlatObject(*entries), error);
    if (!again || *again != *entries)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckDocument(text);
    CheckFlatObject(text);
    return 0;
}

#include "Shared/Json/Exception.h"

#include "Shared/Json/Parser.h"
#include "Shared/Utf8.h"

namespace Ostrel::Shared::Json
{

std::string FormatMessage(std::string_view pattern, std::string_view arg0, std::string_view arg1)
{
    std::string text;
    text.reserve(pattern.size() + arg0.size() + arg1.size());
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1'))
        {
            text.append(pattern[i + 1] == '0' ? arg0 : arg1);
            i += 2;
            continue;
        }
        text.push_back(pattern[i]);
    }
    return text;
}

Exception::Exception(std::string_view message) : std::runtime_error(std::string(message)), m_Message(message)
{
}

Exception Exception::FromToken(int32_t token)
{
    return Exception(FormatMessage(Messages::InvalidToken, Parser::TokenName(token)));
}

Exception Exception::FromCharacter(int32_t character)
{
    std::string text;
    Utf8::Append(text, character < 0 ? 0xFFFF : static_cast<uint32_t>(character));
    return Exception(FormatMessage(Messages::InvalidCharacter, text));
}

} // namespace Ostrel::Shared::Json

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Json
{

// Every fixed text the JSON library fails with, in one place so that tests can check them by
// table. "{0}" and "{1}" are filled in with FormatMessage.
namespace Messages
{
inline constexpr std::string_view NotInitializedAsObject = "Not initialized as object!";
inline constexpr std::string_view NotInitializedAsArray = "Not initialized as array!";
inline constexpr std::string_view UnrecognizedType = "Unrecognized type!";
inline constexpr std::string_view InvalidCharacter = "Invalid character '{0}'!";
inline constexpr std::string_view InvalidToken = "Invalid token '{0}'!";
inline constexpr std::string_view NotProperJsonText = "Not proper JSON text!";
inline constexpr std::string_view StringAlreadyClosed = "Json string already closed!";
inline constexpr std::string_view NotInArray = "Not in array!";
inline constexpr std::string_view NotInObjectOrValue = "Not in object or value!";
inline constexpr std::string_view NotInProperty = "Not in property!";
inline constexpr std::string_view PropertyExpected = "Property expected!";
inline constexpr std::string_view ValueNotAllowed = "Value not allowed!";
inline constexpr std::string_view MaxNestingDepth = "Passed max nesting depth limit!";
inline constexpr std::string_view UnsupportedKeyType = "Unsupported key type {0}";
inline constexpr std::string_view CantAssignNull = "Can't assign null to {0}";
inline constexpr std::string_view CantAssign = "Can't assign {0} to {1}!";
inline constexpr std::string_view CantAssignArray = "Can't assing array to {0}!";
inline constexpr std::string_view SkippingObjectFailure = "Skipping object failure!";
inline constexpr std::string_view SkippingArrayFailure = "Skipping array failure!";
inline constexpr std::string_view ReaderNotOnObjectStart = "Reader not on object start!";
} // namespace Messages

// The pattern with every "{0}" replaced by arg0 and every "{1}" by arg1.
std::string FormatMessage(std::string_view pattern, std::string_view arg0, std::string_view arg1 = {});

// The JSON library's one error type; what() is the message text. Message() gives the whole text
// also when it holds a NUL character (an invalid NUL in the input).
class Exception : public std::runtime_error
{
public:
    explicit Exception(std::string_view message);

    // "Invalid token '{0}'!" for a lexer token: the token's name for a named token, else the
    // decimal code of the structural character.
    static Exception FromToken(int32_t token);
    // "Invalid character '{0}'!" with the character itself (-1, the end of the text, as U+FFFF).
    static Exception FromCharacter(int32_t character);

    const std::string& Message() const { return m_Message; }

private:
    std::string m_Message;
};

} // namespace Ostrel::Shared::Json

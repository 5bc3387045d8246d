#pragma once

#include "Shared/Json/Parser.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Ostrel::Shared::Json
{

// A pull reader over JSON text: checks the lexer's tokens against the JSON grammar with an LL(1)
// table and a symbol stack and hands out one token at a time with its value. The top level of a
// document must be an object or an array; several documents may follow one another in one text.
// Any error is an Exception, after which the reader is closed.
class Reader
{
public:
    enum class EToken : int32_t
    {
        None = 0,
        ObjectStart = 1,
        ObjectEnd = 2,
        PropertyName = 3,
        ArrayStart = 4,
        ArrayEnd = 5,
        Bool = 6,
        Int = 7,
        Long = 8,
        Double = 9,
        String = 10,
        Null = 11,
        // A whole number above the signed 64-bit range (the writer puts out unsigned 64-bit values).
        ULong = 12,
    };

    // The value of the current token; strings are views, valid until the next Read.
    using TokenValue =
        std::variant<std::monostate, bool, int32_t, int64_t, uint64_t, double, std::string_view>;

    // A container may stand at most this deep, the top-level one at depth 0; a deeper one fails
    // with "Passed max nesting depth limit!".
    static constexpr int32_t MAX_NESTING_DEPTH = 100;

    // Reads the text, which must outlive the reader.
    explicit Reader(std::string_view json);
    // As above; nullptr (no text) is refused with ArgumentNullException "m_Reader".
    explicit Reader(const char* json);
    // Reads a text that the reader keeps.
    explicit Reader(std::string&& json);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Advances to the next token; false when the text is exhausted (or the reader closed).
    bool Read();
    // Ends reading: every further Read gives false.
    void Close();

    EToken Token() const { return m_Token; }
    const TokenValue& Value() const { return m_TokenValue; }
    // The characters of the last number token as the text has them ("1.5e3"), valid until the
    // next Read.
    std::string_view NumberText() const { return m_NumberText; }
    bool EndOfInput() const { return m_EndOfInput; }
    bool EndOfJson() const { return m_EndOfJson; }

private:
    // Every open container keeps two symbols on the stack (the rest of its content and its
    // closing bracket); besides them the bottom symbol, at most seven pending ones and room for
    // one more step.
    static constexpr size_t STACK_CAPACITY = 2 * (MAX_NESTING_DEPTH + 1) + 24;

    bool ReadNext();
    void ResetStack();
    bool ReadToken();
    void ProcessSymbol(uint8_t symbol);
    void OpenContainer(EToken token);
    void CloseContainer(EToken token);
    void ReadNumber();
    void Ready(EToken token);

    std::string m_Owned; // the text, when the reader keeps it
    // Grammar symbols still expected, by their codes inside the reader; End at the bottom.
    std::array<uint8_t, STACK_CAPACITY> m_Stack;
    size_t m_StackSize = 0;
    int32_t m_CurrInput = Parser::None; // the current lexer token
    uint8_t m_InputCode = 0;            // its code
    int32_t m_Depth = 0;                // containers open
    bool m_EndOfJson = false;
    bool m_EndOfInput = false;
    bool m_ReadStarted = false;
    Parser m_Parser;
    bool m_ParserInString = false;
    bool m_ParserReturn = false;
    EToken m_Token = EToken::None;
    TokenValue m_TokenValue;
    std::string_view m_NumberText;
};

} // namespace Ostrel::Shared::Json

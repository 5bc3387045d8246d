#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Json
{

class Exception;

// The character-level JSON lexer: a table-driven machine of 28 states (EState) that pulls characters from
// a text and hands out one lexical token at a time. Structural characters are reported by their
// own code ('{' 123, ',' 44, '"' 34 ...), everything else by an EToken value. Comments ("//" to
// the end of the line and "/*" ... "*/") and single-quoted strings are always accepted.
//
// The text is UTF-8; a malformed sequence inside a string reads as U+FFFD, and a \u escape gives
// one UTF-16 unit (a lone surrogate keeps its three-byte form, an escaped pair joins).
class Parser
{
public:
    // Lexical tokens; the values from Text on are grammar symbols used only by the reader.
    enum EToken : int32_t
    {
        None = 65536,
        Null = 65537,
        True = 65538,
        False = 65539,
        Number = 65540,
        CharSeq = 65541,
        Char = 65542,
        Text = 65543,
        Object = 65544,
        ObjectPrime = 65545,
        Pair = 65546,
        PairRest = 65547,
        Array = 65548,
        ArrayPrime = 65549,
        Value = 65550,
        ValueRest = 65551,
        String = 65552,
        End = 65553,
        Epsilon = 65554,
    };

    // The lexer's states, each named after what it reads next; the values index the tables.
    enum EState : int32_t
    {
        BetweenTokens = 0,     // white space up to the start of a token
        AfterMinus = 1,        // the first digit of a negative number
        IntegerDigits = 2,     // more integer digits, '.', an exponent mark or the number's end
        AfterLeadingZero = 3,  // '.', an exponent mark or the number's end (no digit)
        AfterDecimalPoint = 4, // the first fraction digit
        FractionDigits = 5,    // more fraction digits, an exponent mark or the number's end
        AfterExponentMark = 6, // a sign or the first exponent digit
        ExponentDigits = 7,    // more exponent digits or the number's end
        TrueR = 8,             // the letters of true, false and null, one state each
        TrueU = 9,
        TrueE = 10,
        FalseA = 11,
        FalseL = 12,
        FalseS = 13,
        FalseE = 14,
        NullU = 15,
        NullL = 16,
        NullSecondL = 17,
        DoubleQuotedString = 18,      // a string's characters up to '"' or a backslash
        ClosingDoubleQuote = 19,      // the '"' that ends the string
        AfterBackslash = 20,          // the character of an escape sequence
        UnicodeEscape = 21,           // the four hex digits of a \u escape
        SingleQuotedString = 22,      // a string's characters up to "'" or a backslash
        ClosingSingleQuote = 23,      // the "'" that ends the string, reported as '"'
        AfterSlash = 24,              // '/' or '*' that opens a comment
        LineComment = 25,             // up to the end of the line
        BlockComment = 26,            // up to a '*'
        AfterStarInBlockComment = 27, // '/' that ends the comment, or more '*'
        STATE_COUNT = 28,
    };

    // What every state handler works on.
    struct FsmContext
    {
        Json::Parser* Parser = nullptr;
        bool Return = false;    // the handler completed a token
        int32_t NextState = 0;  // the state to go to
        int32_t StateStack = 0; // the string state to return to after an escape sequence
    };

    // False when the current character is not acceptable in the state.
    using StateHandler = bool (*)(FsmContext& context);

    // Reads from the text, which must outlive the lexer.
    explicit Parser(std::string_view text);
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // True with Token and StringValue set when a token was read; false at the end of the text
    // (a token still in progress is lost). Fails with Exception "Invalid character '{0}'!".
    bool NextToken()
    {
        m_Context.Return = false;
        while (true)
        {
            if (!FSM_HANDLER_TABLE[m_State](m_Context))
                ThrowInvalidCharacter();
            if (m_EndOfInput)
                return false;
            if (m_Context.Return)
            {
                CompleteToken();
                m_Token = FSM_RETURN_TABLE[m_State];
                if (m_Token == Char)
                    m_Token = m_InputChar;
                m_State = m_Context.NextState;
                return true;
            }
            m_State = m_Context.NextState;
        }
    }

    int32_t Token() const { return m_Token; }
    // The text of the last token: a number's characters or a string's value. Valid until the
    // next string token completes.
    std::string_view StringValue() const { return m_StringValue; }
    bool EndOfInput() const { return m_EndOfInput; }

    // The name of a named token ("Null", "Number" ...), or the decimal code of a character.
    static std::string TokenName(int32_t token);

private:
    static const int32_t FSM_RETURN_TABLE[STATE_COUNT];
    static const StateHandler FSM_HANDLER_TABLE[STATE_COUNT];

    bool GetChar()
    {
        if (m_Pos < m_End)
        {
            m_InputChar = static_cast<uint8_t>(*m_Pos++);
            return true;
        }
        m_InputChar = -1;
        m_EndOfInput = true;
        return false;
    }
    void UngetChar() { --m_Pos; }
    void AppendCurrent() { AppendRun(m_Pos - 1, m_Pos); }
    void AppendRun(const char* begin, const char* end);
    void AppendDecoded(uint32_t codePoint);
    void AppendNonAscii();
    void FlushRun();
    // The token's text: the run of the text itself when nothing went to the buffer.
    void CompleteToken()
    {
        if (m_StringBuffer.empty())
        {
            m_StringValue = std::string_view(m_RunBegin, static_cast<size_t>(m_RunEnd - m_RunBegin));
            m_RunBegin = m_RunEnd = nullptr;
            return;
        }
        CompleteFromBuffer();
    }
    void CompleteFromBuffer();
    [[noreturn]] void ThrowInvalidCharacter() const;

    static bool IsWhiteSpace(int32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsDigit(int32_t c) { return c >= '0' && c <= '9'; }
    static bool EndsNumber(FsmContext& context);
    template <EState Body, char Quote>
    static bool StringBody(FsmContext& context);
    template <char Expected, EState Next, bool Completes>
    static bool Letter(FsmContext& context);

    static bool ReadBetweenTokens(FsmContext& context);
    static bool ReadAfterMinus(FsmContext& context);
    static bool ReadIntegerDigits(FsmContext& context);
    static bool ReadAfterLeadingZero(FsmContext& context);
    static bool ReadAfterDecimalPoint(FsmContext& context);
    static bool ReadFractionDigits(FsmContext& context);
    static bool ReadAfterExponentMark(FsmContext& context);
    static bool ReadExponentDigits(FsmContext& context);
    static bool ReadAfterBackslash(FsmContext& context);
    static bool ReadUnicodeEscape(FsmContext& context);
    static bool ReadClosingSingleQuote(FsmContext& context);
    static bool ReadAfterSlash(FsmContext& context);
    static bool SkipThrough(FsmContext& context, char end, int32_t next);
    static bool ReadLineComment(FsmContext& context);
    static bool ReadBlockComment(FsmContext& context);
    static bool ReadAfterStarInBlockComment(FsmContext& context);

    FsmContext m_Context;
    const char* m_Pos; // next character of the text
    const char* m_End; // end of the text
    int32_t m_State = BetweenTokens;
    int32_t m_Token = None;
    bool m_EndOfInput = false;
    int32_t m_InputChar = 0; // the current character; -1 at the end of the text
    std::string_view m_StringValue;
    // The token in progress is a run of the text itself as long as its characters stand there in
    // order, so most values are never copied; escapes and replacements go to the buffer.
    const char* m_RunBegin = nullptr;
    const char* m_RunEnd = nullptr;
    std::string m_StringBuffer;
    std::string m_ValueStorage; // holds StringValue when it came from the buffer
};

} // namespace Ostrel::Shared::Json

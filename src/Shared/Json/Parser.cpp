#include "Shared/Json/Parser.h"

#include "Shared/Json/ByteScan.h"
#include "Shared/Json/Exception.h"
#include "Shared/Utf8.h"

#include <array>

namespace Ostrel::Shared::Json
{
namespace
{

// What the state between tokens does with each character: white space is skipped; '"' and "'"
// (reported as '"') are returned and open a string; a structural character is returned; '-' and
// digits begin a number, 't', 'f' and 'n' a literal, '/' a comment; anything else is not
// acceptable.
struct TokenStart
{
    bool Acceptable = false;
    bool Skip = false;
    bool Return = false;
    bool Append = false;
    bool AsDoubleQuote = false;
    int32_t NextState = 0;
};

constexpr std::array<TokenStart, 256> MakeTokenStarts()
{
    std::array<TokenStart, 256> starts{};
    auto set = [&](char c, bool returns, bool append, int32_t next)
    { starts[static_cast<uint8_t>(c)] = {true, false, returns, append, false, next}; };
    for (char c : {'\t', '\n', '\v', '\f', '\r', ' '})
        starts[static_cast<uint8_t>(c)] = {true, true, false, false, false, Parser::BetweenTokens};
    set('"', true, false, Parser::DoubleQuotedString);
    starts['\''] = {true, false, true, false, true, Parser::SingleQuotedString};
    for (char c : {',', ':', '[', ']', '{', '}'})
        set(c, true, false, Parser::BetweenTokens);
    set('-', false, true, Parser::AfterMinus);
    set('0', false, true, Parser::AfterLeadingZero);
    for (char c = '1'; c <= '9'; ++c)
        set(c, false, true, Parser::IntegerDigits);
    set('t', false, false, Parser::TrueR);
    set('f', false, false, Parser::FalseA);
    set('n', false, false, Parser::NullU);
    set('/', false, false, Parser::AfterSlash);
    return starts;
}

constexpr std::array<TokenStart, 256> TOKEN_STARTS = MakeTokenStarts();

constexpr const char* TOKEN_NAMES[] = {
    "None",  "Null",      "True",        "False", "Number",   "CharSeq", "Char",
    "Text",  "Object",    "ObjectPrime", "Pair",  "PairRest", "Array",   "ArrayPrime",
    "Value", "ValueRest", "String",      "End",   "Epsilon",
};

} // namespace

const int32_t Parser::FSM_RETURN_TABLE[STATE_COUNT] = {
    Char,  0, Number, Number, 0,       Number, 0, Number, 0,       0,    True, 0, 0, 0,
    False, 0, 0,      Null,   CharSeq, Char,   0, 0,      CharSeq, Char, 0,    0, 0, 0,
};

// The literals true, false and null take one state per letter; so does the closing double quote.
template <char Expected, Parser::EState Next, bool Completes>
bool Parser::Letter(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (p.m_InputChar != Expected)
        return false;
    context.Return = Completes;
    context.NextState = Next;
    return true;
}

// The characters of a string up to its closing quote or an escape (the two string states).
template <Parser::EState Body, char Quote>
bool Parser::StringBody(FsmContext& context)
{
    Parser& p = *context.Parser;
    while (true)
    {
        const char* run = ByteScan::StringRunEnd(p.m_Pos, p.m_End, Quote);
        p.AppendRun(p.m_Pos, run);
        p.m_Pos = run;
        if (!p.GetChar())
            return true;
        if (p.m_InputChar == '\\')
        {
            context.StateStack = Body;
            context.NextState = AfterBackslash;
            return true;
        }
        if (p.m_InputChar >= 0x80)
        {
            p.AppendNonAscii();
            continue;
        }
        // The closing quote: read again by the next state, which reports it as a token.
        p.UngetChar();
        context.Return = true;
        context.NextState = Body == DoubleQuotedString ? ClosingDoubleQuote : ClosingSingleQuote;
        return true;
    }
}

const Parser::StateHandler Parser::FSM_HANDLER_TABLE[STATE_COUNT] = {
    ReadBetweenTokens,
    ReadAfterMinus,
    ReadIntegerDigits,
    ReadAfterLeadingZero,
    ReadAfterDecimalPoint,
    ReadFractionDigits,
    ReadAfterExponentMark,
    ReadExponentDigits,
    Letter<'r', TrueU, false>,
    Letter<'u', TrueE, false>,
    Letter<'e', BetweenTokens, true>,
    Letter<'a', FalseL, false>,
    Letter<'l', FalseS, false>,
    Letter<'s', FalseE, false>,
    Letter<'e', BetweenTokens, true>,
    Letter<'u', NullL, false>,
    Letter<'l', NullSecondL, false>,
    Letter<'l', BetweenTokens, true>,
    StringBody<DoubleQuotedString, '"'>,
    Letter<'"', BetweenTokens, true>,
    ReadAfterBackslash,
    ReadUnicodeEscape,
    StringBody<SingleQuotedString, '\''>,
    ReadClosingSingleQuote,
    ReadAfterSlash,
    ReadLineComment,
    ReadBlockComment,
    ReadAfterStarInBlockComment,
};

Parser::Parser(std::string_view text) : m_Pos(text.data()), m_End(text.data() + text.size())
{
    m_Context.Parser = this;
    m_StringBuffer.reserve(512);
}

std::string Parser::TokenName(int32_t token)
{
    if (token >= None && token <= Epsilon)
        return TOKEN_NAMES[token - None];
    return std::to_string(token);
}

void Parser::AppendRun(const char* begin, const char* end)
{
    if (begin == end)
        return;
    if (begin != m_RunEnd)
    {
        if (m_RunBegin != m_RunEnd)
            FlushRun();
        m_RunBegin = begin;
    }
    m_RunEnd = end;
}

void Parser::FlushRun()
{
    if (m_RunBegin != m_RunEnd)
        m_StringBuffer.append(m_RunBegin, static_cast<size_t>(m_RunEnd - m_RunBegin));
    m_RunBegin = m_RunEnd = nullptr;
}

void Parser::AppendDecoded(uint32_t codePoint)
{
    FlushRun();
    Utf8::AppendUtf16Unit(m_StringBuffer, codePoint);
}

// The current byte starts a non-ASCII character inside a string: a well-formed one stays as it
// stands, a malformed sequence becomes U+FFFD.
void Parser::AppendNonAscii()
{
    const char* start = m_Pos - 1;
    const Utf8::Decoded decoded = Utf8::Decode(start, m_End, false);
    m_Pos = start + decoded.Length;
    if (decoded.Valid)
        AppendRun(start, m_Pos);
    else
        AppendDecoded(Utf8::REPLACEMENT_CHARACTER);
}

void Parser::CompleteFromBuffer()
{
    FlushRun();
    m_ValueStorage.swap(m_StringBuffer);
    m_StringBuffer.clear();
    m_StringValue = m_ValueStorage;
}

void Parser::ThrowInvalidCharacter() const
{
    if (m_InputChar < 0x80)
        throw Exception::FromCharacter(m_InputChar);
    const Utf8::Decoded decoded = Utf8::Decode(m_Pos - 1, m_End, false);
    throw Exception::FromCharacter(static_cast<int32_t>(decoded.CodePoint));
}

// ---- shared pieces of the states ----------------------------------------------------------------

// A number ends at white space, or at ',' ']' '}', which are read again as the next token.
bool Parser::EndsNumber(FsmContext& context)
{
    Parser& p = *context.Parser;
    if (IsWhiteSpace(p.m_InputChar))
    {
        context.Return = true;
        context.NextState = BetweenTokens;
        return true;
    }
    if (p.m_InputChar == ',' || p.m_InputChar == ']' || p.m_InputChar == '}')
    {
        p.UngetChar();
        context.Return = true;
        context.NextState = BetweenTokens;
        return true;
    }
    return false;
}

// ---- the states ---------------------------------------------------------------------------------

// Between tokens.
bool Parser::ReadBetweenTokens(FsmContext& context)
{
    Parser& p = *context.Parser;
    while (p.GetChar())
    {
        const TokenStart& start = TOKEN_STARTS[static_cast<size_t>(p.m_InputChar)];
        if (start.Skip)
            continue;
        if (!start.Acceptable)
            return false;
        if (start.Append)
            p.AppendCurrent();
        if (start.AsDoubleQuote)
            p.m_InputChar = '"';
        context.Return = start.Return;
        context.NextState = start.NextState;
        return true;
    }
    return true;
}

// After a minus sign.
bool Parser::ReadAfterMinus(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (p.m_InputChar == '0')
    {
        p.AppendCurrent();
        context.NextState = AfterLeadingZero;
        return true;
    }
    if (p.m_InputChar >= '1' && p.m_InputChar <= '9')
    {
        p.AppendCurrent();
        context.NextState = IntegerDigits;
        return true;
    }
    return false;
}

// Integer digits.
bool Parser::ReadIntegerDigits(FsmContext& context)
{
    Parser& p = *context.Parser;
    while (p.GetChar())
    {
        if (IsDigit(p.m_InputChar))
        {
            p.AppendCurrent();
            continue;
        }
        if (p.m_InputChar == '.')
        {
            p.AppendCurrent();
            context.NextState = AfterDecimalPoint;
            return true;
        }
        if (p.m_InputChar == 'e' || p.m_InputChar == 'E')
        {
            p.AppendCurrent();
            context.NextState = AfterExponentMark;
            return true;
        }
        return EndsNumber(context);
    }
    return true;
}

// After a leading zero: no further digit may follow.
bool Parser::ReadAfterLeadingZero(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (p.m_InputChar == '.')
    {
        p.AppendCurrent();
        context.NextState = AfterDecimalPoint;
        return true;
    }
    if (p.m_InputChar == 'e' || p.m_InputChar == 'E')
    {
        p.AppendCurrent();
        context.NextState = AfterExponentMark;
        return true;
    }
    return EndsNumber(context);
}

// After the decimal point: a digit must follow.
bool Parser::ReadAfterDecimalPoint(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (!IsDigit(p.m_InputChar))
        return false;
    p.AppendCurrent();
    context.NextState = FractionDigits;
    return true;
}

// Fraction digits.
bool Parser::ReadFractionDigits(FsmContext& context)
{
    Parser& p = *context.Parser;
    while (p.GetChar())
    {
        if (IsDigit(p.m_InputChar))
        {
            p.AppendCurrent();
            continue;
        }
        if (p.m_InputChar == 'e' || p.m_InputChar == 'E')
        {
            p.AppendCurrent();
            context.NextState = AfterExponentMark;
            return true;
        }
        return EndsNumber(context);
    }
    return true;
}

// After the exponent mark: a digit or a sign.
bool Parser::ReadAfterExponentMark(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (!IsDigit(p.m_InputChar) && p.m_InputChar != '+' && p.m_InputChar != '-')
        return false;
    p.AppendCurrent();
    context.NextState = ExponentDigits;
    return true;
}

// Exponent digits.
bool Parser::ReadExponentDigits(FsmContext& context)
{
    Parser& p = *context.Parser;
    while (p.GetChar())
    {
        if (IsDigit(p.m_InputChar))
        {
            p.AppendCurrent();
            continue;
        }
        return EndsNumber(context);
    }
    return true;
}

// After a backslash.
bool Parser::ReadAfterBackslash(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    char resolved;
    switch (p.m_InputChar)
    {
    case 'u':
        context.NextState = UnicodeEscape;
        return true;
    case '"':
    case '\'':
    case '/':
    case '\\':
        resolved = static_cast<char>(p.m_InputChar);
        break;
    case 'b':
        resolved = '\b';
        break;
    case 'f':
        resolved = '\f';
        break;
    case 'n':
        resolved = '\n';
        break;
    case 'r':
        resolved = '\r';
        break;
    case 't':
        resolved = '\t';
        break;
    default:
        return false;
    }
    p.AppendDecoded(static_cast<uint8_t>(resolved));
    context.NextState = context.StateStack;
    return true;
}

// The four hex digits of a \u escape.
bool Parser::ReadUnicodeEscape(FsmContext& context)
{
    Parser& p = *context.Parser;
    int32_t unit = 0;
    int32_t counter = 0;
    while (p.GetChar())
    {
        const int32_t digit = ByteScan::HexValue(p.m_InputChar);
        if (digit < 0)
            return false;
        unit = unit * 16 + digit;
        if (++counter == 4)
        {
            p.AppendDecoded(static_cast<uint32_t>(unit));
            context.NextState = context.StateStack;
            return true;
        }
    }
    return true;
}

// The closing single quote, reported as a double quote.
bool Parser::ReadClosingSingleQuote(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (p.m_InputChar != '\'')
        return false;
    p.m_InputChar = '"';
    context.Return = true;
    context.NextState = BetweenTokens;
    return true;
}

// After '/': a line or a block comment.
bool Parser::ReadAfterSlash(FsmContext& context)
{
    Parser& p = *context.Parser;
    p.GetChar();
    if (p.m_InputChar == '*')
    {
        context.NextState = BlockComment;
        return true;
    }
    if (p.m_InputChar == '/')
    {
        context.NextState = LineComment;
        return true;
    }
    return false;
}

// Skips characters up to and including the first `end`, then goes to state `next`; the end of the
// text is not an error here (the state table decides what an unfinished comment means).
bool Parser::SkipThrough(FsmContext& context, char end, int32_t next)
{
    Parser& p = *context.Parser;
    while (p.GetChar())
    {
        if (p.m_InputChar == end)
        {
            context.NextState = next;
            return true;
        }
    }
    return true;
}

// A line comment, up to and including the line feed.
bool Parser::ReadLineComment(FsmContext& context)
{
    return SkipThrough(context, '\n', BetweenTokens);
}

// A block comment, up to and including a '*'.
bool Parser::ReadBlockComment(FsmContext& context)
{
    return SkipThrough(context, '*', AfterStarInBlockComment);
}

// After '*' in a block comment: '/' ends it, further '*' are skipped.
bool Parser::ReadAfterStarInBlockComment(FsmContext& context)
{
    Parser& p = *context.Parser;
    while (p.GetChar())
    {
        if (p.m_InputChar == '*')
            continue;
        context.NextState = p.m_InputChar == '/' ? BetweenTokens : BlockComment;
        return true;
    }
    return true;
}

} // namespace Ostrel::Shared::Json

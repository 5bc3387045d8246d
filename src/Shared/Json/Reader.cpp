#include "Shared/Json/Reader.h"

#include "Shared/Exceptions.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace Ostrel::Shared::Json
{

namespace
{

// ---- the LL(1) parsing table --------------------------------------------------------------------

// Inside the reader every grammar symbol has a small code: first the terminals, which are also
// the table's input columns, then the bottom of the stack, then the non-terminals (table rows).
enum SymbolCode : uint8_t
{
    QUOTE,
    COMMA,
    COLON,
    ARRAY_OPEN,
    ARRAY_CLOSE,
    OBJECT_OPEN,
    OBJECT_CLOSE,
    NULL_LITERAL,
    TRUE_LITERAL,
    FALSE_LITERAL,
    NUMBER,
    CHAR_SEQ,
    END,
    TEXT,
    OBJECT,
    OBJECT_PRIME,
    PAIR,
    PAIR_REST,
    ARRAY,
    ARRAY_PRIME,
    VALUE,
    VALUE_REST,
    STRING,
    EPSILON,
    NOT_A_SYMBOL,
};

constexpr int32_t INPUT_COLUMNS = END;
constexpr int32_t GRAMMAR_ROWS = STRING - TEXT + 1;

// The code of a lexer token or grammar symbol.
constexpr uint8_t Code(int32_t token)
{
    switch (token)
    {
    case '"':
        return QUOTE;
    case ',':
        return COMMA;
    case ':':
        return COLON;
    case '[':
        return ARRAY_OPEN;
    case ']':
        return ARRAY_CLOSE;
    case '{':
        return OBJECT_OPEN;
    case '}':
        return OBJECT_CLOSE;
    case Parser::Null:
        return NULL_LITERAL;
    case Parser::True:
        return TRUE_LITERAL;
    case Parser::False:
        return FALSE_LITERAL;
    case Parser::Number:
        return NUMBER;
    case Parser::CharSeq:
        return CHAR_SEQ;
    case Parser::End:
        return END;
    case Parser::Epsilon:
        return EPSILON;
    default:
        return token >= Parser::Text && token <= Parser::String ? uint8_t(TEXT + (token - Parser::Text))
                                                                : uint8_t(NOT_A_SYMBOL);
    }
}

// A table cell: the symbols that replace the row's symbol, stored last symbol first so that a
// push leaves the first one on top.
struct Production
{
    std::array<uint8_t, 3> Reversed{};
    uint8_t Count = 0;
    bool Exists = false; // a missing cell is an error
};

using ParsingTable = std::array<std::array<Production, INPUT_COLUMNS>, GRAMMAR_ROWS>;

constexpr void Add(ParsingTable& table, int32_t symbol, int32_t input, std::initializer_list<int32_t> symbols)
{
    Production& cell = table[Code(symbol) - TEXT][Code(input)];
    cell.Exists = true;
    for (auto s = symbols.end(); s != symbols.begin();)
    {
        --s;
        if (*s != Parser::Epsilon)
            cell.Reversed[cell.Count++] = Code(*s);
    }
}

constexpr ParsingTable MakeParsingTable()
{
    ParsingTable t{};
    Add(t, Parser::Text, '[', {Parser::Array});
    Add(t, Parser::Text, '{', {Parser::Object});
    Add(t, Parser::Object, '{', {'{', Parser::ObjectPrime});
    Add(t, Parser::ObjectPrime, '"', {Parser::Pair, Parser::PairRest, '}'});
    Add(t, Parser::ObjectPrime, '}', {'}'});
    Add(t, Parser::Pair, '"', {Parser::String, ':', Parser::Value});
    Add(t, Parser::PairRest, ',', {',', Parser::Pair, Parser::PairRest});
    Add(t, Parser::PairRest, '}', {Parser::Epsilon});
    Add(t, Parser::Array, '[', {'[', Parser::ArrayPrime});
    for (int32_t input : {int32_t('"'), int32_t('['), int32_t('{'), int32_t(Parser::Number),
                          int32_t(Parser::True), int32_t(Parser::False), int32_t(Parser::Null)})
        Add(t, Parser::ArrayPrime, input, {Parser::Value, Parser::ValueRest, ']'});
    Add(t, Parser::ArrayPrime, ']', {']'});
    Add(t, Parser::Value, '"', {Parser::String});
    Add(t, Parser::Value, '[', {Parser::Array});
    Add(t, Parser::Value, '{', {Parser::Object});
    for (int32_t input : {Parser::Number, Parser::True, Parser::False, Parser::Null})
        Add(t, Parser::Value, input, {input});
    Add(t, Parser::ValueRest, ',', {',', Parser::Value, Parser::ValueRest});
    Add(t, Parser::ValueRest, ']', {Parser::Epsilon});
    Add(t, Parser::String, '"', {'"', Parser::CharSeq, '"'});
    return t;
}

constexpr ParsingTable PARSING_TABLE = MakeParsingTable();

// A non-terminal and an input lead through further non-terminals to a terminal on top of the
// stack without reading anything; each entry holds where that chain ends, so the reader takes
// it in one step. The only non-terminal that does anything on the way is Pair, which makes the
// token a member name.
struct Expansion
{
    std::array<uint8_t, 8> Reversed{}; // the symbols left on the stack, last one on top
    uint8_t Count = 0;
    bool Exists = false; // false: a missing row or cell on the way, an invalid token
    bool PropertyName = false;
};

using ExpansionTable = std::array<std::array<Expansion, NOT_A_SYMBOL + 1>, NOT_A_SYMBOL + 1>;

constexpr bool IsNonTerminal(uint8_t symbol)
{
    return symbol >= TEXT && symbol <= STRING;
}

constexpr Expansion Expand(uint8_t symbol, uint8_t input)
{
    Expansion e;
    e.PropertyName = symbol == PAIR;
    while (true)
    {
        const Production& cell = PARSING_TABLE[symbol - TEXT][input];
        if (!cell.Exists)
            return Expansion();
        for (uint8_t i = 0; i < cell.Count; ++i)
            e.Reversed[e.Count++] = cell.Reversed[i];
        if (e.Count == 0 || !IsNonTerminal(e.Reversed[e.Count - 1]))
            break;
        symbol = e.Reversed[--e.Count];
        e.PropertyName = e.PropertyName || symbol == PAIR;
    }
    e.Exists = true;
    return e;
}

constexpr ExpansionTable MakeExpansions()
{
    ExpansionTable table{};
    for (uint8_t symbol = TEXT; symbol <= STRING; ++symbol)
    {
        for (uint8_t input = 0; input < INPUT_COLUMNS; ++input)
            table[symbol][input] = Expand(symbol, input);
    }
    return table;
}

constexpr ExpansionTable EXPANSIONS = MakeExpansions();

// The codes of the lexer's tokens: characters below 128, then the named tokens.
constexpr std::array<uint8_t, 128 + Parser::Epsilon - Parser::None + 1> MakeInputCodes()
{
    std::array<uint8_t, 128 + Parser::Epsilon - Parser::None + 1> codes{};
    for (int32_t c = 0; c < 128; ++c)
        codes[static_cast<size_t>(c)] = Code(c);
    for (int32_t t = Parser::None; t <= Parser::Epsilon; ++t)
        codes[static_cast<size_t>(128 + t - Parser::None)] = Code(t);
    return codes;
}

constexpr auto INPUT_CODES = MakeInputCodes();

uint8_t InputCode(int32_t token)
{
    if (token >= 0 && token < 128)
        return INPUT_CODES[static_cast<size_t>(token)];
    if (token >= Parser::None && token <= Parser::Epsilon)
        return INPUT_CODES[static_cast<size_t>(128 + token - Parser::None)];
    return NOT_A_SYMBOL;
}

// ---- numbers ------------------------------------------------------------------------------------

template <typename T>
bool ParseWhole(std::string_view text, T& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace

Reader::Reader(std::string_view json) : m_Parser(json)
{
    ResetStack();
}

Reader::Reader(const char* json)
    : Reader(json != nullptr ? std::string_view(json) : throw ArgumentNullException("m_Reader"))
{
}

Reader::Reader(std::string&& json) : m_Owned(std::move(json)), m_Parser(m_Owned)
{
    ResetStack();
}

void Reader::ResetStack()
{
    m_Stack[0] = END;
    m_Stack[1] = TEXT;
    m_StackSize = 2;
    m_Depth = 0;
}

void Reader::Close()
{
    if (m_EndOfInput)
        return;
    m_EndOfJson = true;
    m_EndOfInput = true;
}

// Fetches the next lexer token; false (and the reader closed) at the end of the text.
inline bool Reader::ReadToken()
{
    if (m_EndOfInput)
        return false;
    if (!m_Parser.NextToken())
    {
        Close();
        return false;
    }
    m_CurrInput = m_Parser.Token();
    m_InputCode = InputCode(m_CurrInput);
    return true;
}

inline void Reader::Ready(EToken token)
{
    m_Token = token;
    m_ParserReturn = true;
}

inline void Reader::OpenContainer(EToken token)
{
    if (m_Depth > MAX_NESTING_DEPTH)
        throw Exception(Messages::MaxNestingDepth);
    ++m_Depth;
    Ready(token);
}

inline void Reader::CloseContainer(EToken token)
{
    --m_Depth;
    Ready(token);
}

inline void Reader::ProcessSymbol(uint8_t symbol)
{
    switch (symbol)
    {
    case ARRAY_OPEN:
        OpenContainer(EToken::ArrayStart);
        break;
    case ARRAY_CLOSE:
        CloseContainer(EToken::ArrayEnd);
        break;
    case OBJECT_OPEN:
        OpenContainer(EToken::ObjectStart);
        break;
    case OBJECT_CLOSE:
        CloseContainer(EToken::ObjectEnd);
        break;
    case QUOTE:
        if (m_ParserInString)
        {
            m_ParserInString = false;
            m_ParserReturn = true;
            break;
        }
        if (m_Token == EToken::None)
            m_Token = EToken::String;
        m_ParserInString = true;
        break;
    case CHAR_SEQ:
        m_TokenValue = m_Parser.StringValue();
        break;
    case FALSE_LITERAL:
        m_TokenValue = false;
        Ready(EToken::Bool);
        break;
    case TRUE_LITERAL:
        m_TokenValue = true;
        Ready(EToken::Bool);
        break;
    case NULL_LITERAL:
        Ready(EToken::Null);
        break;
    case NUMBER:
        ReadNumber();
        break;
    default:
        break;
    }
}

// A number with a point or an exponent is a double; a whole number is the smallest of int,
// long and unsigned long that holds it; anything else is not proper JSON.
void Reader::ReadNumber()
{
    const std::string_view text = m_Parser.StringValue();
    m_NumberText = text;
    if (std::any_of(text.begin(), text.end(), [](char c) { return c == '.' || c == 'e' || c == 'E'; }))
    {
        double value;
        if (NumberText::ParseDouble(text, value))
        {
            m_TokenValue = value;
            Ready(EToken::Double);
            return;
        }
    }
    int32_t intValue;
    int64_t longValue;
    uint64_t ulongValue;
    if (ParseWhole(text, intValue))
    {
        m_TokenValue = intValue;
        Ready(EToken::Int);
    }
    else if (ParseWhole(text, longValue))
    {
        m_TokenValue = longValue;
        Ready(EToken::Long);
    }
    else if (ParseWhole(text, ulongValue))
    {
        m_TokenValue = ulongValue;
        Ready(EToken::ULong);
    }
    else
        throw Exception(Messages::NotProperJsonText);
}

bool Reader::Read()
{
    try
    {
        return ReadNext();
    }
    catch (const Exception&)
    {
        Close();
        throw;
    }
}

bool Reader::ReadNext()
{
    if (m_EndOfInput)
        return false;
    if (m_EndOfJson)
    {
        m_EndOfJson = false;
        ResetStack();
    }
    m_ParserInString = false;
    m_ParserReturn = false;
    m_Token = EToken::None;
    m_TokenValue = std::monostate();
    if (!m_ReadStarted)
    {
        m_ReadStarted = true;
        if (!ReadToken())
            return false;
    }
    // The stack lives in locals while the loop runs; an error leaves the reader closed anyway.
    uint8_t* const stack = m_Stack.data();
    size_t size = m_StackSize;
    while (!m_ParserReturn)
    {
        uint8_t symbol = stack[--size];
        if (IsNonTerminal(symbol))
        {
            // Replaced by its table cell for the current input, first symbol on top; a missing
            // row or cell is an invalid token.
            const Expansion& expansion = EXPANSIONS[symbol][m_InputCode];
            if (!expansion.Exists)
                throw Exception::FromToken(m_CurrInput);
            if (expansion.PropertyName)
                m_Token = EToken::PropertyName;
            // Unreachable while the nesting limit holds; keeps the fixed stack safe regardless.
            if (size + expansion.Reversed.size() > STACK_CAPACITY)
                throw Exception(Messages::MaxNestingDepth);
            std::memcpy(stack + size, expansion.Reversed.data(), expansion.Reversed.size());
            if (expansion.Count == 0)
                continue;
            // The terminal now on top is taken at once.
            size += expansion.Count - 1;
            symbol = expansion.Reversed[expansion.Count - 1];
        }
        ProcessSymbol(symbol);
        // A terminal (or the bottom of the stack) has no row in the table.
        if (symbol != m_InputCode)
            throw Exception::FromToken(m_CurrInput);
        if (!ReadToken())
        {
            if (stack[size - 1] != END)
                throw Exception(Messages::NotProperJsonText);
            m_StackSize = size;
            return m_ParserReturn;
        }
    }
    m_StackSize = size;
    if (m_Stack[m_StackSize - 1] == END)
        m_EndOfJson = true;
    return true;
}

} // namespace Ostrel::Shared::Json

/*
 * Builds a whole Data tree from one JSON text by recursive descent, without the lexer and the
 * reader's symbol stack. Parse takes the top-level object or array, and Value picks the method for
 * each nested value and calls back into Object and Array. Finished members and elements wait on
 * per-thread stacks shared by all nesting levels until their container closes. A failure anywhere
 * travels up as false or nullptr and ends the reading with no tree and no reason given.
 */
#include "Shared/Json/TreeParser.h"

#include "Shared/Json/ByteScan.h"
#include "Shared/Json/NumberText.h"
#include "Shared/Json/Reader.h"
#include "Shared/Utf8.h"

#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

namespace Ostrel::Shared::Json
{
namespace
{

// The stacks keep their room from one text to the next up to this many entries.
constexpr size_t KEPT_STACK_ROOM = 4096;

constexpr bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// clear keeps a vector's or string's room, so the next text on this thread needs fewer
// allocations. A stack that one large text has grown past the limit is swapped with a fresh one,
// which frees the memory.
template <typename Stack>
void Empty(Stack& stack)
{
    stack.clear();
    if (stack.capacity() > KEPT_STACK_ROOM)
        Stack().swap(stack);
}

} // namespace

TreeParser::TreeParser(std::string_view json, Stacks& stacks)
    : m_Pos(json.data()), m_End(json.data() + json.size()), m_Stacks(stacks)
{
}

// Gives true with the tree when the text is one complete document. On false the tree is null,
// whatever it held before, and the caller learns neither the place nor the kind of the failure.
bool TreeParser::Parse(std::string_view json, std::unique_ptr<Data>& tree)
{
    thread_local Stacks stacks;
    // Whatever a reading left on the stacks (it stopped half-way) goes with it.
    struct Cleanup
    {
        // The destructor runs on every way out, exceptions included, so the next Parse on this
        // thread starts with empty stacks.
        Stacks& Used;
        ~Cleanup()
        {
            Empty(Used.Members);
            Empty(Used.Elements);
            Empty(Used.Names);
            Empty(Used.Text);
        }
    } cleanup{stacks};
    TreeParser parser(json, stacks);
    if (!parser.SkipToToken())
        return false;
    if (*parser.m_Pos == '{')
        tree = parser.Object(0);
    else if (*parser.m_Pos == '[')
        tree = parser.Array(0);
    // Nothing but white space and comments may follow the tree, so "{} {}" fails here although the
    // reader takes several documents in one text.
    if (tree != nullptr && parser.SkipSpace() && parser.m_Pos == parser.m_End)
        return true;
    tree.reset();
    return false;
}

// Leaves m_Pos on the next character that belongs to a token, or at the end of the text; both give
// true, so a caller that needs a character has to test for the end. False means a stray slash or a
// comment that doesn't end.
bool TreeParser::SkipSpaceAndComments()
{
    while (m_Pos < m_End)
    {
        if (IsWhiteSpace(*m_Pos))
        {
            ++m_Pos;
            continue;
        }
        if (*m_Pos != '/')
            return true;
        if (m_End - m_Pos < 2)
            return false;
        const char* p = m_Pos + 2;
        if (m_Pos[1] == '/')
        {
            // Up to and including the line feed.
            const auto* lineEnd =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(m_End - p)));
            if (lineEnd == nullptr)
                return false;
            m_Pos = lineEnd + 1;
            continue;
        }
        if (m_Pos[1] != '*')
            return false;
        // Up to a '/' that follows a '*'.
        while (true)
        {
            const auto* star = static_cast<const char*>(std::memchr(p, '*', static_cast<size_t>(m_End - p)));
            if (star == nullptr)
                return false;
            for (p = star + 1; p < m_End && *p == '*';)
                ++p;
            if (p == m_End)
                return false;
            if (*p == '/')
                break;
        }
        m_Pos = p + 1;
    }
    return true;
}

// Expects m_Pos on the first character of a value. The depth is the one a container starting here
// would have; Object and Array hand their own depth plus one to their content.
std::unique_ptr<Data> TreeParser::Value(int32_t depth)
{
    switch (*m_Pos)
    {
    case '{':
        return Object(depth);
    case '[':
        return Array(depth);
    case '"':
    case '\'':
    {
        // The view may point into m_Stacks.Text, which the next string with an escape overwrites,
        // so the value is built before anything more is read.
        std::string_view text;
        if (!String(text))
            return nullptr;
        return std::unique_ptr<Data>(new Data(text));
    }
    case 't':
        return Literal("true") ? std::make_unique<Data>(true) : nullptr;
    case 'f':
        return Literal("false") ? std::make_unique<Data>(false) : nullptr;
    case 'n':
        return Literal("null") ? std::make_unique<Data>() : nullptr;
    default:
        return Number();
    }
}

// What follows the word isn't looked at here: in "[truex]" the literal matches, and AfterItem then
// fails on the 'x'.
bool TreeParser::Literal(std::string_view literal)
{
    if (static_cast<size_t>(m_End - m_Pos) < literal.size() ||
        std::memcmp(m_Pos, literal.data(), literal.size()) != 0)
        return false;
    m_Pos += literal.size();
    return true;
}

// Steps over the opening bracket and, when the container is empty, over the closing one too. The
// top level has depth 0, so 101 containers may be nested and the next one fails.
bool TreeParser::Open(int32_t depth, char close, bool& empty)
{
    if (depth > Reader::MAX_NESTING_DEPTH)
        return false;
    ++m_Pos;
    if (!SkipToToken())
        return false;
    empty = *m_Pos == close;
    m_Pos += empty ? 1 : 0;
    return true;
}

// Called with m_Pos on the first character after an item. A comma always promises another item,
// because an empty container is recognized only in Open: in {"a":1,} the next step is String,
// which refuses the '}'.
TreeParser::Step TreeParser::AfterItem(char close)
{
    if (*m_Pos == close)
    {
        ++m_Pos;
        return Step::Closed;
    }
    if (*m_Pos != ',')
        return Step::Failed;
    ++m_Pos;
    return SkipToToken() ? Step::Next : Step::Failed;
}

std::unique_ptr<Data> TreeParser::Object(int32_t depth)
{
    bool empty;
    if (!Open(depth, '}', empty))
        return nullptr;
    if (empty)
        return std::unique_ptr<Data>(new Data(Data::Members()));
    std::vector<StagedMember>& stack = m_Stacks.Members;
    // Members of the enclosing objects lie below this height and must stay untouched. Indexes are
    // kept instead of pointers, since nested objects push onto the same vector and may move its
    // storage.
    const size_t first = stack.size();
    const size_t firstName = m_Stacks.Names.size();
    Step step;
    do
    {
        std::string_view name;
        if (!String(name) || !SkipToToken() || *m_Pos != ':')
            return nullptr;
        StagedMember& member = stack.emplace_back(StagedMember{name.data(), 0, name.size(), nullptr});
        // A name that had to be resolved lies in the scratch text, which the next such string
        // overwrites, so it is copied to Names. An offset is stored because Names may move as it
        // grows. Other names stay views of the JSON text.
        if (!m_Stacks.Text.empty() && name.data() == m_Stacks.Text.data())
        {
            member.Text = nullptr;
            member.Offset = m_Stacks.Names.size();
            m_Stacks.Names.append(name);
        }
        const size_t position = stack.size() - 1;
        ++m_Pos;
        if (!SkipToToken())
            return nullptr;
        std::unique_ptr<Data> value = Value(depth + 1);
        if (value == nullptr || !SkipToToken())
            return nullptr;
        // The nested value may have reallocated the stack, so the member is found again by its
        // position; the reference taken above may no longer be valid.
        stack[position].Value = std::move(value);
    } while ((step = AfterItem('}')) == Step::Next);
    if (step == Step::Failed)
        return nullptr;
    // MakeObject still reads the staged names, so the stack and Names are cut back only
    // afterwards. The cut also leaves the enclosing object's entries on top again.
    std::unique_ptr<Data> object = MakeObject(first);
    stack.erase(stack.begin() + static_cast<ptrdiff_t>(first), stack.end());
    m_Stacks.Names.resize(firstName);
    return object;
}

std::string_view TreeParser::Name(const StagedMember& member) const
{
    return member.Text != nullptr ? std::string_view(member.Text, member.Length)
                                  : std::string_view(m_Stacks.Names).substr(member.Offset, member.Length);
}

// The object of the staged members from first on.
std::unique_ptr<Data> TreeParser::MakeObject(size_t first)
{
    std::vector<StagedMember>& stack = m_Stacks.Members;
    const size_t count = stack.size() - first;
    bool unique = true;
    // Few members are compared pair by pair, at most 6 comparisons for 4 names. Above the
    // threshold the check is left to BuildIndex, and unique stays true until then.
    if (count <= Data::INDEX_THRESHOLD)
    {
        for (size_t i = first + 1; i < stack.size() && unique; ++i)
        {
            for (size_t j = first; j < i && unique; ++j)
                unique = Name(stack[i]) != Name(stack[j]);
        }
    }
    if (unique)
    {
        Data::Members members;
        members.reserve(count);
        for (size_t i = first; i < stack.size(); ++i)
        {
#if defined(__cpp_aggregate_paren_init)
            // The names are made in their places in the list.
            struct MadeName
            {
                std::string_view Text;
                operator std::string() const { return std::string(Text); }
            };
            members.emplace_back(MadeName{Name(stack[i])}, std::move(stack[i].Value));
#else
            members.push_back(Data::Pair{std::string(Name(stack[i])), std::move(stack[i].Value)});
#endif
        }
        std::unique_ptr<Data> object(new Data(std::move(members)));
        if (count <= Data::INDEX_THRESHOLD || object->BuildIndex())
            return object;
        // A name given twice: the values go back to be set one by one below.
        Data::Members& built = object->m_Value.Object.Ordered;
        // The list was built in stack order, so value i returns to entry first + i. The names were
        // never moved out of the stack and can be read again.
        for (size_t i = 0; i < count; ++i)
            stack[first + i].Value = std::move(built[i].Value);
    }
    // A name given twice: member by member, so that a later value takes the earlier one's place.
    auto object = std::make_unique<Data>();
    object->EnsureObject();
    // With {"a":1,"b":2,"a":3} the third member finds "a" already set, and the object ends with 3
    // for it.
    for (size_t i = first; i < stack.size(); ++i)
        object->Set(std::string(Name(stack[i])), std::move(stack[i].Value));
    return object;
}

std::unique_ptr<Data> TreeParser::Array(int32_t depth)
{
    bool empty;
    if (!Open(depth, ']', empty))
        return nullptr;
    if (empty)
        return std::unique_ptr<Data>(new Data(Data::Elements()));
    Data::Elements& stack = m_Stacks.Elements;
    const size_t first = stack.size();
    Step step;
    do
    {
        std::unique_ptr<Data> value = Value(depth + 1);
        if (value == nullptr || !SkipToToken())
            return nullptr;
        // Pushed only when complete: a nested array has by then removed its own elements, so
        // everything from first on belongs to this array, in order.
        stack.push_back(std::move(value));
    } while ((step = AfterItem(']')) == Step::Next);
    if (step == Step::Failed)
        return nullptr;
    Data::Elements elements(std::make_move_iterator(stack.begin() + static_cast<ptrdiff_t>(first)),
                            std::make_move_iterator(stack.end()));
    // The pointers were moved out, so this removes empty entries and restores the height the
    // enclosing array expects.
    stack.erase(stack.begin() + static_cast<ptrdiff_t>(first), stack.end());
    return std::unique_ptr<Data>(new Data(std::move(elements)));
}

// The number's characters as the lexer takes them, then its kind by the reader's rule: a double
// with a point or an exponent, else the smallest of int, long and unsigned long that holds it.
std::unique_ptr<Data> TreeParser::Number()
{
    const NumberText::ScannedNumber number = NumberText::Scan(m_Pos, m_End);
    // A number ends at white space, ',', ']' or '}'; at the end of the text it is lost.
    const char* end = number.End;
    if (end == nullptr || end == m_End || !(IsWhiteSpace(*end) || *end == ',' || *end == ']' || *end == '}'))
        return nullptr;
    const std::string_view text(m_Pos, static_cast<size_t>(end - m_Pos));
    m_Pos = end;
    if (number.Floating)
    {
        double value;
        if (NumberText::ToDouble(number, value) || NumberText::ParseDouble(text, value))
            return std::make_unique<Data>(value);
        return nullptr;
    }
    uint64_t whole = number.Digits;
    // Nineteen digits always fit 64 bits, as 9999999999999999999 is below 18446744073709551615.
    // Longer numbers are converted again with an overflow check. The minus sign is skipped because
    // from_chars doesn't take one for an unsigned type, so whole stays a magnitude.
    if (number.DigitCount > 19)
    {
        const auto result =
            std::from_chars(text.data() + (number.Negative ? 1 : 0), text.data() + text.size(), whole);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            return nullptr;
    }
    constexpr auto LARGEST_INT = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    constexpr auto LARGEST_LONG = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (number.Negative)
    {
        // The negative range reaches one further than the positive: -2147483648 is still an int,
        // and is negated in 64 bits because its magnitude doesn't fit one.
        if (whole <= LARGEST_INT + 1)
            return std::make_unique<Data>(static_cast<int32_t>(-static_cast<int64_t>(whole)));
        // The unsigned subtraction wraps to the right bit pattern even for 9223372036854775808,
        // whose negation as a signed value would start from a number out of range. One more has no
        // type and fails.
        if (whole <= LARGEST_LONG + 1)
            return std::make_unique<Data>(static_cast<int64_t>(0 - whole));
        return nullptr;
    }
    // So 2147483647 is an int, 2147483648 a long and 9223372036854775808 an unsigned long.
    if (whole <= LARGEST_INT)
        return std::make_unique<Data>(static_cast<int32_t>(whole));
    if (whole <= LARGEST_LONG)
        return std::make_unique<Data>(static_cast<int64_t>(whole));
    return std::make_unique<Data>(whole);
}

// Gives the string's value and leaves m_Pos behind the closing quote, which must be the same
// character as the opening one. The view points into the JSON text, or into m_Stacks.Text when
// something had to be resolved.
bool TreeParser::String(std::string_view& text)
{
    const char quote = *m_Pos;
    if (quote != '"' && quote != '\'')
        return false;
    const char* first = m_Pos + 1;
    const char* p = first;
    // Plain characters and well-formed non-ASCII ones are taken as they stand.
    while (true)
    {
        p = ByteScan::StringRunEnd(p, m_End, quote);
        if (p == m_End)
            return false;
        if (static_cast<uint8_t>(*p) < 0x80)
            break;
        uint32_t length;
        // Neighbouring non-ASCII characters are taken in one go. A length of 0 marks a malformed
        // sequence and ends the plain part; an ASCII byte returns to the run search.
        while ((length = ByteScan::WellFormedLength(p, m_End)) != 0)
        {
            p += length;
            if (p == m_End || static_cast<uint8_t>(*p) < 0x80)
                break;
        }
        if (length == 0)
            break;
    }
    m_Pos = p;
    if (*p == quote)
    {
        ++m_Pos;
        text = std::string_view(first, static_cast<size_t>(p - first));
        return true;
    }
    std::string& resolved = m_Stacks.Text;
    // The part already scanned is kept and ResolveString continues from m_Pos: for "ab\n" the
    // buffer starts as "ab" and gains the line feed.
    resolved.assign(first, p);
    if (!ResolveString(resolved, quote))
        return false;
    text = resolved;
    return true;
}

// The rest of a string that holds escapes or malformed characters, resolved as the lexer resolves
// them: an escape gives its character (a \u escape one UTF-16 unit), a malformed sequence U+FFFD.
bool TreeParser::ResolveString(std::string& out, char quote)
{
    while (m_Pos < m_End)
    {
        const char c = *m_Pos;
        if (c == quote)
        {
            ++m_Pos;
            return true;
        }
        if (c == '\\')
        {
            if (m_End - m_Pos < 2)
                return false;
            const char escaped = m_Pos[1];
            m_Pos += 2;
            switch (escaped)
            {
            case '"':
            case '\'':
            case '/':
            case '\\':
                out.push_back(escaped);
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u':
            {
                if (m_End - m_Pos < 4)
                    return false;
                uint32_t unit = 0;
                for (int32_t i = 0; i < 4; ++i)
                {
                    const int32_t digit = ByteScan::HexValue(m_Pos[i]);
                    if (digit < 0)
                        return false;
                    unit = unit * 16 + static_cast<uint32_t>(digit);
                }
                m_Pos += 4;
                Utf8::AppendUtf16Unit(out, unit);
                break;
            }
            default:
                return false;
            }
            continue;
        }
        if (static_cast<uint8_t>(c) >= 0x80)
        {
            const Utf8::Decoded decoded = Utf8::Decode(m_Pos, m_End, false);
            if (decoded.Valid)
                out.append(m_Pos, decoded.Length);
            else
                Utf8::AppendUtf16Unit(out, Utf8::REPLACEMENT_CHARACTER);
            // A malformed sequence is stepped over by the decoder's length too, so reading goes on
            // behind it and the string doesn't fail.
            m_Pos += decoded.Length;
            continue;
        }
        const char* run = ByteScan::StringRunEnd(m_Pos, m_End, quote);
        out.append(m_Pos, run);
        m_Pos = run;
    }
    // The text ended before the closing quote.
    return false;
}

} // namespace Ostrel::Shared::Json

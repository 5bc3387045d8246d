/*
 * Expands composite formats by walking the format once: literal text is copied to the output, and
 * each brace item is parsed, matched to its argument and appended. The item parser works on the
 * caller's position by reference, so the main loop goes on right behind the item's closing brace.
 * Each value is written straight to the end of the output and padded there, without a temporary
 * string. Text appended before a FormatException stays in the output.
 */
#include "Shared/StringFormat.h"

#include "Shared/Exceptions.h"

namespace Ostrel::Shared
{
namespace
{
constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Limits of an item's index and alignment.
constexpr int32_t MaxItemNumber = 1'000'000;

[[noreturn]] void ThrowBadFormat()
{
    throw FormatException(BadFormat);
}

// Width of a UTF-8 text in UTF-16 units, the unit alignment counts in.
std::size_t Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, and a lead byte from 0xF0 up starts a
        // character that takes a surrogate pair. So the two bytes of "é" count 1 and a four-byte
        // emoji counts 2.
        if ((byte & 0xC0) != 0x80)
            length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

// Reads the format item that starts after a '{' at pos; leaves pos after its '}'.
class ItemParser
{
public:
    // Index, Alignment and FormatString must be called once each in this order, since each goes on
    // where the one before stopped.
    ItemParser(std::string_view format, std::size_t& pos) : m_Format(format), m_Pos(pos) {}

    // No blanks are skipped here, so "{ 0}" is malformed while "{0 }" is accepted.
    int32_t Index() { return Number(); }

    // Gives 0 without a comma, 8 for "{0, 8}" and -8 for "{0,-8}". A digit must follow the minus
    // sign directly.
    int32_t Alignment()
    {
        SkipBlanks();
        if (Peek() != ',')
            return 0;
        ++m_Pos;
        SkipBlanks();
        const bool left = Peek() == '-';
        if (left)
            ++m_Pos;
        const int32_t width = Number();
        return left ? -width : width;
    }

    std::string_view FormatString()
    {
        SkipBlanks();
        std::string_view text;
        if (Peek() == ':')
        {
            // Blanks after the colon belong to the format string, which is a view into the format
            // and not a copy.
            const std::size_t start = ++m_Pos;
            while (m_Pos < m_Format.size() && m_Format[m_Pos] != '}')
            {
                if (m_Format[m_Pos] == '{')
                    ThrowBadFormat();
                ++m_Pos;
            }
            text = m_Format.substr(start, m_Pos - start);
        }
        // Also catches an item that the end of the format cuts off, as Peek then gives '\0'.
        if (Peek() != '}')
            ThrowBadFormat();
        ++m_Pos;
        return text;
    }

private:
    char Peek() const { return m_Pos < m_Format.size() ? m_Format[m_Pos] : '\0'; }

    void SkipBlanks()
    {
        while (Peek() == ' ')
            ++m_Pos;
    }

    int32_t Number()
    {
        if (Peek() < '0' || Peek() > '9')
            ThrowBadFormat();
        int32_t value = 0;
        while (Peek() >= '0' && Peek() <= '9')
        {
            value = value * 10 + (m_Format[m_Pos++] - '0');
            // Checked after each digit, so value is at most 999,999 before the next multiplication
            // and cannot overflow.
            if (value >= MaxItemNumber)
                ThrowBadFormat();
        }
        return value;
    }

    std::string_view m_Format;
    std::size_t& m_Pos;
};

void AppendItem(std::string& out, const FormatArg& arg, int32_t alignment, std::string_view itemFormat,
                const Culture& culture)
{
    const std::size_t start = out.size();
    arg.AppendTo(out, itemFormat, culture);
    if (alignment == 0)
        return;
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // Measured only now because the width counts UTF-16 units while out.size() counts bytes. For
    // "abc", alignment 6 inserts three blanks at start and -6 appends three.
    const std::size_t length = Utf16Length(std::string_view(out).substr(start));
    // Alignment is a minimum width; a longer text is never cut.
    if (length >= width)
        return;
    if (alignment > 0)
        out.insert(start, width - length, ' ');
    else
        out.append(width - length, ' ');
}
} // namespace

void FormatArg::SetBool(bool value)
{
    SetString(value ? "True" : "False");
}

void FormatArg::SetString(std::string_view text)
{
    // Keeps only pointer and length, so the characters must outlive the argument.
    m_Kind = Kind::String;
    m_Chars = text.data();
    m_Length = text.size();
}

void FormatArg::SetNumber(Kind kind, int64_t value)
{
    m_Kind = kind;
    m_Int = value;
}

void FormatArg::SetNumber(Kind kind, uint64_t value)
{
    m_Kind = kind;
    m_UInt = value;
}

void FormatArg::SetNumber(Kind kind, float value)
{
    m_Kind = kind;
    m_Float = value;
}

void FormatArg::SetNumber(Kind kind, double value)
{
    m_Kind = kind;
    m_Double = value;
}

void FormatArg::SetCustom(const void* object, AppendFunction append)
{
    m_Kind = Kind::Custom;
    // The two pointers lie in different unions, so both stay valid together.
    m_Object = object;
    m_Append = append;
}

void FormatArg::AppendTo(std::string& out, std::string_view format, const Culture& culture) const
{
    // m_Kind tells which union member was set last; only that one may be read. Null appends
    // nothing, but the item's alignment still pads it.
    switch (m_Kind)
    {
    case Kind::Null:
        return;
    case Kind::String:
        out.append(m_Chars, m_Length);
        return;
    case Kind::Int64:
        AppendFormatted(out, m_Int, format, culture);
        return;
    case Kind::UInt64:
        AppendFormatted(out, m_UInt, format, culture);
        return;
    case Kind::Float:
        AppendFormatted(out, m_Float, format, culture);
        return;
    case Kind::Double:
        AppendFormatted(out, m_Double, format, culture);
        return;
    case Kind::Custom:
        m_Append(out, m_Object, format, culture);
        return;
    }
}

void AppendFormatArgs(std::string& out, const Culture& culture, std::string_view format,
                      std::span<const FormatArg> args)
{
    std::size_t pos = 0;
    while (pos < format.size())
    {
        const std::size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos)
        {
            out.append(format.substr(pos));
            return;
        }
        out.append(format.substr(pos, brace - pos));
        pos = brace + 1;
        // "{{0}}" therefore comes out as the plain text "{0}": each pair gives one brace and the 0
        // between them is literal.
        const bool doubled = pos < format.size() && format[pos] == format[brace];
        if (doubled)
        {
            out.push_back(format[brace]);
            ++pos;
            continue;
        }
        if (format[brace] == '}')
            ThrowBadFormat();
        ItemParser item(format, pos);
        const int32_t index = item.Index();
        const int32_t alignment = item.Alignment();
        const std::string_view itemFormat = item.FormatString();
        // Checked after the whole item has been read, so a malformed item is reported as such even
        // when its index is too large.
        if (static_cast<std::size_t>(index) >= args.size())
            throw FormatException(BadIndex);
        AppendItem(out, args[static_cast<std::size_t>(index)], alignment, itemFormat, culture);
    }
}

} // namespace Ostrel::Shared

/*
 * Turns a series of calls into JSON text. A token is checked and counted against the current
 * nesting context, written through a raw cursor into reserved room and committed, and then the
 * context is updated. Opening a container pushes the context on a stack and closing pops it, so
 * the outer count, padding and due value survive the nested content. The order matters: separators
 * and indentation depend on flags that the final update changes.
 */
#include "Shared/Json/Writer.h"

#include "Shared/Decimal.h"
#include "Shared/Exceptions.h"
#include "Shared/Json/Exception.h"
#include "Shared/Json/JsonText.h"
#include "Shared/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Ostrel::Shared::Json
{
namespace
{

char* Copy(char* cursor, std::string_view text)
{
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty())
        std::memcpy(cursor, text.data(), text.size());
    return cursor + text.size();
}

} // namespace

Writer::Writer(int32_t capacity) : m_StrBuilder(&m_OwnBuffer)
{
    // Checked before the cast, which would turn -1 into the largest size_t.
    if (capacity < 0)
        throw ArgumentOutOfRangeException("capacity");
    m_OwnBuffer.Reserve(static_cast<size_t>(capacity));
}

Writer::Writer(TextBuffer* sb) : m_StrBuilder(sb)
{
    if (sb == nullptr)
        throw ArgumentNullException("string builder");
}

void Writer::Reset()
{
    m_StrBuilder->Clear();
    m_Context = Context();
    m_ContextsStack.clear();
    m_Closed = false;
    // Makes the next token the first one again; otherwise a pretty-printed document would begin
    // with a line feed.
    m_LinesCount = 0;
    m_IndentValue = 0;
}

// ---- placement ----------------------------------------------------------------------------------

void Writer::Refuse(std::string_view message)
{
    throw Exception(message);
}

char* Writer::Put(char* cursor, std::string_view text) const
{
    return Copy(PutIndent(cursor), text);
}

char* Writer::PutString(char* cursor, std::string_view text)
{
    return JsonText::PutQuoted(PutIndent(cursor), text);
}

// ---- values -------------------------------------------------------------------------------------

// A plain value token: the text, indented.
void Writer::PutValue(std::string_view text)
{
    PutFormatted(text.size(), [text](char* cursor) { return Copy(cursor, text); });
}

// A plain value token whose text (at most maxLength characters) format writes at a cursor,
// returning its end.
template <typename Format>
void Writer::PutFormatted(size_t maxLength, const Format& format)
{
    DoValidation(Condition::Value);
    // Reserve itself adds the comma, line feed and indentation, so maxLength covers just the
    // token's own text. Nothing here stops format from writing past it.
    char* cursor = PutIndent(PutNewLine(Reserve(maxLength), true));
    Commit(format(cursor));
    // Cleared last: PutNewLine and PutIndent read this flag to keep a member's value on the line
    // of its name.
    m_Context.ExpectingValue = false;
}

void Writer::Write(bool value)
{
    PutValue(value ? "true" : "false");
}

void Writer::Write(int32_t value)
{
    Write(static_cast<int64_t>(value));
}

void Writer::Write(int64_t value)
{
    // The error code of to_chars is not looked at, so the limit must hold the 20 characters of
    // INT64_MIN, as it must the 20 digits of UINT64_MAX below.
    PutFormatted(JsonText::MAX_INTEGER_LENGTH, [value](char* cursor)
                 { return std::to_chars(cursor, cursor + JsonText::MAX_INTEGER_LENGTH, value).ptr; });
}

void Writer::Write(uint64_t value)
{
    PutFormatted(JsonText::MAX_INTEGER_LENGTH, [value](char* cursor)
                 { return std::to_chars(cursor, cursor + JsonText::MAX_INTEGER_LENGTH, value).ptr; });
}

void Writer::Write(float value)
{
    PutFloating(value, true);
}

void Writer::Write(double value)
{
    PutFloating(value, false);
}

void Writer::PutFloating(double value, bool single)
{
    const double writable = JsonText::Writable(value, single);
    PutFormatted(JsonText::FLOATING_ROOM, [this, writable, single](char* cursor)
                 { return JsonText::PutFloating(cursor, writable, single, m_NumberText); });
}

void Writer::Write(const Decimal& value)
{
    PutValue(m_NumberText = value.ToString());
}

void Writer::Write(std::string_view value)
{
    DoValidation(Condition::Value);
    char* cursor = PutNewLine(Reserve(JsonText::QuotedRoom(value.size())), true);
    Commit(PutString(cursor, value));
    m_Context.ExpectingValue = false;
}

// Without this overload a string literal would go to Write(bool), because pointer to bool is a
// standard conversion and beats the one to string_view.
void Writer::Write(const char* value)
{
    if (value != nullptr)
        Write(std::string_view(value));
    else
        PutValue("null");
}

void Writer::WriteJson(std::string_view json)
{
    DoValidation(Condition::Value);
    char* cursor = PutNewLine(Reserve(json.size()), true);
    Commit(Copy(cursor, json));
    m_Context.ExpectingValue = false;
}

void Writer::WriteJson(const char* json)
{
    if (json != nullptr)
        WriteJson(std::string_view(json));
    else
        PutValue("null");
}

// ---- structure ----------------------------------------------------------------------------------

void Writer::OpenContainer(bool array, char bracket)
{
    // Unlike Condition::Value this passes at the top level, so with validation on a text has to
    // begin with an object or an array.
    DoValidation(Condition::NotProperty);
    char* cursor = PutNewLine(Reserve(1), true);
    Commit(Put(cursor, std::string_view(&bracket, 1)));
    // Saved field by field: the fields were just written one by one, and a copy of the whole
    // would wait for those writes to reach memory.
    Context& saved = m_ContextsStack.emplace_back();
    saved.Count = m_Context.Count;
    saved.InArray = m_Context.InArray;
    saved.InObject = m_Context.InObject;
    saved.ExpectingValue = m_Context.ExpectingValue;
    saved.Padding = m_Context.Padding;
    Indent();
    m_Context = Context();
    m_Context.InArray = array;
    m_Context.InObject = !array;
}

void Writer::CloseContainer(Condition condition, char bracket)
{
    DoValidation(condition);
    // Only reachable with validation off: there is no container to close.
    if (m_ContextsStack.empty())
        throw InvalidOperationException("Stack empty.");
    // No comma here, but pretty printing breaks the line even in an empty container.
    char* cursor = PutNewLine(Reserve(1), false);
    Unindent();
    Commit(Put(cursor, std::string_view(&bracket, 1)));
    // Restored after the bracket is out: for an object that is a member's value, the saved context
    // still has ExpectingValue set, which would suppress the bracket's line break and indentation.
    // The flag is cleared below because that value is now complete.
    m_Context = m_ContextsStack.back();
    m_ContextsStack.pop_back();
    if (m_ContextsStack.empty())
        m_Closed = true;
    else
        m_Context.ExpectingValue = false;
}

void Writer::WriteObjectStart()
{
    OpenContainer(false, '{');
}

void Writer::WriteObjectEnd()
{
    CloseContainer(Condition::InObject, '}');
}

void Writer::WriteArrayStart()
{
    OpenContainer(true, '[');
}

void Writer::WriteArrayEnd()
{
    CloseContainer(Condition::InArray, ']');
}

void Writer::WritePropertyName(std::string_view name)
{
    DoValidation(Condition::Property);
    const int32_t length = m_PrettyPrint ? Utf8::Utf16Length(name) : 0;
    // Names are padded to the longest so far, and earlier lines are not realigned: after "name"
    // (4), "id" (2) gets 4 - 2 + 1 = 3 blanks before its colon.
    m_Context.Padding = std::max(m_Context.Padding, length);
    char* cursor = Reserve(JsonText::QuotedRoom(name.size()) + static_cast<size_t>(m_Context.Padding) + 3);
    cursor = PutString(PutNewLine(cursor, true), name);
    if (m_PrettyPrint)
        cursor = Copy(Blanks(cursor, m_Context.Padding - length + 1), ": ");
    else
        *cursor++ = ':';
    Commit(cursor);
    m_Context.ExpectingValue = true;
}

} // namespace Ostrel::Shared::Json

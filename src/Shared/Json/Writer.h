#pragma once

#include "Shared/Json/Exception.h"
#include "Shared/Json/TextBuffer.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel
{
class Decimal;
}

namespace Ostrel::Shared::Json
{

// Produces JSON text one token at a time (values, member names, starts and ends of objects and
// arrays) into a growable buffer. A stack of nesting contexts puts commas, line breaks and
// indentation where they belong and, while validation is on, refuses a token that cannot stand
// at the current place. The text is pure ASCII: every other character is a \u escape per UTF-16
// unit. Not safe for two threads at once.
class Writer
{
public:
    // The placement checks.
    enum class Condition : int32_t
    {
        InArray = 0,
        InObject = 1,
        Property = 2,
        NotProperty = 3,
        Value = 4,
    };

    // One nesting level.
    struct Context
    {
        int32_t Count = 0; // members or elements begun so far
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false; // a member name has been written, its value is due
        int32_t Padding = 0;         // the longest member name so far, in UTF-16 units
    };

    // A new buffer with that initial capacity.
    explicit Writer(int32_t capacity);
    // Writes into the caller's buffer, which must outlive the writer; nullptr is refused with
    // ArgumentNullException "string builder".
    explicit Writer(TextBuffer* sb);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Validate() const { return m_Validate; }
    void SetValidate(bool validate) { m_Validate = validate; }
    void SetPrettyPrint(bool prettyPrint) { m_PrettyPrint = prettyPrint; }

    // The text written so far, copied out; Text() gives it without a copy, valid until the next
    // write.
    std::string ToString() const { return m_StrBuilder->ToString(); }
    std::string_view Text() const { return m_StrBuilder->View(); }
    // Empties the buffer and the contexts for the next document; the settings stay.
    void Reset();

    void Write(bool value);
    void Write(int32_t value);
    void Write(int64_t value);
    void Write(uint64_t value);
    // At most 7 significant digits, ".0" added when the text has neither '.' nor 'E'.
    void Write(float value);
    // At most 15 significant digits, with the ".0" rule as for float.
    void Write(double value);
    // The decimal's own text, scale kept (1.50 stays 1.50).
    void Write(const Decimal& value);
    void Write(std::string_view value);
    // nullptr, an absent string, writes null.
    void Write(const char* value);
    // Inserts ready-made JSON text unchanged, unindented and unchecked; nullptr writes null.
    void WriteJson(std::string_view json);
    void WriteJson(const char* json);

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);

private:
    // Every step below writes through a cursor that the token reserved room for and hands on
    // the cursor after what it wrote.
    // The first step of every token; inline so that each token's condition folds away.
    void DoValidation(Condition condition)
    {
        if (!m_Context.ExpectingValue)
            ++m_Context.Count;
        if (!m_Validate)
            return;
        if (m_Closed)
            Refuse(Messages::StringAlreadyClosed);
        const bool memberDue = m_Context.InObject && !m_Context.ExpectingValue;
        switch (condition)
        {
        case Condition::InArray:
            if (!m_Context.InArray)
                Refuse(Messages::NotInArray);
            break;
        case Condition::InObject:
            if (!memberDue)
                Refuse(Messages::NotInObjectOrValue);
            break;
        case Condition::Property:
            if (!memberDue)
                Refuse(Messages::NotInProperty);
            break;
        case Condition::NotProperty:
            if (memberDue)
                Refuse(Messages::PropertyExpected);
            break;
        case Condition::Value:
            if (!m_Context.InArray && !m_Context.ExpectingValue)
                Refuse(Messages::ValueNotAllowed);
            break;
        }
    }
    [[noreturn]] static void Refuse(std::string_view message);
    // The separator before a token: nothing before the first token of the text or before a
    // member's value; else a comma between members or elements, and a line feed when pretty
    // printing.
    char* PutNewLine(char* cursor, bool addComma)
    {
        if (m_LinesCount < INT32_MAX)
            ++m_LinesCount;
        if (m_LinesCount == 1 || m_Context.ExpectingValue)
            return cursor;
        if (addComma && m_Context.Count > 1)
            *cursor++ = ',';
        if (m_PrettyPrint)
            *cursor++ = '\n';
        return cursor;
    }
    char* PutIndent(char* cursor) const
    {
        return m_PrettyPrint && !m_Context.ExpectingValue ? Blanks(cursor, m_IndentValue) : cursor;
    }
    static char* Blanks(char* cursor, int32_t count)
    {
        if (count <= 0)
            return cursor;
        std::memset(cursor, ' ', static_cast<size_t>(count));
        return cursor + count;
    }
    char* Put(char* cursor, std::string_view text) const;
    char* PutString(char* cursor, std::string_view text);
    // Room for a token of at most length characters: its separator and indentation included.
    char* Reserve(size_t length) const
    {
        return m_StrBuilder->Reserve(length + 2 + static_cast<size_t>(m_IndentValue));
    }
    void Commit(const char* cursor) const { m_StrBuilder->Commit(cursor); }
    void PutValue(std::string_view text);
    template <typename Format>
    void PutFormatted(size_t maxLength, const Format& format);
    void PutFloating(double value, bool single);
    void OpenContainer(bool array, char bracket);
    void CloseContainer(Condition condition, char bracket);
    void Indent() { m_IndentValue += m_IndentStep; }
    void Unindent() { m_IndentValue -= m_IndentStep; }

    Context m_Context;
    std::vector<Context> m_ContextsStack;
    bool m_Validate = true;
    TextBuffer m_OwnBuffer;
    TextBuffer* m_StrBuilder;
    int32_t m_LinesCount = 0;
    bool m_Closed = false;
    bool m_PrettyPrint = false;
    int32_t m_IndentValue = 0;
    int32_t m_IndentStep = 4;
    std::string m_NumberText; // reused for the text of a float, double or decimal
};

} // namespace Ostrel::Shared::Json

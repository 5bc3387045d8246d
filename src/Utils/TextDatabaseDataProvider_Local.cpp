/*
 * Fills a text table from the text resources of a language. GetTexts runs Load for English first
 * when asked and then for the language itself, Load hands the files with the matching postfix to
 * LoadFile, and LoadFile cuts a file into lines that ProcessLine turns into an id and a text. A
 * later entry replaces an earlier one of the same id, so the order English, then translation, is
 * what lets a translation win while untranslated ids keep their English text. Nothing is kept
 * between calls: results go straight into the caller's map, where they stay even when a later file
 * fails.
 */
#include "Utils/TextDatabaseDataProvider_Local.h"

#include "Shared/Exceptions.h"
#include "Shared/Log.h"
#include "Shared/StringExtension.h"
#include "engine/Core/Resources.h"

#include <optional>

namespace Ostrel::Shared
{

namespace
{

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The content of a line before its comment: a "#" starts a comment at the start of the line or
// directly after a blank; a "#" after any other character is part of the text.
std::string_view StripComment(std::string_view line)
{
    for (size_t pos = 0; pos < line.size(); ++pos)
    {
        // The blank before the "#" stays in the result, so the caller trims. "7 C# x # note" is
        // cut at the second "#" and gives "7 C# x ".
        if (line[pos] == '#' && (pos == 0 || TextDatabaseDataProvider_Local::IsWhitespace(line[pos - 1])))
            return line.substr(0, pos);
    }
    return line;
}

std::string_view TrimBlanks(std::string_view text)
{
    // The empty test must come first: front() and back() are undefined on an empty view, which a
    // text of blanks only becomes here.
    while (!text.empty() && TextDatabaseDataProvider_Local::IsWhitespace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && TextDatabaseDataProvider_Local::IsWhitespace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Describe(TextDatabaseDataProvider_Local::LineResult result)
{
    switch (result)
    {
    case TextDatabaseDataProvider_Local::LineResult::StartsWithBlank:
        return "the line starts with a blank";
    case TextDatabaseDataProvider_Local::LineResult::BadId:
        return "the text id is not a 32-bit integer";
    case TextDatabaseDataProvider_Local::LineResult::BadEscape:
        return "the text has a bad escape (a trailing backslash, or \\u without four hexadecimal digits)";
    case TextDatabaseDataProvider_Local::LineResult::Good:
        break;
    }
    return "good";
}

} // namespace

bool TextDatabaseDataProvider_Local::TextLineReader::ReadLine(std::string_view& line)
{
    // Testing the position alone means that "a\n" gives one line, while "a\n\nb" gives "a", "" and
    // "b".
    if (m_Pos >= m_Lng)
        return false;
    const size_t start = m_Pos;
    while (m_Pos < m_Lng && m_Txt[m_Pos] != '\r' && m_Txt[m_Pos] != '\n')
        ++m_Pos;
    // A view into the reader's text, not a copy: it is valid only as long as the text behind the
    // reader lives.
    line = m_Txt.substr(start, m_Pos - start);
    // The increment inside the condition steps over the break, whichever it is; only after "\r" is
    // a following "\n" taken too. So "\r\n" is one break, but "\n\r" is two with an empty line
    // between.
    if (m_Pos < m_Lng && m_Txt[m_Pos++] == '\r' && m_Pos < m_Lng && m_Txt[m_Pos] == '\n')
        ++m_Pos;
    return true;
}

bool TextDatabaseDataProvider_Local::GetTexts(GameLanguage language, bool initWithDefault,
                                              TextDatabase::TextMap& texts)
{
    if (initWithDefault && !Load(GameLanguage::English, texts))
        return false;
    return Load(language, texts);
}

bool TextDatabaseDataProvider_Local::Load(GameLanguage language, TextDatabase::TextMap& texts)
{
    // A language without a matching file is a success that adds nothing.
    for (const std::string& fileName : GetFileNames(FOLDER, language))
    {
        if (!LoadFile(fileName, texts))
            return false;
    }
    return true;
}

std::vector<std::string> TextDatabaseDataProvider_Local::GetFileNames(std::string_view folder,
                                                                      GameLanguage language)
{
    const std::string postfix = GetFilesPostfix(language);
    std::vector<std::string> names;
    // Taken by non-const reference so that a matching path can be moved out instead of copied.
    for (std::string& path : Engine::Resources::List(folder))
    {
        if (path.ends_with(postfix))
            names.push_back(std::move(path));
    }
    return names;
}

std::string TextDatabaseDataProvider_Local::GetFilesPostfix(GameLanguage language)
{
    return "." + std::string(GameLanguageUtils::GetAbbreviation(language));
}

bool TextDatabaseDataProvider_Local::LoadFile(std::string_view fileName, TextDatabase::TextMap& texts)
{
    // Must outlive text, reader and line, which are all views into it.
    const std::optional<std::string> content = Engine::Resources::LoadText(fileName);
    std::string_view text = content ? std::string_view(*content) : std::string_view();
    // A mark left in place would stand before the first character, so a "#" opening the first line
    // would no longer count as a comment.
    if (text.starts_with(UTF8_BOM))
        text.remove_prefix(UTF8_BOM.size());
    // A missing resource arrives here as an empty view too, as does a file holding nothing but the
    // mark.
    if (text.empty())
    {
        Log::WarningAlways("Text resource \"" + std::string(fileName) + "\" is missing or empty");
        return false;
    }
    TextLineReader reader(text);
    std::string_view line;
    for (int32_t lineNumber = 1; reader.ReadLine(line); ++lineNumber)
    {
        int32_t id = -1;
        std::string value;
        // Good with id -1 means a line without an entry, so both the result and the id decide
        // whether something is stored.
        const LineResult result = ProcessLine(line, id, value);
        if (result != LineResult::Good)
            Log::ErrorAlways("Text resource \"" + std::string(fileName) + "\", line " +
                             std::to_string(lineNumber) + ": " + std::string(Describe(result)) +
                             "; the line is left out");
        else if (id >= 0)
            texts.insert_or_assign(id, std::move(value));
    }
    return true;
}

TextDatabaseDataProvider_Local::LineResult
TextDatabaseDataProvider_Local::ProcessLine(std::string_view line, int32_t& id, std::string& text)
{
    id = -1;
    text.clear();
    const std::string_view content = StripComment(line);
    if (content.empty())
        return LineResult::Good;
    // Blanks are still in content here, so a line of blanks only, or blanks before a comment, also
    // ends up in this case.
    if (IsWhitespace(content.front()))
        return LineResult::StartsWithBlank;
    size_t tokenEnd = 0;
    while (tokenEnd < content.size() && !IsWhitespace(content[tokenEnd]))
        ++tokenEnd;
    const std::optional<int32_t> parsed = StringExtension::ParseInt32(content.substr(0, tokenEnd));
    if (!parsed)
        return LineResult::BadId;
    // Trimming and comment removal come before the escapes are resolved, so a "#" or an outer
    // blank written as an escape survives. For "1001 Hello" the token ends at 4 and the rest is
    // "Hello".
    const std::string_view rest = TrimBlanks(content.substr(tokenEnd));
    // An id without a text is still a good line and stores "", which in a translation replaces the
    // English text.
    if (!rest.empty())
    {
        try
        {
            text = StringExtension::Unescape(rest);
        }
        catch (const FormatException&)
        {
            text.clear();
            return LineResult::BadEscape;
        }
    }
    // Set last, so that a failed line leaves the id at -1.
    id = *parsed;
    return LineResult::Good;
}

} // namespace Ostrel::Shared

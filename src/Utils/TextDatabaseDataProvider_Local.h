#pragma once

#include "Utils/TextDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared
{

// Text tables from the game's text resources: every resource of the folder "Texts" whose name
// ends with a dot and the language's abbreviation ("Texts/Common.ger"). Each line is a text id, a
// blank and the text, with "#" comments and backslash escapes:
//
//   # a comment
//   1001 Hello
//   1002 Two words   # a comment after a blank
//   1003 Tab\there, a hash after a blank: \u0023
//
// A bad line is logged with its file and line number and left out; the other lines still load.
class TextDatabaseDataProvider_Local final : public TextDatabase::DataProvider
{
public:
    static constexpr std::string_view FOLDER = "Texts";

    // Splits a text into lines at "\r", "\n" or "\r\n"; a break at the very end gives no further
    // empty line.
    class TextLineReader
    {
    public:
        explicit TextLineReader(std::string_view text) : m_Txt(text), m_Lng(text.size()) {}
        // The next line, or false at the end of the text.
        bool ReadLine(std::string_view& line);

    private:
        std::string_view m_Txt;
        size_t m_Pos = 0;
        size_t m_Lng = 0;
    };

    // How a line was read.
    enum class LineResult
    {
        Good,
        StartsWithBlank,
        BadId,
        BadEscape,
    };

    // English first when initWithDefault (the language only if English loaded), else the language
    // alone; the success of the last load done.
    bool GetTexts(GameLanguage language, bool initWithDefault, TextDatabase::TextMap& texts) override;
    // Every file of the language in turn; stops at the first file that cannot be loaded.
    bool Load(GameLanguage language, TextDatabase::TextMap& texts);

    // "Texts/Common.ger" ... for every resource of folder ending with the language's postfix, in
    // the order the folder lists them.
    static std::vector<std::string> GetFileNames(std::string_view folder, GameLanguage language);
    // "." and the abbreviation: ".ger".
    static std::string GetFilesPostfix(GameLanguage language);
    // Adds the lines of one resource to texts; false (and a warning) when the resource is missing
    // or empty. A later line with the same id replaces the earlier one.
    static bool LoadFile(std::string_view fileName, TextDatabase::TextMap& texts);
    // Reads one line: id -1 and text "" for an empty or comment line; a negative id is read but
    // never stored.
    static LineResult ProcessLine(std::string_view line, int32_t& id, std::string& text);
    // Space or tab.
    static bool IsWhitespace(char ch) { return ch == ' ' || ch == '\t'; }
};

} // namespace Ostrel::Shared

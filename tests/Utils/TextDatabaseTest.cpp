/*
 * Checks how localized texts are loaded from files, looked up and announced. Most fixture tests
 * write small resources into their own data folder and let the database load them, either on first
 * use or through SetLanguage. Lookup asks the table, where English fills the gaps of the current
 * language, then the runtime ranges, and ends in an empty string. The parser is also tested on its
 * own: line splitting, single lines, whole files. The database is static, so SetUp resets it, and
 * log lines are collected to check which errors were reported.
 */
#include "Utils/TextDatabase.h"

#include "Utils/TextDatabaseDataProvider_Local.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::TextDatabase;
using Provider = Ostrel::Shared::TextDatabaseDataProvider_Local;

// A data folder of its own with text resources written by the test, a fresh database, and the
// log lines of the test.
class TextDatabaseTest : public TestSupport::GlobalsFixture
{
protected:
    // The data folder is set before Reset, so whatever loads next reads the test's files and not a
    // table left from before. The log hook holds this, which TearDown has to undo.
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        std::filesystem::create_directories(m_Data.Path() / "Texts");
        Engine::Resources::SetDataDir(m_Data.Path());
        TextDatabase::Reset();
        m_Hook = Engine::Debug::Subscribe(
            [this](Engine::LogType type, std::string_view line) {
                m_Log.push_back({type, std::string(line)});
            });
    }
    void TearDown() override
    {
        Engine::Debug::Unsubscribe(m_Hook);
        GlobalsFixture::TearDown();
    }
    // Takes the resource name without its .txt ending. Binary mode keeps \r and \n as written on
    // each platform, which the line-break tests need, and the temporary stream is closed at the
    // end of the statement, so the text can be loaded right after.
    void Write(const std::string& name, const std::string& content)
    {
        std::ofstream(m_Data.Path() / "Texts" / (name + ".txt"), std::ios::binary) << content;
    }
    size_t Count(Engine::LogType type, std::string_view part) const
    {
        size_t count = 0;
        for (const auto& [lineType, line] : m_Log)
            count += lineType == type && line.find(part) != std::string::npos;
        return count;
    }

    TestSupport::TempDir m_Data;
    int32_t m_Hook = 0;
    std::vector<std::pair<Engine::LogType, std::string>> m_Log;
};

TEST_F(TextDatabaseTest, MissingTranslationFallsBackToEnglish)
{
    Write("Main.eng", "1 One\n2 Two\n");
    Write("Main.ger", "1 Eins\n");
    EXPECT_EQ(TextDatabase::Localize(1), "One");
    // German has no text 2, so it keeps the English one; 3 is in neither file and gives an empty
    // text.
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(TextDatabase::Localize(1), "Eins");
    EXPECT_EQ(TextDatabase::Localize(2), "Two");
    EXPECT_EQ(TextDatabase::Localize(3), "");
    EXPECT_TRUE(TextDatabase::Contains(2));
    EXPECT_FALSE(TextDatabase::Contains(3));
}

TEST_F(TextDatabaseTest, FirstUseLoadsEnglish)
{
    Write("Main.eng", "7 Seven\n");
    Write("Main.ger", "7 Sieben\n");
    EXPECT_EQ(TextDatabase::Language(), GameLanguage::English);
    EXPECT_TRUE(TextDatabase::Contains(7));
    EXPECT_EQ(TextDatabase::Localize(7), "Seven");
}

TEST_F(TextDatabaseTest, LanguageWithoutResourcesShowsEnglish)
{
    Write("Main.eng", "1 One\n");
    Write("Main.ger", "1 Eins\n");
    TextDatabase::SetLanguage(GameLanguage::Korean);
    EXPECT_EQ(TextDatabase::Localize(1), "One");
    TextDatabase::SetLanguage(static_cast<GameLanguage>(9));
    EXPECT_EQ(TextDatabase::Localize(1), "One");
    EXPECT_EQ(Count(Engine::LogType::Error, "Unknown language: 9"), 1u);
}

TEST_F(TextDatabaseTest, TableBeatsRangesAndTheLastRangeWins)
{
    Write("Main.eng", "100 From the table\n");
    // The comma expression sets the text and then returns true as the sign that it was found.
    TextDatabase::RegisterRuntimeTextRange(
        0, 1000, [](int32_t id, std::string& text) { return text = "wide " + std::to_string(id), true; });
    // Overlaps the wide range and returns false, so its text must be dropped. The upper end
    // belongs to it: 600 still gets nothing, while 601 goes back to the wide range.
    TextDatabase::RegisterRuntimeTextRange(
        500, 600, [](int32_t, std::string& text) { return text = "ignored", false; });
    EXPECT_EQ(TextDatabase::Localize(100), "From the table");
    EXPECT_EQ(TextDatabase::Localize(200), "wide 200");
    EXPECT_EQ(TextDatabase::Localize(550), "") << "the last range decides alone, even when it has no text";
    EXPECT_EQ(TextDatabase::Localize(600), "");
    EXPECT_EQ(TextDatabase::Localize(601), "wide 601");
    EXPECT_FALSE(TextDatabase::Contains(200)) << "Contains asks the table only";
}

TEST_F(TextDatabaseTest, ThrowingRangeCountsAsNotFound)
{
    Write("Main.eng", "1 One\n");
    TextDatabase::RegisterRuntimeTextRange(10, 20,
                                           [](int32_t, std::string& text) -> bool
                                           {
                                               // The text is changed before the throw, so the empty
                                               // result shows that a half-made text is discarded.
                                               text = "partial";
                                               throw std::runtime_error("broken");
                                           });
    EXPECT_EQ(TextDatabase::Localize(15), "");
}

TEST_F(TextDatabaseTest, SameLanguageDoesNotReloadAndChangesNotifyOnce)
{
    Write("Main.eng", "1 One\n");
    Write("Main.ger", "1 Eins\n");
    std::vector<std::string> seen;
    // Localize inside the callback shows which table is loaded at that moment: Eins proves that
    // the German text was in place before the first call.
    TextDatabase::AddLanguageChanged([&] { seen.push_back("a:" + TextDatabase::Localize(1)); });
    TextDatabase::AddLanguageChanged([&] { seen.push_back("b:" + TextDatabase::Localize(1)); });
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Eins", "b:Eins"}))
        << "after the table is complete, in order";

    Write("Main.ger", "1 Neu\n");
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(TextDatabase::Localize(1), "Eins") << "not reloaded";

    TextDatabase::SetLanguage(GameLanguage::English);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], "a:One");
}

TEST_F(TextDatabaseTest, ListenersAddedOrRemovedDuringNotification)
{
    Write("Main.eng", "1 One\n");
    int32_t late = 0;
    int32_t second = 0;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // called, after it has been assigned below.
    int32_t handleSecond = 0;
    TextDatabase::AddLanguageChanged(
        [&]
        {
            // Changes the list while it is being walked: the removed listener, though next in
            // line, is skipped, and the added one waits for the next change. On the second change
            // another is added, so late is 1 and not 2.
            TextDatabase::RemoveLanguageChanged(handleSecond);
            TextDatabase::AddLanguageChanged([&] { ++late; });
        });
    handleSecond = TextDatabase::AddLanguageChanged([&] { ++second; });
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    TextDatabase::SetLanguage(GameLanguage::English);
    EXPECT_EQ(late, 1);
}

TEST_F(TextDatabaseTest, CrlfAndCrLinesEqualLfLines)
{
    // A comment, an empty line, a trailing comment and an id without text, so each break style
    // meets each kind of line. The id alone still makes an entry, with an empty text.
    const std::string lines[] = {"# head", "1 One", "", "2 Two  # note", "3"};
    const char* breaks[] = {"\n", "\r\n", "\r"};
    std::vector<TextDatabase::TextMap> tables;
    for (const char* lineBreak : breaks)
    {
        std::string content;
        for (const std::string& line : lines)
            content += line + lineBreak;
        Write("Main.eng", content);
        TextDatabase::TextMap texts;
        ASSERT_TRUE(Provider::LoadFile("Texts/Main.eng", texts));
        tables.push_back(texts);
    }
    EXPECT_EQ(tables[0], (TextDatabase::TextMap{{1, "One"}, {2, "Two"}, {3, ""}}));
    EXPECT_EQ(tables[1], tables[0]);
    EXPECT_EQ(tables[2], tables[0]);
    EXPECT_EQ(Count(Engine::LogType::Error, "line"), 0u);
}

TEST_F(TextDatabaseTest, LineReaderSplitsAtEachBreakOnce)
{
    struct Case
    {
        std::string Text;
        std::vector<std::string> Lines;
    };
    // A break ends a line, so a final one opens no further empty line, and \r\n counts as one
    // break. In the order \n\r they are two, which leaves an empty line between a and b.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\rb\r\n", {"a", "", "b"}},
    };
    for (const Case& c : cases)
    {
        Provider::TextLineReader reader(c.Text);
        std::vector<std::string> lines;
        for (std::string_view line; reader.ReadLine(line);)
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.Lines) << testing::PrintToString(c.Text);
    }
}

TEST(TextLineTest, ProcessLineReadsIdTextAndComments)
{
    using Result = Provider::LineResult;
    struct Case
    {
        std::string Line;
        Result Expected;
        int32_t Id;
        std::string Text;
    };
    const Case cases[] = {
        {"1001 Hello", Result::Good, 1001, "Hello"},
        {"1002\tTwo  words  # comment", Result::Good, 1002, "Two  words"},
        {"1003", Result::Good, 1003, ""},
        {"1004   ", Result::Good, 1004, ""},
        {"# comment", Result::Good, -1, ""},
        {"", Result::Good, -1, ""},
        {"1005 C#7 sharp", Result::Good, 1005, "C#7 sharp"},
        {"1006 a\\tb\\n\\\\ \\u0023 \\q", Result::Good, 1006, "a\tb\n\\ # \\q"},
        {"1007 \\u00e9t\\u00E9", Result::Good, 1007, "\xC3\xA9t\xC3\xA9"},
        {"1008#not a comment", Result::BadId, -1, ""},
        {"-5 negative", Result::Good, -5, "negative"},
        {"+12 plus", Result::Good, 12, "plus"},
        {" 1 starts with a blank", Result::StartsWithBlank, -1, ""},
        {"abc text", Result::BadId, -1, ""},
        {"12a text", Result::BadId, -1, ""},
        {"2147483648 too big", Result::BadId, -1, ""},
        {"-2147483648 lowest", Result::Good, -2147483647 - 1, "lowest"},
        {"- text", Result::BadId, -1, ""},
        {"1009 ends with \\", Result::BadEscape, -1, ""},
        {"1010 \\u12", Result::BadEscape, -1, ""},
        {"1011 \\u12G4", Result::BadEscape, -1, ""},
    };
    for (const Case& c : cases)
    {
        // Values no case expects, so a leftover shows: without a valid entry, the outputs must be
        // set to -1 and empty.
        int32_t id = 99;
        std::string text = "stale";
        EXPECT_EQ(Provider::ProcessLine(c.Line, id, text), c.Expected) << c.Line;
        EXPECT_EQ(id, c.Id) << c.Line;
        EXPECT_EQ(text, c.Text) << c.Line;
    }
}

TEST_F(TextDatabaseTest, BadLinesAreLoggedAndLeftOutTheRestStillLoads)
{
    Write("Main.eng", "1 One\n 2 blank start\nxx bad id\n3 bad escape \\u12\n4 Four\n");
    Write("More.eng", "5 Five\n");
    Write("Main.ger", "1 Eins\n6 trailing \\\n");
    std::vector<GameLanguage> notified;
    TextDatabase::AddLanguageChanged([&] { notified.push_back(TextDatabase::Language()); });
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(TextDatabase::Localize(1), "Eins");
    EXPECT_EQ(TextDatabase::Localize(4), "Four");
    EXPECT_EQ(TextDatabase::Localize(5), "Five");
    EXPECT_FALSE(TextDatabase::Contains(2));
    EXPECT_FALSE(TextDatabase::Contains(3));
    EXPECT_FALSE(TextDatabase::Contains(6));
    EXPECT_EQ(notified, std::vector<GameLanguage>{GameLanguage::German});
    EXPECT_EQ(Count(Engine::LogType::Error, "\"Texts/Main.eng\", line 2"), 1u);
    EXPECT_EQ(Count(Engine::LogType::Error, "\"Texts/Main.eng\", line 3"), 1u);
    EXPECT_EQ(Count(Engine::LogType::Error, "\"Texts/Main.eng\", line 4: the text has a bad escape"), 1u);
    EXPECT_EQ(Count(Engine::LogType::Error, "\"Texts/Main.ger\", line 2: the text has a bad escape"), 1u);
}

TEST_F(TextDatabaseTest, EmptyResourceWarnsAndStopsTheLanguage)
{
    // A.eng is read before the empty B.eng and its text stays; C.eng is not loaded any more, and
    // neither is German.
    Write("A.eng", "1 One\n");
    Write("B.eng", "");
    Write("C.eng", "3 Three\n");
    Write("Main.ger", "1 Eins\n");
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(TextDatabase::Localize(1), "One") << "English failed, so German is not loaded";
    EXPECT_FALSE(TextDatabase::Contains(3));
    EXPECT_EQ(Count(Engine::LogType::Warning, "\"Texts/B.eng\" is missing or empty"), 1u);
}

TEST_F(TextDatabaseTest, LaterLineAndByteOrderMark)
{
    // The mark must not become part of the first line, or # would no longer open it and an error
    // would be logged. Id 1 appears twice without an error, and the later line wins.
    Write("Main.eng", "\xEF\xBB\xBF# first line after a byte order mark\n1 First\n1 Second\n");
    EXPECT_EQ(TextDatabase::Localize(1), "Second");
    EXPECT_EQ(Count(Engine::LogType::Error, "line"), 0u);
}

// A provider that fails, so the local resources serve.
class FailingProvider final : public TextDatabase::DataProvider
{
public:
    bool GetTexts(GameLanguage, bool, TextDatabase::TextMap& texts) override
    {
        // Left in the map although the call fails; the local resources are added to what is there,
        // so both texts are found.
        texts[50] = "from the failing provider";
        return false;
    }
};

TEST_F(TextDatabaseTest, FailingProviderFallsBackToTheLocalResources)
{
    Write("Main.eng", "1 One\n");
    TextDatabase::SetProvider(std::make_unique<FailingProvider>());
    TextDatabase::SetLanguage(GameLanguage::English);
    EXPECT_EQ(TextDatabase::Localize(1), "One");
    EXPECT_EQ(TextDatabase::Localize(50), "from the failing provider");
}

// A provider whose loading throws: the database logs it and still tells its listeners.
class ThrowingProvider final : public TextDatabase::DataProvider
{
public:
    bool GetTexts(GameLanguage, bool, TextDatabase::TextMap& texts) override
    {
        // Entered before the throw, to show that what was read up to then remains usable.
        texts[60] = "read before the failure";
        throw std::runtime_error("disk gone");
    }
};

TEST_F(TextDatabaseTest, ListenersAreToldEvenWhenLoadingThrows)
{
    TextDatabase::SetProvider(std::make_unique<ThrowingProvider>());
    int32_t notified = 0;
    TextDatabase::AddLanguageChanged([&] { ++notified; });
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(TextDatabase::Localize(60), "read before the failure");
    EXPECT_EQ(Count(Engine::LogType::Error, "disk gone"), 1u);
}

TEST(GameLanguageTest, AbbreviationsAndSystemLanguages)
{
    using Ostrel::Shared::GameLanguageUtils;
    EXPECT_EQ(GameLanguageUtils::GetAbbreviation(GameLanguage::English), "eng");
    EXPECT_EQ(GameLanguageUtils::GetAbbreviation(GameLanguage::German), "ger");
    EXPECT_EQ(GameLanguageUtils::GetAbbreviation(GameLanguage::French), "fre");
    EXPECT_EQ(GameLanguageUtils::GetAbbreviation(GameLanguage::Chinese), "chi");
    EXPECT_EQ(GameLanguageUtils::GetAbbreviation(static_cast<GameLanguage>(12)), "");
    EXPECT_EQ(Provider::GetFilesPostfix(GameLanguage::German), ".ger");
    using Engine::SystemLanguage;
    // Several system languages can map to one game language, and those without a match, like Dutch
    // or an unknown 999, become English.
    EXPECT_EQ(GameLanguageUtils::GetLanguage(SystemLanguage::ChineseTraditional), GameLanguage::Chinese);
    EXPECT_EQ(GameLanguageUtils::GetLanguage(SystemLanguage::German), GameLanguage::German);
    EXPECT_EQ(GameLanguageUtils::GetLanguage(SystemLanguage::Portuguese), GameLanguage::Portuguese);
    EXPECT_EQ(GameLanguageUtils::GetLanguage(SystemLanguage::Dutch), GameLanguage::English);
    EXPECT_EQ(GameLanguageUtils::GetLanguage(static_cast<SystemLanguage>(999)), GameLanguage::English);
}

} // namespace

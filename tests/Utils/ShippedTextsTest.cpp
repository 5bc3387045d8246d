// The text tables the game ships with: every id the economy and the library use has an English
// and a German text, the two languages define the same ids, and the files load without a bad line.
#include "Utils/DateTimeLocalization.h"
#include "Utils/TextDatabase.h"
#include "Utils/TextDatabaseDataProvider_Local.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::TextDatabase;
using Provider = Ostrel::Shared::TextDatabaseDataProvider_Local;

struct IdRange
{
    int32_t First;
    int32_t Last;
};

// Durations, ship purchase and repaint confirmations, the artifact merging name, the ships' own
// names, the random ship names and the league opponents.
const IdRange REQUIRED[] = {
    {99999100, 99999102}, {99999110, 99999112}, {99999120, 99999121}, {99999130, 99999130},
    {20705020, 20705020}, {20705025, 20705025}, {10030006, 10030006}, {10010001, 10010099},
    {10010400, 10010430}, {10020001, 10020005}, {10020011, 10020015}, {10020021, 10020025},
    {10020031, 10020035}, {10020041, 10020045}, {10020051, 10020055}, {10020101, 10020101},
    {10020110, 10020114}, {30020001, 30020358},
};

class ShippedTextsTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        m_Hook = Engine::Debug::Subscribe(
            [this](Engine::LogType type, std::string_view line)
            { m_Problems += type != Engine::LogType::Info ? std::string(line) + "\n" : ""; });
    }
    void TearDown() override
    {
        Engine::Debug::Unsubscribe(m_Hook);
        GlobalsFixture::TearDown();
    }
    static TextDatabase::TextMap Table(GameLanguage language)
    {
        TextDatabase::TextMap texts;
        EXPECT_TRUE(Provider().GetTexts(language, false, texts));
        return texts;
    }

    int32_t m_Hook = 0;
    std::string m_Problems;
};

TEST_F(ShippedTextsTest, BothLanguagesHaveEveryUsedIdAndNoOther)
{
    const TextDatabase::TextMap english = Table(GameLanguage::English);
    const TextDatabase::TextMap german = Table(GameLanguage::German);
    EXPECT_EQ(m_Problems, "");
    for (const IdRange& range : REQUIRED)
    {
        for (int32_t id = range.First; id <= range.Last; ++id)
        {
            EXPECT_FALSE(english.contains(id) ? english.at(id).empty() : true) << "English " << id;
            EXPECT_FALSE(german.contains(id) ? german.at(id).empty() : true) << "German " << id;
        }
    }
    std::set<int32_t> englishIds;
    std::set<int32_t> germanIds;
    for (const auto& [id, text] : english)
        englishIds.insert(id);
    for (const auto& [id, text] : german)
        germanIds.insert(id);
    EXPECT_EQ(englishIds, germanIds);
    // A table text wins over a runtime range, so none may stand where the numbered exclusive ship
    // names are generated (the notification texts at 80000021... lie in the registered range too,
    // but below the generated names).
    for (const auto& [id, text] : english)
        EXPECT_FALSE(id >= 80100000 && id <= 80149999) << id << " lies in the generated ship-name range";
}

TEST_F(ShippedTextsTest, NamesAreUniqueWithinEachList)
{
    const IdRange lists[] = {{10010001, 10010099}, {10010400, 10010430}, {30020001, 30020358}};
    for (GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        const TextDatabase::TextMap texts = Table(language);
        for (const IdRange& list : lists)
        {
            std::set<std::string> names;
            for (int32_t id = list.First; id <= list.Last; ++id)
                EXPECT_TRUE(names.insert(texts.at(id)).second) << texts.at(id);
        }
    }
}

TEST_F(ShippedTextsTest, DurationsAndConfirmationsReadWell)
{
    using Ostrel::Shared::DateTimeLocalization;
    EXPECT_EQ(DateTimeLocalization::ToTimeString(3661), "1h 1m 1s");
    EXPECT_EQ(DateTimeLocalization::ToTimeString(90060, true), "1d 1h");
    EXPECT_EQ(DateTimeLocalization::ToTimeString(45), "45s");
    TextDatabase::SetLanguage(GameLanguage::German);
    EXPECT_EQ(DateTimeLocalization::ToTimeString(3661), "1Std 1Min 1Sek");
    EXPECT_EQ(DateTimeLocalization::ToTimeString(172800), "2T");
    EXPECT_NE(TextDatabase::Localize(20705020).find("{0}"), std::string::npos);
    EXPECT_EQ(m_Problems, "");
}

} // namespace

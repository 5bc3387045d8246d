// Every text of every shipped table has a glyph for each of its characters in the fonts of its
// language's pair (both weights the screens use) or in the engine's fallback.
#include "Features/Options/OptionsRules.h"
#include "Utils/GameLanguage.h"
#include "engine/Render/Text.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::OptionsRules;
using Ostrel::Shared::GameLanguageUtils;

// The code points of a table line's text, its escapes read (\n, \t, \\, \uXXXX).
std::vector<char32_t> CodePoints(const std::string& text)
{
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\' && i + 1 < text.size())
        {
            if (text[i + 1] == 'u' && i + 5 < text.size())
            {
                points.push_back(static_cast<char32_t>(std::stoul(text.substr(i + 2, 4), nullptr, 16)));
                i += 6;
            }
            else
                i += 2; // \n, \t: no glyph; \\ is ASCII
            continue;
        }
        // The lead byte tells the length of the UTF-8 sequence, and the mask keeps only its
        // payload bits: five, four or three for lengths 2, 3 and 4. For the bytes C3 A4, C3 leaves
        // 3, and (3 << 6) | 0x24 is U+00E4.
        const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x3f >> (length - 1));
        // A sequence cut off by the end of the text stops here, so no byte past the end is read.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

TEST(OptionsFontCoverageTest, TheDefaultPairOrTheFallbackDrawsEveryCharacterOfTheShippedTables)
{
    Engine::FontLibrary fonts;
    struct Face
    {
        const char* name;
        TTF_Font* font;
    };
    std::vector<Face> pair;
    for (const char* name : {"Fonts/Quicksand-Bold", "Fonts/Quicksand-Medium"})
    {
        const int32_t index = fonts.Resolve(name);
        ASSERT_GE(index, 0) << name;
        // Resolve may succeed with another file, so the file's stem is compared too. Otherwise a
        // substitute's glyphs would be counted as this font's.
        ASSERT_EQ(fonts.FilePath(index).stem(), std::filesystem::path(name).filename()) << "the font itself";
        pair.push_back({name, fonts.Get(index, 24)});
        ASSERT_NE(pair.back().font, nullptr);
    }
    TTF_Font* fallback = fonts.Get(fonts.FallbackIndex(), 24);
    ASSERT_NE(fallback, nullptr);

    int32_t checked = 0;
    for (const auto language : OptionsRules::ShippedLanguages())
    {
        const std::string suffix = "." + std::string(GameLanguageUtils::GetAbbreviation(language)) + ".txt";
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(MARIGOLD_DATA_DIR) / "Texts"))
        {
            const std::string file = entry.path().filename().string();
            // The size is tested first because the subtraction is unsigned and would wrap for a
            // name shorter than the suffix.
            if (file.size() < suffix.size() ||
                file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line))
            {
                // A table line is an id, one blank and the text. Only the first blank separates,
                // so later ones belong to the text.
                const size_t blank = line.find(' ');
                if (line.empty() || line[0] == '#' || blank == std::string::npos)
                    continue;
                const std::string id = line.substr(0, blank);
                for (const char32_t point : CodePoints(line.substr(blank + 1)))
                {
                    ++checked;
                    // A glyph in the fallback is enough. Without it both weights must have the
                    // character, since a text may use either, and each face that lacks it is
                    // reported on its own.
                    if (TTF_GlyphIsProvided32(fallback, point))
                        continue;
                    for (const Face& face : pair)
                        EXPECT_TRUE(TTF_GlyphIsProvided32(face.font, point))
                            << file << " id " << id << ": U+" << std::hex << static_cast<uint32_t>(point)
                            << " in neither " << face.name << " nor the fallback";
                }
            }
        }
    }
    // With no matching table the loops would check nothing and pass, so a minimum count is
    // required.
    EXPECT_GT(checked, 10000);
}

} // namespace

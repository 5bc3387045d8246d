#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

// The character level of the JSON the platform stand-ins read: white space, punctuation, words,
// texts with their escapes and number literals, with the first fault kept as "<what> at offset
// <n>". The readers of flat objects and of whole value trees are built on it.
class JsonLexer
{
public:
    JsonLexer(std::string_view text, std::string& error) : m_Text(text), m_Error(error) {}

    char Peek() const { return m_Pos < m_Text.size() ? m_Text[m_Pos] : '\0'; }
    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    void Skip() { ++m_Pos; }
    void SkipSpace();
    // Takes c, else fails with "'c' expected".
    bool Expect(char c);
    // Takes the word when the text continues with it.
    bool TakeWord(std::string_view word);
    // A text in quotes (the lexer stands on the opening quote); escapes are resolved, a lone
    // surrogate becomes U+FFFD.
    bool String(std::string& out);
    // A number literal, checked against the JSON grammar; literal is its text.
    bool Number(std::string_view& literal);

    // Keeps the fault with the current offset; Fail answers nullopt for the callers that return
    // an optional, Error false for the others.
    std::nullopt_t Fail(const std::string& what);
    bool Error(const std::string& what)
    {
        Fail(what);
        return false;
    }

    // Appends a code point as UTF-8.
    static void AppendUtf8(std::string& out, uint32_t codePoint);
    // Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
    static size_t Utf8SequenceLength(std::string_view text, size_t i);

private:
    bool Digits();
    bool Hex4(uint32_t& unit);
    bool Unicode(std::string& out);

    std::string_view m_Text;
    std::string& m_Error;
    size_t m_Pos = 0;
};

} // namespace Engine

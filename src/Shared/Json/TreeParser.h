#pragma once

#include "Shared/Json/Data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Shared::Json
{

// Reads a JSON text straight into a value tree, without the token reader's grammar machine: one
// pass over the text, numbers converted as they are met, each container's children gathered on
// a shared stack and moved into a list of their exact size once it closes.
//
// It takes a text that is exactly one object or array (white space and comments around and
// between the tokens), and it gives the tree the token reader gives for that text. Anything else
// (any error, any text after the document, no document at all) it leaves to the token reader,
// which gives the result or the error the text calls for.
class TreeParser
{
public:
    // The tree of the text's document: true with tree set, or false when the token reader must
    // read the text.
    static bool Parse(std::string_view json, std::unique_ptr<Data>& tree);

private:
    // A member read, its object still open: the name is a view of the text or, when it held
    // escapes, of the names' store.
    struct StagedMember
    {
        const char* Text; // nullptr: at Offset in the names' store
        size_t Offset;
        size_t Length;
        std::unique_ptr<Data> Value;
    };

    // The children of the containers still open, innermost last; the resolved names of their
    // members; the last string resolved.
    struct Stacks
    {
        std::vector<StagedMember> Members;
        Data::Elements Elements;
        std::string Names;
        std::string Text;
    };

    TreeParser(std::string_view json, Stacks& stacks);

    // What follows an element or a member: the next one (after a comma), the closing bracket
    // (passed), or something else.
    enum class Step
    {
        Next,
        Closed,
        Failed,
    };

    // Each returns nullptr (or false, Failed) when it meets what it leaves to the token reader.
    // At a container's opening bracket: moves to its first token; empty when the closing bracket
    // follows at once (and is passed).
    bool Open(int32_t depth, char close, bool& empty);
    Step AfterItem(char close);
    std::unique_ptr<Data> Value(int32_t depth);
    std::unique_ptr<Data> Object(int32_t depth);
    std::unique_ptr<Data> Array(int32_t depth);
    std::unique_ptr<Data> Number();
    bool Literal(std::string_view literal);
    // The string at the current quote: a view of the text, or of Stacks::Text when it held
    // escapes (valid until the next string).
    bool String(std::string_view& text);
    bool ResolveString(std::string& out, char quote);
    // Moves past white space and comments; false at a comment that does not end.
    bool SkipSpace()
    {
        // Most tokens follow the last one at once: a character above the blank that opens no
        // comment.
        if (m_Pos != m_End && IsTokenCharacter(static_cast<uint8_t>(*m_Pos)))
            return true;
        return SkipSpaceAndComments();
    }
    static bool IsTokenCharacter(uint8_t c) { return c > ' ' && c != '/'; }
    bool SkipSpaceAndComments();
    // Moves past white space and comments; false at the end of the text too.
    bool SkipToToken() { return SkipSpace() && m_Pos != m_End; }
    std::unique_ptr<Data> MakeObject(size_t first);
    std::string_view Name(const StagedMember& member) const;

    const char* m_Pos;
    const char* m_End;
    Stacks& m_Stacks;
};

} // namespace Ostrel::Shared::Json

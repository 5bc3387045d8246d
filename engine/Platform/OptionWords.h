#pragma once

#include <string_view>

namespace Engine
{

// The words of a comma-separated option list ("fail,delay=3"), each handed to visit in order;
// empty words are handed on too (the visitor ignores what it does not know).
template <class Visit>
void ForEachOptionWord(std::string_view text, Visit&& visit)
{
    while (!text.empty())
    {
        const size_t comma = text.find(',');
        visit(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
}

} // namespace Engine

/*
 * Tells the player once that the save could not be written. SaveFailed asks Show to open the
 * popup, and SetReason puts the reason into the localised body after Shown has shortened its long
 * paths word by word.
 */
#include "UI/GuiGame/GuiSaveFailedPopup.h"

#include "Shared/Log.h"
#include "Shared/StringFormat.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{

// Longer words than this are paths that would not fit a line of the popup.
constexpr size_t LONGEST_WORD = 28;

// A long path of the reason as its last two parts ("…/Users/local"), its quotes and brackets kept:
// the popup breaks lines only between words. The log keeps the whole reason.
std::string ShortPath(std::string_view word)
{
    const size_t begin = word.find_first_not_of("'\"([");
    const size_t end = word.find_last_not_of("'\")]:,.");
    // Words made up only of such marks, or with a single character between them, stay whole; past
    // this check path has at least two characters, so path.size() - 2 cannot wrap.
    if (begin == std::string_view::npos || end == std::string_view::npos || end <= begin)
        return std::string(word);
    const std::string_view path = word.substr(begin, end + 1 - begin);
    // The search starts before the final character, so a trailing slash does not count as a
    // separator. In "/home/data/Users/local" last is the slash before "local" and cut the one
    // before "Users". A last of 0 is kept, since last - 1 would wrap to npos.
    const size_t last = path.rfind('/', path.size() - 2);
    const size_t cut = last == std::string_view::npos || last == 0 ? last : path.rfind('/', last - 1);
    if (cut == std::string_view::npos)
        return std::string(word);
    return std::string(word.substr(0, begin)) + "\u2026" + std::string(path.substr(cut)) +
           std::string(word.substr(end + 1));
}

std::string Shown(std::string_view reason)
{
    std::string shown;
    size_t at = 0;
    while (at <= reason.size())
    {
        // Without a further space, find gives npos and min makes the word run to the end. Doubled
        // or trailing spaces give empty words, so the spacing is kept.
        const size_t space = std::min(reason.find(' ', at), reason.size());
        const std::string_view word = reason.substr(at, space - at);
        // size() counts bytes: a path of 28 stays whole, one of 29 is shortened. Long words
        // without a slash are left alone.
        shown += word.size() > LONGEST_WORD && word.find('/') != std::string_view::npos ? ShortPath(word)
                                                                                        : std::string(word);
        if (space == reason.size())
            break;
        shown += ' ';
        at = space + 1;
    }
    return shown;
}

} // namespace

void GuiSaveFailedPopup::SetReason(std::string_view reason)
{
    if (m_Parts.Caption != nullptr)
        m_Parts.Caption->SetID(CAPTION_TEXT_ID);
    // The body takes the reason as an argument, so it is localised here and set as finished text,
    // while the caption goes by id.
    if (m_Parts.Text != nullptr)
        m_Parts.Text->SetText(Shared::Format(Shared::TextDatabase::Localize(BODY_TEXT_ID), Shown(reason)));
}

void GuiSaveFailedPopup::OnPreopen()
{
    m_OnOk.Bind(m_Parts.Ok, [this] { Close(); });
}

void GuiSaveFailedPopup::OnClosed()
{
    m_OnOk.Unbind();
}

bool GuiSaveFailedPopup::Show(std::string_view reason)
{
    GuiGameMain* main = GuiGameMain::Instance();
    auto* popup = main != nullptr ? main->OpenScreen<GuiSaveFailedPopup>(false) : nullptr;
    if (popup == nullptr)
        return false;
    popup->SetReason(reason);
    return true;
}

void GuiSaveFailureNotice::SaveFailed(std::string_view reason)
{
    if (m_Shown)
        return;
    // Stays false when no popup could be opened, so the next failure tries again.
    m_Shown = GuiSaveFailedPopup::Show(reason);
    if (m_Shown)
        Shared::Log::WarningAlways("The player is told that the game cannot write its save: " +
                                   std::string(reason));
}

} // namespace Ostrel::Game

/*
 * Passes loading progress and info to the screen's parts and skips a null one; progress 42 sets
 * the bar to 42.0 and the text to "42 %". Both ShowInfo forms write to the same label.
 */
#include "UI/GuiGame/GuiStartScreen.h"

#include "UI/GuiGame/GuiStringBuilder.h"
#include "Utils/LocalizedText.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{

void GuiStartScreen::ShowProgress(int32_t progress)
{
    if (m_Parts.ProgressBar != nullptr)
        m_Parts.ProgressBar->SetValue(static_cast<float>(progress));
    if (m_Parts.ProgressText != nullptr)
        m_Parts.ProgressText->SetText(GuiStringBuilder::Get(PROGRESS_FORMAT, progress, true));
}

void GuiStartScreen::ShowInfo(std::string_view info)
{
    if (m_Parts.ProgressInfo != nullptr)
        m_Parts.ProgressInfo->SetText(info);
}

void GuiStartScreen::ShowInfo(int32_t infoID)
{
    if (m_Parts.ProgressInfo != nullptr)
        m_Parts.ProgressInfo->SetID(infoID);
}

} // namespace Ostrel::Game

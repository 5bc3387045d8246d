/*
 * Offers to promote a town and shows its name, picture, introduction and production bonus. SetData
 * stores the town and fills the widgets; OK promotes it, closes the screen and asks the host to
 * show its port, while the close button just closes. The two button listeners last from OnPreopen
 * to OnClosed.
 */
#include "Features/Promotion/GuiPromoteCityScreen.h"

#include "Features/Promotion/PromotionPart.h"
#include "Port/Town.h"
#include "Shared/StringExtension.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGame.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

void GuiPromoteCityScreen::OnPreopen()
{
    if (m_Parts.OkButton != nullptr && m_OkHandle == 0)
        m_OkHandle = m_Parts.OkButton->AddListener([this] { OnOk(); });
    if (m_Parts.CloseButton != nullptr && m_CloseHandle == 0)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
}

void GuiPromoteCityScreen::OnClosed()
{
    if (m_Parts.OkButton != nullptr && m_OkHandle != 0)
        m_Parts.OkButton->RemoveListener(m_OkHandle);
    if (m_Parts.CloseButton != nullptr && m_CloseHandle != 0)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    m_OkHandle = 0;
    m_CloseHandle = 0;
}

void GuiPromoteCityScreen::SetData(Town& town)
{
    // Stored before the settings are checked, so OK still promotes a town without settings.
    m_Town = &town;
    const PortSettings* settings = town.Settings();
    if (settings == nullptr)
        return;
    if (m_Parts.TownName != nullptr)
        m_Parts.TownName->SetID(settings->Name);
    // An empty path leaves the picture as it was.
    if (m_Parts.TownImage != nullptr && !settings->WelcomeImage.empty())
        m_Parts.TownImage->SetSpritePath(settings->WelcomeImage);
    if (m_Parts.Intro != nullptr)
        m_Parts.Intro->SetText(Shared::StringExtension::FastFormat(
            Shared::TextDatabase::Localize(INTRO_TEXT), Shared::TextDatabase::Localize(settings->Name)));
    // The bonus multiplies the dock's starting rate: a bonus of 2 on a ValuePerSec of 5 is shown
    // as 10 per second.
    if (m_Parts.Bonus != nullptr && town.SimPort() != nullptr && settings->DockInitValues != nullptr)
        m_Parts.Bonus->SetText(GuiGame::FormatProductionPerSec(town.SimPort()->PromoteProductionBonus() *
                                                               settings->DockInitValues->ValuePerSec));
}

void GuiPromoteCityScreen::OnOk()
{
    // The local pointer is needed after m_Town is cleared, both for promoting and for the port's
    // ID once the screen has closed.
    Town* town = m_Town;
    if (town == nullptr)
        return;
    // Once: a second press before the screen is gone finds no town.
    m_Town = nullptr;
    town->Promote();
    Close();
    if (m_Host != nullptr && town->Settings() != nullptr)
        m_Host->ShowPort(town->Settings()->ID);
}

} // namespace Ostrel::Game

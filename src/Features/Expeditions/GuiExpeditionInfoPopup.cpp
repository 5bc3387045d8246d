/*
 * Looks up the widgets of the five tiers by child name when the popup is initialised, then SetData
 * writes the bonus rows from the settings and the expedition's ship count into them. SetData
 * reaches the tier widgets through the pointers that OnInitialize stored, so initialisation has to
 * come first. Marking the reached tier and setting the slider's range both take the rows as sorted
 * by rising ExclusiveShips.
 */
#include "Features/Expeditions/GuiExpeditionInfoPopup.h"

#include "Features/Expeditions/ExpeditionsGui.h"
#include "Shared/LogSink.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IExpeditions.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Slider.h"

#include <string>

namespace Ostrel::Game
{
namespace
{
// A missing parent or child gives nullptr, so an incomplete layout leaves that pointer empty
// instead of failing here.
template <class T>
T* ChildComponent(Engine::GameObject* parent, std::string_view name)
{
    if (parent == nullptr)
        return nullptr;
    Engine::Transform* child = parent->GetTransform().Find(name);
    return child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
}
} // namespace

void GuiExpeditionInfoPopup::OnInitialize()
{
    // The handle doubles as the subscribed flag: 0 means no listener, so initialising twice does
    // not make one press close twice.
    if (m_Parts.CloseButton != nullptr && m_CloseHandle == 0)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
    for (size_t k = 0; k < TIERS; ++k)
    {
        Tier& tier = m_Tiers[k];
        tier.Limit = ChildComponent<Shared::LocalizedText>(m_Parts.TierContainers[k], "NumberShip");
        tier.Rewards = ChildComponent<Shared::LocalizedText>(m_Parts.TierContainers[k], "Number");
        if (m_Parts.SelectionContainer != nullptr)
        {
            // The marks count from 1 while k counts from 0: k = 0 finds "Stage01" and k = 4 finds
            // "Stage05". The fixed "0" in the prefix fits single-digit tiers only.
            Engine::Transform* mark =
                m_Parts.SelectionContainer->GetTransform().Find("Stage0" + std::to_string(k + 1));
            tier.Selection = mark != nullptr ? &mark->GetGameObject() : nullptr;
        }
    }
}

void GuiExpeditionInfoPopup::OnDeinitialize()
{
    if (m_Parts.CloseButton != nullptr && m_CloseHandle != 0)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    m_CloseHandle = 0;
}

void GuiExpeditionInfoPopup::SetData(const I_Expedition& expedition)
{
    const auto& rows = GenericSettingsAccess::Current().Expeditions.ExclusiveShipsBonuses;
    // The code below indexes rows up to TIERS - 1, so a shorter table would be read past its end.
    // On this return the popup keeps what it showed before; rows beyond the fifth are ignored.
    if (rows.size() < TIERS)
    {
        Shared::LogSink::LogError("GuiExpeditionInfoPopup: the exclusive ship bonuses need 5 rows");
        return;
    }
    const int32_t ships = expedition.ExclusiveShips();
    for (size_t i = 0; i < TIERS; ++i)
    {
        ExpeditionsGui::SetText(m_Tiers[i].Limit, GuiStringBuilder::Get(rows[i].ExclusiveShips, true));
        ExpeditionsGui::SetText(m_Tiers[i].Rewards, ExpeditionsGui::Times(rows[i].BonusRewards));
        ExpeditionsGui::SetActive(m_Tiers[i].Selection, false);
    }
    // Goes from the highest tier down and stops at the first whose limit is met. With limits 1, 3,
    // 5, 8, 10 and 6 ships, 10 and 8 fail and 5 is marked. Below the first limit no tier is
    // marked. The test comes before the decrement, so the unsigned index ends at 0 without
    // wrapping inside the body.
    for (size_t i = TIERS; i-- > 0;)
    {
        if (rows[i].ExclusiveShips <= ships)
        {
            ExpeditionsGui::SetActive(m_Tiers[i].Selection, true);
            break;
        }
    }
    if (m_Parts.TownName != nullptr)
        m_Parts.TownName->SetID(expedition.PortSettings().Name);
    if (m_Parts.Slider != nullptr)
    {
        // The range starts one below the first limit, so a town that has just reached the first
        // tier already shows some bar: with limits 1 to 10 it runs from 0 to 10.
        m_Parts.Slider->SetRange(static_cast<float>(rows[0].ExclusiveShips - 1),
                                 static_cast<float>(rows[TIERS - 1].ExclusiveShips));
        m_Parts.Slider->SetValue(static_cast<float>(ships));
    }
    ExpeditionsGui::SetText(m_Parts.SliderText,
                            GuiStringBuilder::Get("{0} / {1}", ships, rows[TIERS - 1].ExclusiveShips, false));
}

} // namespace Ostrel::Game

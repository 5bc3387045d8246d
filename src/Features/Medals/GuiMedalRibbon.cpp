/*
 * Shows one medal as a tappable ribbon and hands that medal back through the callback given to
 * Show. The ribbon keeps the medal's address and no copy, so the medal must outlive the taps.
 */
#include "Features/Medals/GuiMedalRibbon.h"

#include "Features/Medals/MedalsGui.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "User/Components/MedalsHost.h"
#include "engine/Core/Component.h"
#include "engine/Gui/CanvasGroup.h"

namespace Ostrel::Game
{

void GuiMedalRibbon::OnInitialize()
{
    if (m_Parts.Button != nullptr && m_TapHandle == 0)
        m_TapHandle = m_Parts.Button->AddListener([this] { OnTap(); });
}

void GuiMedalRibbon::OnDeinitialize()
{
    if (m_Parts.Button != nullptr && m_TapHandle != 0)
        m_Parts.Button->RemoveListener(m_TapHandle);
    m_TapHandle = 0;
}

void GuiMedalRibbon::OnCloned(const Engine::CloneMap& map)
{
    // The copy constructor leaves the parts pointing at the source's widgets, so each is exchanged
    // here for its counterpart in the clone.
    m_Parts.Button = map.Map(m_Parts.Button);
    m_Parts.CanvasGroup = map.Map(m_Parts.CanvasGroup);
    m_Parts.Image = map.Map(m_Parts.Image);
    m_Parts.Count = map.Map(m_Parts.Count);
    m_Parts.Notify = map.Map(m_Parts.Notify);
    m_TapHandle = 0;
}

void GuiMedalRibbon::Show(const IMedal& medal, Callback callback)
{
    m_Medal = &medal;
    m_Callback = std::move(callback);
    MedalsGui::ShowSprite(m_Parts.Image, medal.Icon());
    const int32_t owned = medal.OwnedCount();
    // A single copy gets no number: 1 gives an empty text, which hides the label, while 2 shows
    // it.
    MedalsGui::ShowText(m_Parts.Count, owned > 1 ? GuiStringBuilder::Get(owned, true) : std::string());
    if (m_Parts.CanvasGroup != nullptr)
        m_Parts.CanvasGroup->SetAlpha(owned <= 0 ? NOT_OWNED_ALPHA : 1.0f);
    if (m_Parts.Notify != nullptr)
        m_Parts.Notify->SetActive(medal.Unclaimed() > 0);
    GetGameObject().SetActive(true);
}

void GuiMedalRibbon::OnTap()
{
    if (m_Medal != nullptr && m_Callback)
        m_Callback(*m_Medal);
}

} // namespace Ostrel::Game

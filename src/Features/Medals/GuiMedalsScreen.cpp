/*
 * Keeps one card per medal in a layout group and refills the cards at each opening. SetModel has
 * to come first, since OnPreopen does nothing unless both pointers are set. Closing removes the
 * claim actions, and the next opening adds them again through Init.
 */
#include "Features/Medals/GuiMedalsScreen.h"

#include "Features/Medals/GuiMedalInfo.h"
#include "Features/Medals/MedalsView.h"
#include "UI/GuiGame/GuiButton.h"
#include "User/Components/UserMedals.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

void GuiMedalsScreen::SetModel(UserMedals* medals, IUserData* data)
{
    m_MedalsModel = medals;
    m_Data = data;
}

void GuiMedalsScreen::OnInitialize()
{
    if (m_Parts.CloseButton != nullptr && m_CloseHandle == 0)
        m_CloseHandle = m_Parts.CloseButton->AddListener([this] { Close(); });
}

void GuiMedalsScreen::OnDeinitialize()
{
    if (m_Parts.CloseButton != nullptr && m_CloseHandle != 0)
        m_Parts.CloseButton->RemoveListener(m_CloseHandle);
    m_CloseHandle = 0;
}

void GuiMedalsScreen::BuildCards()
{
    // Each early return leaves m_Medals empty, so the next opening tries again.
    if (m_Parts.MedalsGroup == nullptr || m_MedalsModel == nullptr)
        return;
    Engine::Transform& group = m_Parts.MedalsGroup->GetTransform();
    if (group.ChildCount() == 0)
        return;
    auto* first = group.GetChild(0)->GetGameObject().GetComponent<GuiMedalInfo>();
    if (first == nullptr)
        return;
    m_Medals.push_back(first);
    // The template already serves medal 0, so 4 medals need the 3 clones made for i = 1 to 3. With
    // no medals the template is still listed, and OnPreopen hides it.
    for (int32_t i = 1; i < m_MedalsModel->Count(); ++i)
    {
        GuiMedalInfo* card = Engine::GameObject::Instantiate(*first, &group);
        card->GetTransform().SetSiblingIndex(i);
        m_Medals.push_back(card);
    }
}

void GuiMedalsScreen::OnPreopen()
{
    if (m_MedalsModel == nullptr || m_Data == nullptr)
        return;
    if (m_Medals.empty())
        BuildCards();
    for (size_t i = 0; i < m_Medals.size(); ++i)
    {
        GuiMedalInfo* card = m_Medals[i];
        // Cards are not rebuilt once they exist: with 5 cards and 3 medals, cards 3 and 4 are
        // hidden and skipped.
        const bool shown = static_cast<int32_t>(i) < m_MedalsModel->Count();
        card->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        card->Init(*m_MedalsModel, *m_Data);
        card->SetData(&(*m_MedalsModel)[static_cast<int32_t>(i)]);
    }
}

void GuiMedalsScreen::OnClosed()
{
    for (GuiMedalInfo* card : m_Medals)
        card->Deinit();
}

void GuiMedalsScreen::ScrollTo(const IMedal& medal)
{
    if (m_Parts.ScrolledContent == nullptr)
        return;
    int32_t index = -1;
    std::vector<float> heights;
    heights.reserve(m_Medals.size());
    for (size_t i = 0; i < m_Medals.size(); ++i)
    {
        // Medals are matched by address, so the cards must have been filled by OnPreopen before
        // this can find one.
        if (m_Medals[i]->Medal() == &medal)
            index = static_cast<int32_t>(i);
        const Engine::RectTransform* rect = m_Medals[i]->RectTransform();
        // A card without a rectangle adds 0 instead of being left out, which keeps heights[i] in
        // step with card i.
        heights.push_back(rect != nullptr ? rect->Size().y : 0.0f);
    }
    if (index < 0)
        return;
    const float spacing = m_Parts.MedalsGroup != nullptr ? m_Parts.MedalsGroup->Spacing : 0.0f;
    const Engine::Vector2 position = m_Parts.ScrolledContent->AnchoredPosition();
    m_Parts.ScrolledContent->SetAnchoredPosition(
        {position.x, MedalsView::ScrollOffset(heights, index, spacing)});
}

} // namespace Ostrel::Game

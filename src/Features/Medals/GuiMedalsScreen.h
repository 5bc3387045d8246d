#pragma once

#include "UI/GuiGame/GuiScreen.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class RectTransform;
class VerticalLayoutGroup;
} // namespace Engine

namespace Ostrel::Game
{

class GuiButton;
class GuiMedalInfo;
class IMedal;
class IUserData;
class UserMedals;

// Every medal as a card, where the rewards are claimed. The cards are made on the first opening
// from the group's first child (the template is card 0). Closed by the back key or its button.
class GuiMedalsScreen final : public GuiScreen
{
public:
    struct Parts
    {
        GuiButton* CloseButton = nullptr;
        Engine::VerticalLayoutGroup* MedalsGroup = nullptr;
        Engine::RectTransform* ScrolledContent = nullptr;
    };

    GuiMedalsScreen() = default;
    explicit GuiMedalsScreen(const Parts& parts) : m_Parts(parts) {}
    const Parts& GetParts() const { return m_Parts; }
    // The medals shown and the player data their claims pay into.
    void SetModel(UserMedals* medals, IUserData* data);

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnPreopen() override;
    void OnClosed() override;

    // Scrolls the list to the medal's card (nothing for a medal without a card).
    void ScrollTo(const IMedal& medal);
    const std::vector<GuiMedalInfo*>& Cards() const { return m_Medals; }

private:
    void BuildCards();

    Parts m_Parts;
    UserMedals* m_MedalsModel = nullptr;
    IUserData* m_Data = nullptr;
    std::vector<GuiMedalInfo*> m_Medals;
    int32_t m_CloseHandle = 0;
};

} // namespace Ostrel::Game

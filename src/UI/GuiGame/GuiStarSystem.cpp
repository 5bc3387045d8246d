/*
 * Init chooses which images form the row and ShowStars paints sprites on that choice, so Init has
 * to run first. With an empty row, as before Init or after a count outside 2 to 5, ShowStars only
 * records the number.
 */
#include "UI/GuiGame/GuiStarSystem.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

void GuiStarSystem::Init(int32_t maxStars)
{
    m_Stars.clear();
    switch (maxStars)
    {
    case 2:
        m_Stars = {Stars4[1], Stars4[2]};
        break;
    case 3:
        m_Stars = {Stars5[1], Stars5[2], Stars5[3]};
        break;
    case 4:
        m_Stars.assign(Stars4.begin(), Stars4.end());
        break;
    case 5:
        m_Stars.assign(Stars5.begin(), Stars5.end());
        break;
    default:
        break;
    }
    for (Engine::Image* image : Stars5)
        if (image != nullptr)
            image->GetGameObject().SetActive(false);
    for (Engine::Image* image : Stars4)
        if (image != nullptr)
            image->GetGameObject().SetActive(false);
    // Has to follow both hiding loops, since the chosen images are among those just switched off.
    for (Engine::Image* image : m_Stars)
        if (image != nullptr)
            image->GetGameObject().SetActive(true);
}

void GuiStarSystem::ShowStars(int32_t activeStars)
{
    ActiveStars = activeStars;
    for (size_t i = 0; i < m_Stars.size(); ++i)
    {
        if (m_Stars[i] != nullptr)
            m_Stars[i]->SetSprite(static_cast<int32_t>(i) < activeStars ? Full : Empty);
    }
}

} // namespace Ostrel::Game

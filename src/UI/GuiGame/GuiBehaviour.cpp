/*
 * Forwards the engine's per-frame calls to the GUI hooks with both frame times and caches the
 * object's RectTransform, where a lookup that found nothing is tried again at the next call.
 */
#include "UI/GuiGame/GuiBehaviour.h"

#include "engine/Core/Time.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

Engine::RectTransform* GuiBehaviour::RectTransform() const
{
    if (m_RectTransform == nullptr)
        m_RectTransform = Engine::RectTransform::Of(GetGameObject());
    return m_RectTransform;
}

void GuiBehaviour::Update()
{
    GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void GuiBehaviour::LateUpdate()
{
    GameLateUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

} // namespace Ostrel::Game

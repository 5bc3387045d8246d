#pragma once

#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

// A later feature's screen in the main GUI: the one already there (a main GUI that survived a
// scene load keeps its screens), else, when a builder is given, one built under the safe area and
// put below the flyovers layer (GuiScreenBuilders::AddFeatureScreen); nullptr without either.
template <class Screen>
Screen* FeatureScreen(GuiGameMain& main, Screen* (*build)(Engine::Transform&))
{
    Engine::Transform* safe = GuiScreenBuilders::SafeArea(main);
    if (safe == nullptr)
        return nullptr;
    if (Screen* screen = main.GetComponentInChildren<Screen>(true))
        return screen;
    if (build == nullptr)
        return nullptr;
    Screen* screen = build(*safe);
    GuiScreenBuilders::AddFeatureScreen(main, screen->GetGameObject());
    return screen;
}

} // namespace Ostrel::Game

/*
 * Assembles the loading manager: a canvas named "Loading GUI", below its safe area the three
 * screen types that GuiGameInit opens, and on its root the manager component, which then receives
 * the canvas's audio, canvas, scaler and fade parts.
 */
#include "UI/GuiGame/Loading/GuiLoadingBuilders.h"

#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{

GuiGameInit* GuiLoadingBuilders::BuildGuiGameInit()
{
    const GuiCanvasParts parts = GuiScreenBuilders::BuildManagerCanvas("Loading GUI");
    Engine::Transform& safe = parts.SafeArea->GetTransform();
    GuiScreenBuilders::BuildStartScreen(safe);
    GuiScreenBuilders::BuildInfoPopup(safe);
    GuiScreenBuilders::BuildYesNoPopup(safe);
    auto* manager = parts.Root->AddComponent<GuiGameInit>();
    manager->SetSceneParts(parts.Audio, parts.Canvas, parts.Scaler, parts.Fade);
    return manager;
}

} // namespace Ostrel::Game

#include "UI/GuiGame/GuiServices.h"

#include "UI/GuiGame/Hud/GuiFrameworkRegistry.h"
#include "engine/Core/Application.h"

namespace Ostrel::Game
{

namespace
{
struct Slots
{
    GuiServices::SceneBlocker blocker;
    GuiServices::FadeQuery fade;
    GuiServices::QuitHandler quit;
    GuiServices::CameraProvider camera;
    GuiServices::RegistryFactory registry;
};

Slots& Installed()
{
    static Slots slots;
    return slots;
}
} // namespace

void GuiServices::BlockSceneInteractions(bool block, InputBlockLayer layer)
{
    if (const SceneBlocker& blocker = Installed().blocker)
        blocker(block, layer);
}

void GuiServices::SetSceneBlocker(SceneBlocker blocker)
{
    Installed().blocker = std::move(blocker);
}

bool GuiServices::TutorialDirectorExists()
{
    return static_cast<bool>(Installed().fade);
}

bool GuiServices::HasActiveStepWithFade()
{
    const FadeQuery& fade = Installed().fade;
    return fade && fade();
}

void GuiServices::SetTutorialFadeQuery(FadeQuery query)
{
    Installed().fade = std::move(query);
}

void GuiServices::Quit()
{
    if (const QuitHandler& quit = Installed().quit)
        quit();
    else
        Engine::Application::Quit();
}

void GuiServices::SetQuitHandler(QuitHandler handler)
{
    Installed().quit = std::move(handler);
}

Engine::Camera* GuiServices::GameCamera()
{
    const CameraProvider& camera = Installed().camera;
    return camera ? camera() : nullptr;
}

void GuiServices::SetGameCameraProvider(CameraProvider provider)
{
    Installed().camera = std::move(provider);
}

std::unique_ptr<IGuiFrameworkRegistry> GuiServices::MakeFrameworkRegistry()
{
    const RegistryFactory& factory = Installed().registry;
    std::unique_ptr<IGuiFrameworkRegistry> registry = factory ? factory() : nullptr;
    if (registry)
        return registry;
    return std::make_unique<GuiFrameworkRegistry>();
}

void GuiServices::SetFrameworkRegistryFactory(RegistryFactory factory)
{
    Installed().registry = std::move(factory);
}

void GuiServices::Reset()
{
    Installed() = Slots();
}

} // namespace Ostrel::Game

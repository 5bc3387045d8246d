/*
 * Runs the loading scene's screens on top of GuiGame and keeps one live manager in s_Instance,
 * claimed in Awake and given up in the destructor. Progress reports go straight to the start
 * screen if it is the top one. The popup calls open and fill their popup at once, then hand back
 * the WhileOnTop routine for the caller to wait on.
 */
#include "UI/GuiGame/Loading/GuiGameInit.h"

#include "UI/GuiGame/GuiInfoPopup.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <utility>

namespace Ostrel::Game
{

GuiGameInit::~GuiGameInit()
{
    // A duplicate that is destroyed must not clear the pointer to the manager that is still live.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void GuiGameInit::Awake()
{
    if (s_Instance != nullptr && s_Instance != this)
    {
        m_Duplicate = true;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    // Detached from its parent first, so that the object kept across scene loads does not hang
    // below one that goes with its scene.
    GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
}

void GuiGameInit::GameStart()
{
    GuiGame::GameStart();
    OpenScreen<GuiStartScreen>(true);
}

void GuiGameInit::SetStartProgress(int32_t progress, int32_t progressTextID, std::string_view /*label*/)
{
    // With a popup on top the cast gives null and the report is dropped, not stored; the bar moves
    // again at the next report after the start screen is back on top.
    if (auto* screen = dynamic_cast<GuiStartScreen*>(Top()))
    {
        screen->ShowProgress(progress);
        screen->ShowInfo(progressTextID);
        ProgressShown.Invoke(progress, progressTextID);
    }
}

// Unlike SetStartProgress this raises no ProgressShown event, so listeners do not see these steps.
void GuiGameInit::SetStartProgress_Debug(int32_t progress, std::string_view info)
{
    if (auto* screen = dynamic_cast<GuiStartScreen*>(Top()))
    {
        screen->ShowProgress(progress);
        screen->ShowInfo(info);
    }
}

// The routine outlives the call that made it, hence the weak references: if the manager or the
// popup is destroyed meanwhile, the wait ends, and action still runs.
Engine::Routine GuiGameInit::WhileOnTop(Engine::WeakRef<GuiGameInit> manager,
                                        Engine::WeakRef<GuiScreen> popup, std::function<void()> action)
{
    // Tested first in the frame of the call: a popup that could not open ends the wait at once.
    while (manager && popup && manager->Top() == popup.Get())
        co_yield nullptr;
    if (action)
        action();
}

Engine::Routine GuiGameInit::ShowInfo(int32_t captionID, int32_t infoID, int32_t buttonTextID,
                                      std::function<void()> action)
{
    GuiInfoPopup* popup = OpenScreen<GuiInfoPopup>(false);
    if (popup != nullptr)
        popup->SetData(captionID, infoID, buttonTextID);
    return WhileOnTop(this, popup, std::move(action));
}

Engine::Routine GuiGameInit::ShowInfo(std::string caption, std::string info,
                                      std::optional<std::string> buttonText, std::function<void()> action)
{
    GuiInfoPopup* popup = OpenScreen<GuiInfoPopup>(false);
    if (popup != nullptr)
        popup->SetData(caption, info,
                       buttonText ? std::optional<std::string_view>(*buttonText) : std::nullopt);
    // The popup is compared by identity, so another screen opened above it ends the wait as well,
    // even though nobody has pressed its button.
    return WhileOnTop(this, popup, std::move(action));
}

Engine::Routine GuiGameInit::ShowInfo(std::string caption, std::string info, std::function<void()> action)
{
    return ShowInfo(std::move(caption), std::move(info), std::nullopt, std::move(action));
}

Engine::Routine GuiGameInit::ShowYesNoPopup(int32_t captionID, int32_t infoID, int32_t yesTextID,
                                            int32_t noTextID, std::function<void(bool)> callback)
{
    // If the popup cannot open, callback is dropped without a call and the routine ends at once,
    // so the end of the routine alone does not mean that an answer was given.
    GuiYesNoPopup* popup = OpenScreen<GuiYesNoPopup>(false);
    if (popup != nullptr)
        popup->SetData(captionID, infoID, std::move(callback), yesTextID, noTextID);
    return WhileOnTop(this, popup, {});
}

Engine::Routine GuiGameInit::ShowYesNoPopup(std::string caption, std::string info, std::string yesText,
                                            std::string noText, std::function<void(bool)> callback)
{
    GuiYesNoPopup* popup = OpenScreen<GuiYesNoPopup>(false);
    if (popup != nullptr)
        popup->SetData(caption, info, std::move(callback), yesText, noText);
    return WhileOnTop(this, popup, {});
}

} // namespace Ostrel::Game

#include "UI/GuiGame/GuiGameMain.h"

#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiGenericPopupYesNo.h"
#include "Utils/GuiToggle.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{

void GuiGameMain::Awake()
{
    GuiGame::Awake();
    if (s_Instance != nullptr && s_Instance != this)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    if (GetTransform().Parent() != nullptr)
        GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(&GetGameObject());
    GuiToggle::SetSoundPlayer(
        [](std::string_view clip, bool variatePitch)
        {
            if (GuiGameMain* main = Instance())
                main->PlayOneShot(Engine::AudioClip::Load(clip), variatePitch);
        });
}

void GuiGameMain::OnDestroy()
{
    if (s_Instance == this)
    {
        s_Instance = nullptr;
        GuiToggle::SetSoundPlayer({});
    }
    GuiGame::OnDestroy();
}

void GuiGameMain::ShowPopup(std::string_view caption, std::string_view text, bool hidePrevious)
{
    if (auto* popup = OpenScreen<GuiGenericPopup>(hidePrevious))
        popup->SetData(caption, text, false);
}

void GuiGameMain::ShowPopupYesNo(std::string_view caption, std::string_view text,
                                 std::function<void(bool)> onConfirmation)
{
    if (auto* popup = OpenScreen<GuiGenericPopupYesNo>(true))
        popup->SetData(caption, text, std::move(onConfirmation));
}

void GuiGameMain::TriggerCurrencyChangeSound(E_Currency currencyType)
{
    if (m_CurrencySound)
        m_CurrencySound(currencyType);
}

} // namespace Ostrel::Game

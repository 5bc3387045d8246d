/*
 * Runs the modal screen stack: GameInit collects the GuiScreen children into a registry, Push puts
 * a registered one on the stack, and CloseScreen takes it off and wakes the one then on top. Both
 * lists hold weak references, so an entry reads as null once its screen is destroyed. Screens are
 * looked up by exact dynamic class, and the same class names form the path sent to analytics. The
 * scene's input stays blocked from the first opening until the last close. Nothing can be opened
 * before GameInit, as the registry is empty until then.
 */
#include "UI/GuiGame/GuiGame.h"

#include "Plugins/Analytics/Analytics.h"
#include "Plugins/RemoteConfig/RemoteConfig.h"
#include "UI/GuiGame/GuiExitGamePopup.h"
#include "UI/GuiGame/GuiSafeArea.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Hud/GuiFrameworkRegistry.h"
#include "UI/GuiGame/ScreenHostDefaults.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasScaler.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <string_view>

namespace Ostrel::Game
{

GuiGame::~GuiGame() = default;

void GuiGame::SetHost(std::shared_ptr<IScreenHost> host)
{
    m_Host = std::move(host);
}

IScreenHost& GuiGame::Host()
{
    if (m_Host)
        return *m_Host;
    if (!m_OwnHost)
        m_OwnHost = std::make_shared<ScreenHostDefaults>();
    return *m_OwnHost;
}

IScreenHost& GuiGame::HostOf(const Engine::Component& part)
{
    if (GuiGame* gui = part.GetComponentInParent<GuiGame>())
        return gui->Host();
    static ScreenHostDefaults outside;
    return outside;
}

void GuiGame::SetSceneParts(Engine::AudioSource* audio, Engine::Canvas* canvas, Engine::CanvasScaler* scaler,
                            Engine::GameObject* screenFade)
{
    m_Audio = audio;
    m_Canvas = canvas;
    m_CanvasScaler = scaler;
    m_ScreenFade = screenFade;
}

const std::string& GuiGame::FullTypeName(std::type_index type)
{
    // Names are built once per class. Map nodes do not move when others are added, so the returned
    // reference stays valid.
    static std::map<std::type_index, std::string> names;
    auto found = names.find(type);
    if (found != names.end())
        return found->second;
    int status = 0;
    // The demangled text comes from malloc and cpp is only a view into it, so free has to wait
    // until the loop has copied it. If demangling fails the raw type name is used, and free
    // accepts the null pointer.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string_view cpp = status == 0 && demangled != nullptr ? demangled : type.name();
    // "Ostrel::Game::GuiInfoPopup" is written "Ostrel.Game.GuiInfoPopup".
    std::string name;
    name.reserve(cpp.size());
    for (size_t i = 0; i < cpp.size(); ++i)
    {
        if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':')
        {
            name.push_back('.');
            ++i;
        }
        else
            name.push_back(cpp[i]);
    }
    std::free(demangled);
    return names.emplace(type, std::move(name)).first->second;
}

GuiScreen* GuiGame::FindScreen(std::type_index type) const
{
    for (const auto& entry : m_AvailableScreens)
    {
        GuiScreen* screen = entry.Get();
        if (screen != nullptr && std::type_index(typeid(*screen)) == type)
            return screen;
    }
    return nullptr;
}

GuiScreen* GuiGame::FindActiveScreen(std::type_index type) const
{
    for (const auto& entry : m_Screens)
    {
        GuiScreen* screen = entry.Get();
        if (screen != nullptr && std::type_index(typeid(*screen)) == type)
            return screen;
    }
    return nullptr;
}

GuiScreen* GuiGame::Top() const
{
    return m_Screens.empty() ? nullptr : m_Screens.back().Get();
}

std::vector<GuiScreen*> GuiGame::Stack() const
{
    std::vector<GuiScreen*> stack;
    stack.reserve(m_Screens.size());
    for (const auto& entry : m_Screens)
        stack.push_back(entry.Get());
    return stack;
}

bool GuiGame::InStack(const GuiScreen* screen) const
{
    // screen must not be null: the entry of a destroyed screen reads as null too and would match.
    return std::any_of(m_Screens.begin(), m_Screens.end(),
                       [screen](const Engine::WeakRef<GuiScreen>& entry) { return entry.Get() == screen; });
}

namespace
{
// The screen opened last is drawn (and tapped) over the one below it, also when it was built
// before it (a feature's screens come after the framework's popups among the safe area's children).
void DrawOver(GuiScreen& screen, const GuiScreen& below)
{
    Engine::Transform& moved = screen.GetTransform();
    const Engine::Transform& under = below.GetTransform();
    // Screens under different parents are left alone, as sibling order only ranks children of one
    // parent. A screen at index 2 opened over one at index 5 is given index 5; one already at 7
    // stays there.
    if (moved.Parent() == under.Parent() && moved.GetSiblingIndex() < under.GetSiblingIndex())
        moved.SetSiblingIndex(under.GetSiblingIndex());
}
} // namespace

GuiScreen* GuiGame::Push(GuiScreen& screen, std::type_index type, bool hidePrevious)
{
    if (InStack(&screen))
        return nullptr;
    // The fade comes with the first screen that dims what is behind it.
    const bool fadeShown = Top() != nullptr && (m_ScreenFade == nullptr || m_ScreenFade->ActiveSelf());
    if (GuiScreen* top = Top())
    {
        DrawOver(screen, *top);
        top->SetAsInteractable(false);
        if (hidePrevious)
            top->GetGameObject().SetActive(false);
    }
    else
        OnFirstScreenActivated();
    // fadeShown was read before the stack changed. With a fade object present, a first screen that
    // does not dim leaves the fade off and a second one that does turns it on here; later screens
    // find it on, so the type that brought it up stays in effect.
    if (screen.DimsBackground() && !fadeShown)
        BackgroundFadeEnable(true, type);
    screen.SetAsInteractable(true);
    screen.OnPreopen();
    // The screen joins the stack before OnActivated, so that hook already sees it as the top, and
    // before the analytics call, whose path has to include it.
    m_Screens.emplace_back(&screen);
    screen.GetGameObject().SetActive(true);
    screen.OnActivated();
    Host().BlockSceneInteractions(true, InputBlockLayer::GameUI);
    Analytics::ScreenOpened(TopScreenStackName());
    return &screen;
}

bool GuiGame::CloseScreen(std::type_index type)
{
    GuiScreen* screen = FindScreen(type);
    if (screen == nullptr || !InStack(screen))
        return false;
    // Sent while the screen is still on the stack, so that the path names it.
    Analytics::ScreenClosed(TopScreenStackName());
    screen->SetAsInteractable(false);
    screen->OnClosed();
    // The position is looked up after OnClosed, because a hook that opens or closes screens would
    // invalidate an earlier iterator.
    const auto at =
        std::find_if(m_Screens.begin(), m_Screens.end(),
                     [screen](const Engine::WeakRef<GuiScreen>& entry) { return entry.Get() == screen; });
    if (at != m_Screens.end())
        m_Screens.erase(at);
    screen->GetGameObject().SetActive(false);
    if (!m_Screens.empty())
    {
        // Push may have hidden this screen, so it is made active before its hook runs. When the
        // closed screen was lower in the stack, the unchanged top gets OnActivated once more.
        if (GuiScreen* top = Top())
        {
            top->GetGameObject().SetActive(true);
            top->OnActivated();
            top->SetAsInteractable(true);
        }
    }
    else
    {
        Host().BlockSceneInteractions(false, InputBlockLayer::GameUI);
        BackgroundFadeEnable(false, type);
        OnAllScreensClosed();
    }
    return true;
}

bool GuiGame::CloseTop()
{
    GuiScreen* top = Top();
    return top != nullptr && CloseScreen(std::type_index(typeid(*top)));
}

void GuiGame::CloseAll()
{
    // A failed close has to end the loop, or it would repeat for ever. Each close goes through
    // CloseScreen, so a lower screen is activated, hook included, before its own turn comes.
    while (Top() != nullptr && CloseTop())
    {
    }
}

std::string GuiGame::TopScreenStackName() const
{
    if (m_Screens.empty())
        return "/";
    std::string path;
    for (const auto& entry : m_Screens)
    {
        // The slash is added even for a destroyed screen: with the middle one of three gone, the
        // path reads "/A//C".
        path += '/';
        if (const GuiScreen* screen = entry.Get())
            path += FullTypeName(std::type_index(typeid(*screen)));
    }
    return path;
}

void GuiGame::Start()
{
    // After game-init a screen may be open, and hiding it here would leave it on the stack but
    // unseen.
    if (m_Initialized)
        return;
    for (GuiScreen* screen : GetComponentsInChildren<GuiScreen>(false))
    {
        m_HiddenBeforeInit.emplace_back(screen);
        screen->GetGameObject().SetActive(false);
    }
}

void GuiGame::GameInit()
{
    m_Initialized = true;
    for (const auto& hidden : m_HiddenBeforeInit)
    {
        if (GuiScreen* screen = hidden.Get())
            screen->GetGameObject().SetActive(true);
    }
    m_HiddenBeforeInit.clear();
    if (m_Audio != nullptr)
        m_OriginalPitch = m_Audio->Pitch();

    m_AvailableScreens.clear();
    // All screens are registered before the first OnInitialize below, so that hook can already
    // look up any other screen.
    for (GuiScreen* screen : GetComponentsInChildren<GuiScreen>(true))
    {
        m_AvailableScreens.emplace_back(screen);
        if (screen->GetGuiGame() == nullptr)
            screen->SetGuiGame(this);
    }
    for (const auto& entry : m_AvailableScreens)
    {
        if (GuiScreen* screen = entry.Get())
        {
            screen->OnInitialize();
            screen->GetGameObject().SetActive(false);
        }
    }
    BackgroundFadeEnable(false, std::nullopt);

    const Engine::Vector2 reference =
        m_CanvasScaler != nullptr ? m_CanvasScaler->ReferenceResolution : Engine::Vector2{540.0f, 960.0f};
    // At least 1 pixel per axis avoids a division by zero. A 540 x 960 reference on a 1080 x 1920
    // screen gives a scale of 0.5 on both axes.
    const float width = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    m_ScreenScale = {reference.x / width, reference.y / height};

    // Replaces the plain registry made with the object, which gives the forwarding methods
    // something to call before game-init.
    m_GameFrameworkManager = std::make_unique<GuiFrameworkRegistry>();
    m_GameFrameworkManager->RegisterUnder(GetGameObject());
    m_GameFrameworkManager->GameInit();

    m_SafeAreas.clear();
    for (GuiSafeArea* area : GetComponentsInChildren<GuiSafeArea>(true))
        m_SafeAreas.emplace_back(area);
}

void GuiGame::GameStart()
{
    m_GameFrameworkManager->GameStart();
}

void GuiGame::OnActivate()
{
    m_GameFrameworkManager->OnActivate();
}

void GuiGame::OnDeactivate()
{
    m_GameFrameworkManager->OnDeactivate();
}

void GuiGame::GameUpdate(float deltaTime, float unscaledDeltaTime)
{
    if (GuiScreen* top = Top())
        top->OnUpdate(unscaledDeltaTime);
    HandleBackButton();
    m_GameFrameworkManager->GameUpdate(deltaTime, unscaledDeltaTime);
    const int32_t orientation = static_cast<int32_t>(Engine::Screen::Orientation());
    if (orientation != m_LastScreenOrientation)
    {
        for (const auto& entry : m_SafeAreas)
        {
            if (GuiSafeArea* area = entry.Get())
                area->UpdateSafeArea();
        }
        m_LastScreenOrientation = orientation;
    }
}

void GuiGame::GameDone()
{
    for (auto it = m_AvailableScreens.rbegin(); it != m_AvailableScreens.rend(); ++it)
    {
        if (GuiScreen* screen = it->Get())
            screen->OnDeinitialize();
    }
    m_GameFrameworkManager->GameDeinit();
}

void GuiGame::HandleBackButton()
{
    if (!Engine::Application::BackKeyDown())
        return;
    // The key is dropped while a tutorial step with a fade is active, and also when no tutorial
    // director exists.
    if (!GuiServices::TutorialDirectorExists() || GuiServices::HasActiveStepWithFade())
        return;
    GuiScreen* top = Top();
    if (top != nullptr && top->IsClosedByBackButton())
    {
        top->Close();
        return;
    }
    // Reached with an empty stack, and also when the top screen does not close on the back key;
    // the popup then opens over it.
    if (RemoteConfig::IsQuitEnabled())
        OpenScreen<GuiExitGamePopup>(true);
}

void GuiGame::BackgroundFadeEnable(bool enable, std::optional<std::type_index> /*screen*/)
{
    if (m_ScreenFade != nullptr)
        m_ScreenFade->SetActive(enable);
}

void GuiGame::PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip, bool variatePitch)
{
    if (m_Audio == nullptr || clip == nullptr)
        return;
    // Starts from the pitch stored at game-init, not the source's current one, so the random
    // lowering does not add up. With 1.0 stored and a draw of 0.5 a click plays at 0.95, and the
    // next sound without variation is back at 1.0.
    float pitch = m_OriginalPitch;
    if (variatePitch)
        pitch -= static_cast<float>(Engine::Random::NextDouble()) * 0.1f;
    m_Audio->SetPitch(pitch);
    m_Audio->PlayOneShot(clip);
}

std::string GuiGame::FormatProductionPerSec(const LargeNumber& number, bool /*shortVersion*/)
{
    return GuiStringBuilder::Get("{0}/s", number, true, false);
}

} // namespace Ostrel::Game

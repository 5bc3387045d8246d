/*
 * Registers and builds two developer test scenes and runs the component in each. In the first, a
 * coroutine steps the loading screen through its rounds and then loads the main scene, while the
 * frame update passes the load's progress to the screen. In the second, a panel built in code
 * starts one account operation per button, and a static flag lets only one of them run at a time.
 * The operations do not push their results to the panel: its update reads the services' state
 * afresh each frame.
 */
#include "Game/Loading/PlayGroundScenes.h"

#include "Game/Loading/AsyncSceneLoad.h"
#include "Game/Loading/InitGame.h"
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/AccountManager/GooglePlayGames.h"
#include "Shared/Json/Document.h"
#include "Shared/Log.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "UI/GuiGame/Loading/GuiLoadingBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/CloudServices.h"
#include "Utils/LocalizedText.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Input/EventSystem.h"
#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/GamesClient.h"
#include "engine/Platform/Social.h"
#include "engine/Render/Camera.h"

#include <cmath>
#include <utility>

namespace Ostrel::Game
{
namespace
{
using Quillon::Plugins::AccountManager3;
using Quillon::Plugins::CloudServices;
using Quillon::Plugins::GooglePlayGames;

// Used both by the canvas scaler and for the font size, so the two stay in step: 0.02 * 960 gives
// a font of 19.2 units.
constexpr float REFERENCE_HEIGHT = 960.0f;

// Starts the services, then polls until they stop initializing or the timeout ends the wait. The
// routine does not tell which of the two happened, so callers go on either way.
Engine::Routine WaitForCloudServices(float timeout, float step)
{
    CloudServices::Initialize();
    Engine::Routine wait =
        Shared::WaitFor::While([] { return CloudServices::IsInitializing(); }, timeout, step);
    co_yield std::move(wait);
}

// Ends as soon as it runs. The co_return is what makes this a coroutine, so callers get a real
// routine to yield on where there is nothing to do.
Engine::Routine Nothing()
{
    co_return;
}

const char* YesNo(bool value)
{
    return value ? "yes" : "no";
}

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

void MakeCameraAndEvents()
{
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera->SetBackgroundColor(GuiStyle::Hex(0x1f6f8b));
    camera->SetMainCamera(true);
    Engine::GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
}
} // namespace

// ---- the loading test ------------------------------------------------------------------------

void PlayGround_InitGame::Start()
{
    StartCoroutine(Run());
}

void PlayGround_InitGame::Update()
{
    // Null until Run has found the loading screen, and again after Leave has let go of it, so
    // frames outside that span do nothing.
    GuiGameInit* gui = Gui.Get();
    if (gui == nullptr)
        return;
    // The loader exists only while Leave is loading the main scene; before that, Run sets the
    // progress itself. The fraction is rounded to whole percent, so 0.426 shows as 43.
    if (MainSceneLoader && !MainSceneLoader->IsDone())
        gui->SetStartProgress_Debug(static_cast<int32_t>(std::lround(MainSceneLoader->Progress() * 100.0f)),
                                    "Loading main scene");
    gui->GameUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

Engine::Routine PlayGround_InitGame::Run()
{
    // Kept for Leave, which unloads this scene once the main scene is in.
    m_Scene = GetGameObject().GetScene();
    Gui = GuiGameInit::Instance();
    if (GuiGameInit* gui = Gui.Get())
    {
        gui->GameInit();
        gui->GameStart();
        // Shown before the wait below, so the screen already reads 10, "Step 1" while the cloud
        // services start.
        gui->SetStartProgress_Debug(FIRST_STEPS[0].Progress, FIRST_STEPS[0].Info);
    }
    Engine::Routine cloud = WaitForCloudServices(CLOUD_SERVICES_TIMEOUT, POLL_STEP);
    co_yield std::move(cloud);

    // With 2 rounds the body runs for counts 0 and 1 and then stops; with 0 or less it never ends
    // and Leave is not reached. The steps of one round take 5 * 0.2 = 1 second, plus the time the
    // question stays open.
    while (Rounds <= 0 || m_RoundsDone < Rounds)
    {
        for (const Step& step : FIRST_STEPS)
        {
            // The weak reference is read again after each wait, because the screen may have been
            // destroyed while the coroutine was suspended.
            if (GuiGameInit* gui = Gui.Get())
                gui->SetStartProgress_Debug(step.Progress, step.Info);
            co_yield Shared::WaitFor::Seconds(STEP_SECONDS);
        }
        // Stands in when there is no screen to ask on, so the yield below has a valid routine in
        // both cases. The answer is ignored: "Yes" and "Later" both lead on to the last steps.
        Engine::Routine question = Nothing();
        if (GuiGameInit* gui = Gui.Get())
            question = gui->ShowYesNoPopup(
                "New Version", "There is a new version on the Store. Do You want to update the game now?",
                "Yes", "Later", [](bool) {});
        co_yield std::move(question);
        for (const Step& step : LAST_STEPS)
        {
            if (GuiGameInit* gui = Gui.Get())
                gui->SetStartProgress_Debug(step.Progress, step.Info);
            co_yield Shared::WaitFor::Seconds(STEP_SECONDS);
        }
        ++m_RoundsDone;
    }
    Engine::Routine leave = Leave();
    co_yield std::move(leave);
}

Engine::Routine PlayGround_InitGame::Leave()
{
    co_yield Shared::WaitFor::Seconds(LEAVE_WAIT);
    // Additive, so this scene and the coroutine running in it stay while the main scene comes in.
    // From here until the reset below, Update shows the load's progress.
    MainSceneLoader = AsyncSceneLoad::Start(InitGame::MAIN_SCENE, Engine::LoadSceneMode::Additive);
    // A reference of its own keeps the loader alive across the yields, even if the public member
    // is changed meanwhile.
    const std::shared_ptr<AsyncSceneLoad> loader = MainSceneLoader;
    // Looked at once a frame (a wait object made inside the yield would be a temporary of the
    // coroutine's frame, which the compiler does not reliably destroy once).
    while (!loader->IsDone())
        co_yield nullptr;
    // The screen hears that the game is ready before its object is destroyed further down.
    if (GuiGameInit* gui = Gui.Get())
        gui->GameDone();
    if (m_Scene != nullptr && m_Scene->IsLoaded())
        Engine::SceneManager::UnloadScene(m_Scene);
    MainSceneLoader.reset();
    if (GuiGameInit* gui = Gui.Get())
        Engine::Object::Destroy(&gui->GetGameObject());
    Gui = nullptr;
}

// ---- the sign-in panel -----------------------------------------------------------------------

void PlayGround_SignIn::Awake()
{
    // The component's own object becomes the root canvas; the raycaster is what lets the buttons
    // under it receive taps.
    Engine::GameObject& object = GetGameObject();
    object.AddComponent<Engine::Canvas>();
    object.AddComponent<Engine::CanvasScaler>(Engine::Vector2{540.0f, REFERENCE_HEIGHT}, 0.0f);
    object.AddComponent<Engine::GraphicRaycaster>();
    // The screen's height in reference units is the reference height in portrait.
    const float fontSize = FontSizeMult * REFERENCE_HEIGHT;
    // At the default font size a line is 19.2 * 1.3 = 24.96 units and the status area 324.48.
    // StatusLines gives at most 11 lines, so 13 line heights leave two spare; widen this when
    // adding lines there.
    const float lineHeight = fontSize * 1.3f;
    const float statusHeight = lineHeight * 13.0f;
    Engine::RectTransform* panel = GuiWidgets::AddRect("Panel", GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*panel, "", GuiStyle::Hex(0x24324a, 0.85f));
    Engine::RectTransform* status =
        GuiWidgets::AddRect("Status", panel->GetTransform(), GuiLayout::TopBand(8.0f, statusHeight, 12.0f));
    m_Status = GuiWidgets::AddText(*status, 0, mStatusText, fontSize, GuiStyle::Cream,
                                   Engine::TextAnchor::UpperLeft, false);

    // Matched to BUTTONS by index alone, so both lists must keep the same order and length. Each
    // entry is a function rather than a routine because a routine runs once, while a button can be
    // pressed again and needs a new one each time.
    const std::array<std::function<Engine::Routine()>, 13> operations{
        [] { return WaitForCloudServices(InitGame::CLOUD_SERVICES_TIMEOUT, InitGame::POLL_STEP); },
        [] { return AccountManager3::Initialize(AccountManager3::OPERATION_TIMEOUT); },
        [] { return Nothing(); },
        [] { return AccountManager3::SignIn_Anonymous(); },
        [] { return AccountManager3::SignIn_GooglePlayGames(); },
        [] { return AccountManager3::Link_GooglePlayGames(); },
        [] { return AccountManager3::Unlink_GooglePlayGames(); },
        [] { return AccountManager3::SignOut(); },
        [] { return GooglePlayGames::Initialize(); },
        [] { return GooglePlayGames::SignIn(true); },
        [] { return GooglePlayGames::SignIn(false); },
        [] { return GooglePlayGames::RefreshServerAuthCode(); },
        [] { return GooglePlayGames::SignOut(); },
    };
    // With the default font the buttons are 38.4 high and start at 340.48, one every 42.4 units.
    // The thirteenth ends at 887.68, inside the 960 of the reference height; a larger FontSizeMult
    // uses up that room quickly.
    const float buttonHeight = fontSize * 2.0f;
    float y = 8.0f + statusHeight + 8.0f;
    for (size_t i = 0; i < BUTTONS.size(); ++i)
    {
        GuiWidgets::Button button =
            GuiWidgets::AddButton(BUTTONS[i], panel->GetTransform(),
                                  GuiLayout::TopBand(y, buttonHeight, 40.0f), "Art/Gui/Button", 0);
        GuiWidgets::AddText(
            *GuiWidgets::AddRect("Caption", button.rect->GetTransform(), GuiLayout::Fill(8.0f)), 0,
            BUTTONS[i], fontSize, GuiStyle::Ink);
        // The table is local to Awake, so the listener and the m_Buttons entry each keep their own
        // copy of the function.
        std::function<Engine::Routine()> operation = operations[i];
        button.button->AddListener([this, operation] { Run(operation); });
        m_Buttons.push_back({BUTTONS[i], button.button, operation});
        y += buttonHeight + 4.0f;
    }
    BuildExtras(panel->GetTransform(), fontSize);
}

// Called last from Awake, so these objects come after the buttons among the panel's children. It
// also sets the picture and caption pointers that ShowProfileImage checks for null.
void PlayGround_SignIn::BuildExtras(Engine::Transform& panel, float fontSize)
{
    // Over the panel and hidden: the social user's picture and the log view.
    Engine::RectTransform* extras = GuiWidgets::AddRect("Extras", panel, GuiLayout::Fill());
    m_Extras = &extras->GetGameObject();
    GuiWidgets::AddImage(*extras, "", GuiStyle::Hex(0x24324a));
    const float pictureSize = fontSize * 6.0f;
    Engine::RectTransform* picture =
        GuiWidgets::AddRect("Profile Image", extras->GetTransform(),
                            GuiLayout::At({0.5f, 1.0f}, {0.0f, -pictureSize}, {pictureSize, pictureSize}));
    m_ProfileImage = GuiWidgets::AddImage(*picture, "");
    m_ProfileCaption =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Caption", picture->GetTransform(), GuiLayout::Fill()), 0,
                            NO_IMAGE, fontSize, GuiStyle::Cream);

    // With the default font a log line is 28.8 units and the band 163.2. Taking off the button's
    // 54.4 and the 8 margin leaves the viewport 100.8, which is 3.5 lines.
    const float lineHeight = fontSize * 1.5f;
    const float buttonHeight = fontSize * 2.0f;
    Engine::RectTransform* log = GuiWidgets::AddRect(
        "Log", extras->GetTransform(),
        GuiLayout::TopBand(pictureSize * 1.5f + 16.0f, lineHeight * 3.5f + buttonHeight + 24.0f, 40.0f));
    GuiWidgets::AddImage(*log, "", GuiStyle::Hex(0x101820));
    Engine::RectTransform* viewport = GuiWidgets::AddRect(
        "Viewport", log->GetTransform(), GuiLayout::Fill(8.0f, buttonHeight + 16.0f, 8.0f, 8.0f));
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    m_LogView = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    m_LogView->SetHorizontal(false);
    const float contentHeight = lineHeight * static_cast<float>(LOG_LINES.size());
    // Anchored across the viewport's top edge with its pivot there too, so the height (3 * 28.8 =
    // 86.4) extends downwards and the first line sits at the top.
    Engine::RectTransform* content =
        GuiWidgets::AddRect("Content", viewport->GetTransform(),
                            {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, contentHeight}});
    m_LogView->SetContent(content);
    for (size_t i = 0; i < LOG_LINES.size(); ++i)
        GuiWidgets::AddText(
            *GuiWidgets::AddRect(LOG_LINES[i], content->GetTransform(),
                                 GuiLayout::TopBand(lineHeight * static_cast<float>(i), lineHeight)),
            0, LOG_LINES[i], fontSize, GuiStyle::Cream, Engine::TextAnchor::MiddleLeft, false);
    m_LogView->OnValueChanged.Subscribe([this](Engine::Vector2 position) { m_ScrolPos = position.y; });
    GuiWidgets::Button nothing =
        GuiWidgets::AddButton(NOTHING_BUTTON, log->GetTransform(),
                              GuiLayout::BottomBand(8.0f, buttonHeight, 60.0f), "Art/Gui/Button", 0);
    GuiWidgets::AddText(*GuiWidgets::AddRect("Caption", nothing.rect->GetTransform(), GuiLayout::Fill(8.0f)),
                        0, NOTHING_BUTTON, fontSize, GuiStyle::Ink);
    // Hidden only now that everything under it is built and wired; Extras() gives the object to
    // whoever wants to show it.
    m_Extras->SetActive(false);
}

void PlayGround_SignIn::Update()
{
    // The flag is static, so an operation started from another panel disables these buttons as
    // well.
    for (const PanelButton& button : m_Buttons)
        button.Button->SetInteractable(!m_OperationInProgress);
    ShowProfileImage();
    if (m_Status == nullptr)
        return;
    std::string text;
    for (const std::string& line : StatusLines())
        text += line + "\n";
    m_Status->SetText(text);
}

// Labels count towards the limit: "GPG mail: " takes 10 of the 25, which leaves 15 for the
// address. Shorter lines come back unchanged.
std::string PlayGround_SignIn::Cut(std::string line)
{
    if (line.size() > LINE_LENGTH)
        line.resize(LINE_LENGTH);
    return line;
}

std::vector<std::string> PlayGround_SignIn::StatusLines() const
{
    std::vector<std::string> lines{mStatusText};
    const std::shared_ptr<Engine::IGamesClient> client = Engine::GamesClient::Instance();
    if (client && client->IsAuthenticated())
    {
        lines.push_back("GPG id: " + client->UserId());
        lines.push_back("GPG mail: " + client->Email());
        lines.push_back("GPG name: " + client->UserName());
    }
    else
        lines.emplace_back("GPG: not authenticated");
    // For the token and the server code only their presence is shown, never the value. Without a
    // client the answer is "no".
    lines.push_back(std::string("IdToken: ") + YesNo(client && !client->IdToken().empty()));
    lines.push_back(std::string("AuthCode: ") + YesNo(!GooglePlayGames::GetServerAuthCode().empty()));
    lines.push_back(std::string("Initialized: ") + TrueFalse(AccountManager3::IsInitialized()));
    lines.push_back(std::string("Anonymous: ") + TrueFalse(AccountManager3::IsUserAnonymous()));
    lines.push_back("UserID: " + AccountManager3::UserID());
    lines.push_back("ProviderID: " + AccountManager3::ProviderID());
    lines.push_back("Internal: " + AccountManager3::InternalUserId().value_or("none"));
    // The status text is cut like the rest, so "Welcome " leaves 17 characters for the user's
    // name.
    for (std::string& line : lines)
        line = Cut(std::move(line));
    return lines;
}

// True means that the operation was started, not that it has finished or succeeded. The caption
// must match exactly.
bool PlayGround_SignIn::Press(std::string_view caption)
{
    for (const PanelButton& button : m_Buttons)
    {
        if (button.Caption != caption)
            continue;
        // Run would drop the request silently, so the check is made here too; otherwise a refused
        // press would be reported as true.
        if (m_OperationInProgress)
            return false;
        Run(button.Operation);
        return true;
    }
    return false;
}

void PlayGround_SignIn::Run(std::function<Engine::Routine()> operation)
{
    // A second tap can arrive before the next Update has disabled the buttons, so the flag is
    // checked here as well.
    if (m_OperationInProgress)
        return;
    StartCoroutine(Wrapped(std::move(operation)));
}

// The function is taken by value so that it lives in the coroutine's frame, along with anything it
// captured, until the nested routine has ended. The flag covers that whole time.
Engine::Routine PlayGround_SignIn::Wrapped(std::function<Engine::Routine()> operation)
{
    m_OperationInProgress = true;
    Engine::Routine routine = operation();
    co_yield std::move(routine);
    m_OperationInProgress = false;
}

void PlayGround_SignIn::SocialSignIn()
{
    if (mWaitingForAuth)
        return;
    // Flag and text are set before the call, so that an answer given from inside Authenticate is
    // not overwritten afterwards. This path does not touch m_OperationInProgress, so the panel's
    // buttons stay usable.
    mWaitingForAuth = true;
    mStatusText = AUTHENTICATING;
    // The answer may come after the panel is gone; the weak reference then yields null and the
    // answer is dropped.
    const Engine::WeakRef<PlayGround_SignIn> self(this);
    Engine::Social::Instance()->Authenticate(
        [self](bool success)
        {
            PlayGround_SignIn* panel = self.Get();
            if (panel == nullptr)
                return;
            panel->mWaitingForAuth = false;
            panel->mStatusText =
                success ? WELCOME + Engine::Social::Instance()->UserName() : AUTHENTICATION_FAILED;
        });
}

void PlayGround_SignIn::SocialSignOut()
{
    mStatusText = SIGNING_OUT;
    StartCoroutine(SignOutNextFrame());
}

Engine::Routine PlayGround_SignIn::SignOutNextFrame()
{
    // Waiting a frame gives Update the chance to draw "Signing out." before the text becomes
    // "Ready".
    co_yield nullptr;
    Engine::Social::Instance()->SignOut();
    mStatusText = READY;
}

Engine::SpritePtr PlayGround_SignIn::ProfileImage() const
{
    const std::shared_ptr<Engine::ISocialPlatform> social = Engine::Social::Instance();
    return social->IsAuthenticated() ? social->ProfileImage() : nullptr;
}

std::string PlayGround_SignIn::ProfileImageCaption() const
{
    return ProfileImage() ? std::string() : std::string(NO_IMAGE);
}

void PlayGround_SignIn::ShowProfileImage()
{
    if (m_ProfileImage == nullptr || m_ProfileCaption == nullptr)
        return;
    // Fetched once, so caption and picture always agree within a frame. The null test has to come
    // before the move, which empties the local pointer.
    Engine::SpritePtr image = ProfileImage();
    m_ProfileCaption->SetText(image ? "" : NO_IMAGE);
    m_ProfileImage->SetEnabled(image != nullptr);
    m_ProfileImage->SetSprite(std::move(image));
}

Engine::Routine PlayGround_SignIn::FirstSpareTest()
{
    co_return;
}

Engine::Routine PlayGround_SignIn::SecondSpareTest()
{
    co_return;
}

Engine::Routine PlayGround_SignIn::ReadDatabaseInfo()
{
    const std::shared_ptr<Engine::DatabaseReadTask> read =
        Engine::CloudDatabaseService::Instance()->GetValueAsync(".info");
    // The lambda shares ownership of the read, so the task outlives the wait. If the timeout ends
    // the wait first, the read is not yet successful and takes the error branch below; Result is
    // reached only after success.
    Engine::Routine wait = Shared::WaitFor::While([read] { return !read->IsCompleted(); },
                                                  InitGame::CLOUD_SERVICES_TIMEOUT, InitGame::POLL_STEP);
    co_yield std::move(wait);
    if (!read->IsCompletedSuccessfully())
    {
        Shared::Log::ErrorAlways("Can't retrive data from cloud for user");
        co_return;
    }
    const Engine::DataSnapshot& snapshot = read->Result();
    Shared::Log::InfoAlways(Shared::Json::Document::ToJson(snapshot.Value()));
}

// ---- the scenes ------------------------------------------------------------------------------

void PlayGroundScenes::Register()
{
    // Each name is checked separately, so calling this again changes nothing.
    if (!Engine::SceneManager::IsSceneRegistered(INIT_GAME_SCENE))
        Engine::SceneManager::RegisterScene(INIT_GAME_SCENE, &BuildInitGame);
    if (!Engine::SceneManager::IsSceneRegistered(SIGN_IN_SCENE))
        Engine::SceneManager::RegisterScene(SIGN_IN_SCENE, &BuildSignIn);
}

void PlayGroundScenes::BuildInitGame(Engine::Scene&)
{
    MakeCameraAndEvents();
    // Built before the test component, whose coroutine looks the screen up through
    // GuiGameInit::Instance() when it starts.
    GuiLoadingBuilders::BuildGuiGameInit();
    Engine::GameObject::Create("PlayGround")->AddComponent<PlayGround_InitGame>(INIT_GAME_ROUNDS);
}

void PlayGroundScenes::BuildSignIn(Engine::Scene&)
{
    MakeCameraAndEvents();
    Engine::GameObject::Create("PlayGround")->AddComponent<PlayGround_SignIn>();
}

} // namespace Ostrel::Game

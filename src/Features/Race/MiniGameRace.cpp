/*
 * Runs one race as a chain of coroutines: ships are built, they arrive, they race, the finish
 * screen is shown and all is put back. The movement, ranks and contest are worked out in m_Run,
 * which has this object as its view; the code here turns the results into ship positions, scenery,
 * labels and sounds. GameInit and GameStart must come before Run. What RaceStart changes in the
 * camera, music, frame rate and screen mode is undone by RaceEnd, whether the race was finished or
 * quit.
 */
#include "Features/Race/MiniGameRace.h"

#include "Features/Race/GuiMiniGameRace.h"
#include "Features/Race/GuiRaceFinishScreen.h"
#include "Features/Race/RaceContext.h"
#include "Features/Race/RaceHost.h"
#include "Features/Race/RaceTextIds.h"
#include "Port/Docks/ShipVisual.h"
#include "Port/GameCamera.h"
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#include "Simulation/Stats/Statistics.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/Components/UserData.h"
#include "Utils/AudioManager.h"
#include "Utils/FPSManager.h"
#include "Utils/GameOptions.h"
#include "Utils/TextDatabase.h"
#include "engine/Anim/Animation.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Quaternion.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{
namespace
{
// The label stands beside the player's ship, this share of a line above its position.
constexpr float LABEL_HEIGHT = 0.3f;
constexpr float SCENERY_FACTOR = 0.15f;
constexpr float WAVE_DRIFT = 0.35f;
constexpr float TUTORIAL_PAUSE = 0.5f;
constexpr float END_PAUSE = 0.5f;
// Used twice in ContestOpened, for the run's hold and for the locked button, so that both last
// equally long.
constexpr float CONTEST_BUTTON_HOLD = 3.0f;
constexpr int32_t ORDER_STEP = 10;
// Offsets from the ship's position: the finish text appears 100 to the left and 80 above it.
const ::Engine::Vector3 FINISH_TEXT_OFFSET{-100.0f, 80.0f, 0.0f};
const ::Engine::Vector3 BOOST_TEXT_OFFSET{0.0f, 80.0f, 5.0f};

void SetActive(::Engine::GameObject* object, bool active)
{
    // Null is allowed, so callers can pass optional parts straight in, and an object already in
    // the wanted state is not touched.
    if (object != nullptr && object->ActiveSelf() != active)
        object->SetActive(active);
}

void ShowButton(GuiButton* button, bool shown)
{
    if (button != nullptr)
        SetActive(&button->GetGameObject(), shown);
}

void Play(::Engine::AudioSource* source)
{
    if (source != nullptr)
        source->Play();
}

void Rename(ShipVisual& ship, const char* from, const char* to)
{
    // A ship without a child of that name is left as it is.
    if (::Engine::Transform* child = ship.GetTransform().Find(from))
        child->GetGameObject().SetName(to);
}

// Turns the ship's picture round (and back).
void Mirror(ShipVisual& ship)
{
    ::Engine::Vector3 scale = ship.Root()->LocalScale();
    // Flipping the sign means two calls cancel out: CreateRacers mirrors a ship once and
    // DestroyRacers once more, so the model goes back facing as it came. The root must not be
    // null.
    scale.x = -scale.x;
    ship.Root()->SetLocalScale(scale);
}

// How far the ship's bow lies from its position: the hull picture's far edge (the race sails its
// ships turned round), else the edge of the model's scene box.
float ShipOffset(const ShipVisual& ship)
{
    const auto* hull = ship.m_HullPart != nullptr
                           ? ship.m_HullPart->GetGameObject().GetComponent<::Engine::SpriteRenderer>()
                           : nullptr;
    ::Engine::Rect bounds;
    if (hull != nullptr && hull->GetLocalBounds(bounds) && bounds.XMax() > 0.0f)
        return bounds.XMax();
    const auto [size, centre] = ship.SceneSizeAndOffset();
    // The box's right edge measured from the ship's position: a centre at 120, a width of 80 and a
    // ship at 100 give 120 + 40 - 100 = 60.
    return centre.x + size.x * 0.5f - ship.GetTransform().Position().x;
}

void Flyover(::Engine::Vector3 at, std::string_view text, SceneUI::FlyoverUIType type)
{
    if (SceneUI::FlyoverManagerUI* flyovers = SceneUI::FlyoverManagerUI::Instance())
        flyovers->ShowFlyoverInfo(at, text, type);
}
} // namespace

MiniGameRace::~MiniGameRace() = default;

void MiniGameRace::Awake()
{
    if (s_Instance == nullptr)
        s_Instance = this;
    // The run gets its view as early as here, because it reports positions, ranks and contests
    // through it once a race is under way.
    m_Run.SetView(this);
}

void MiniGameRace::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

void MiniGameRace::GameInit(RaceContext& context, GuiMiniGameRace* gui, IMiniGameScreen& screen)
{
    m_Context = &context;
    m_Gui = gui;
    // Kept beside the raw pointer because GameDone asks this reference, which can come back null,
    // before it touches the buttons.
    m_GuiRef = gui;
    m_Screen = &screen;
}

void MiniGameRace::GameStart()
{
    // The area comes first: the scenery is laid out from the height and camera position it stores.
    InitArea();
    InitScenery();
    m_Params = &RaceContext::Setup().Params;
    // The area, scenery and parameters are set by now, so a race can also run without its GUI.
    if (m_Gui == nullptr)
        return;
    m_Gui->SetPlayerLine(PLAYER_LINE);
    if (GuiButton* pause = m_Gui->Elements.PauseButton)
    {
        // The handles are kept so that GameDone can remove the listeners. Both buttons stay hidden
        // until the race shows them.
        m_PauseHandle = pause->AddListener([this] { OnPauseButton(); });
        ShowButton(pause, false);
    }
    if (GuiButton* contest = m_Gui->Elements.ContestButton)
    {
        m_ContestHandle = contest->AddListener([this] { OnContestButton(); });
        ShowButton(contest, false);
    }
}

void MiniGameRace::GameDone()
{
    if (m_Running)
    {
        // The game goes down in mid-race: its scene (and the race's pieces) may be gone already,
        // so only the shared state is given back.
        StopAllCoroutines();
        m_Ships = {};
        FPSManager::Release(m_FpsOwner, 0);
        m_Screen->SetRunning(false);
        m_Running = false;
        m_Racing = false;
    }
    if (GuiMiniGameRace* gui = m_GuiRef.Get())
    {
        if (gui->Elements.PauseButton != nullptr)
            gui->Elements.PauseButton->RemoveListener(m_PauseHandle);
        if (gui->Elements.ContestButton != nullptr)
            gui->Elements.ContestButton->RemoveListener(m_ContestHandle);
    }
    m_PauseHandle = m_ContestHandle = 0;
    m_Gui = nullptr;
    m_Context = nullptr;
    m_Screen = nullptr;
    m_Params = nullptr;
}

bool MiniGameRace::Run(const StartData& data)
{
    // SwitchToRace stands last in the condition, so a run refused for another reason, such as a
    // race already running or a missing ship, leaves the screen's mode alone.
    if (m_Running || m_Context == nullptr || m_Screen == nullptr || data.PlayerShip.Settings == nullptr ||
        !m_Screen->SwitchToRace())
        return false;
    m_TownID = data.TownID;
    const UserData* user = m_Context->Data();
    m_PlayerName = RaceRules::PlayerLabel(user != nullptr ? user->Nickname() : std::string());
    // Do takes the ship by value, so the coroutine holds its own copy and does not depend on data,
    // which may be gone after the first suspension.
    StartCoroutine(Do(data.PlayerShip));
    return true;
}

// ---- the area and the scenery ------------------------------------------------------------------

void MiniGameRace::InitArea()
{
    if (m_Parts.Camera == nullptr)
        return;
    // The orthographic size is half the view's height. A size of 5 and an aspect of 1.6 give an
    // area 10 high and 16 wide.
    const float height = m_Parts.Camera->OrthographicSize() * 2.0f;
    m_AreaHeight = height;
    m_AreaWidth = height * m_Parts.Camera->Aspect();
    m_AreaCenter = m_Parts.Camera->GetTransform().Position().x;
    m_CameraY = m_Parts.Camera->GetTransform().Position().y;
    if (m_Parts.Sea != nullptr)
        m_Parts.Sea->SetLocalScale({m_AreaWidth * 1.2f / 100.0f, m_AreaHeight * 1.2f / 100.0f, 1.0f});
}

void MiniGameRace::InitScenery()
{
    // The waves' starting places are remembered so that UpdateScenery can work out each position
    // from the start plus the total shift, without adding up rounding errors.
    m_WaveBase.clear();
    for (::Engine::Transform* wave : m_Parts.Waves)
        m_WaveBase.push_back(wave->Position().x);
    // The edges of the strip the ships sail in. With the camera at 0, a height of 1000 and an
    // empty share of 0.1 at the top, the upper edge lies at 400.
    const float top = m_CameraY + m_AreaHeight * (0.5f - m_Parts.EmptySpaceTop);
    const float bottom = m_CameraY - m_AreaHeight * (0.5f - m_Parts.EmptySpaceBottom);
    for (auto* pieces : {&m_Parts.Start, &m_Parts.Finish})
    {
        for (size_t i = 0; i < pieces->size(); ++i)
        {
            if (::Engine::Transform* piece = (*pieces)[i])
            {
                const ::Engine::Vector3 at = piece->Position();
                // The first piece of each list goes to the upper edge and the rest to the lower
                // one; x and z stay as the scene has them.
                piece->SetPosition({at.x, i == 0 ? top : bottom, at.z});
            }
        }
    }
    ShowPieces(false);
}

float MiniGameRace::LineY(int32_t line) const
{
    const float spacing =
        (1.0f - m_Parts.EmptySpaceTop - m_Parts.EmptySpaceBottom) * m_AreaHeight / RACERS_COUNT;
    return m_CameraY + m_AreaHeight * (0.5f - m_Parts.EmptySpaceTop) - spacing * 0.5f - spacing * float(line);
}

void MiniGameRace::ShowPieces(bool shown)
{
    for (auto* pieces : {&m_Parts.Start, &m_Parts.Finish})
    {
        for (::Engine::Transform* piece : *pieces)
        {
            if (piece != nullptr)
                SetActive(&piece->GetGameObject(), shown);
        }
    }
}

void MiniGameRace::UpdateScenery(float v)
{
    // The waves drift against the ships as fast as the player sails.
    m_WaveShift += v * WAVE_DRIFT * ::Engine::Time::DeltaTime() * m_AreaWidth * 0.1f;
    const float span = m_AreaWidth * 1.2f;
    for (size_t i = 0; i < m_Parts.Waves.size() && i < m_WaveBase.size(); ++i)
    {
        ::Engine::Transform* wave = m_Parts.Waves[i];
        const float left = m_AreaCenter - span * 0.5f;
        // Wraps a wave that leaves on the right back in on the left. With left at -600, a span of
        // 1200, a base of 500 and a shift of 200, the sum 1300 wraps to 100 and the wave stands at
        // -500. The 1000 spans keep the dividend positive, since fmod takes its sign and would
        // otherwise put a wave outside the span.
        const float x = left + std::fmod(m_WaveBase[i] - left + m_WaveShift + span * 1000.0f, span);
        const ::Engine::Vector3 at = wave->Position();
        wave->SetPosition({x, at.y, at.z});
    }
    // The waves move even without a player's ship, but the start and finish are placed relative to
    // it.
    if (m_Ships[PLAYER_LINE] == nullptr)
        return;
    const RaceRacer& player = m_Run.Player();
    const float x = m_AreaCenter;
    const float offset = m_Run.ShipOffset();
    for (::Engine::Transform* piece : m_Parts.Start)
    {
        // The player stays at the centre, so the start moves instead: it begins at the bow, offset
        // to the left of the centre, and slides right by the distance sailed.
        if (piece != nullptr)
            piece->SetPosition({x + player.Distance - offset, piece->Position().y, piece->Position().z});
    }
    for (::Engine::Transform* piece : m_Parts.Finish)
    {
        // The finish lies ahead on the left by the distance still to go and reaches the bow just
        // as the player reaches the goal. With a goal of 1000, 400 sailed and an offset of 50, the
        // finish is at -650 from the centre and the start at +350.
        if (piece != nullptr)
            piece->SetPosition({x - (m_Run.GoalDistance() - player.Distance) - offset, piece->Position().y,
                                piece->Position().z});
    }
}

::Engine::Routine MiniGameRace::Scenery()
{
    for (;;)
    {
        // The player's speed relative to the base speed: sailing at a base of 200 gives 0.15 * 10
        // = 1.5. The lower limit of 1 keeps a base of zero from dividing.
        UpdateScenery(m_Run.Player().Speed * SCENERY_FACTOR /
                      std::max(1.0f, m_Run.Player().Engine.m_SpeedBase) * 10.0f);
        co_yield nullptr;
    }
}

// ---- one race ------------------------------------------------------------------------------------

::Engine::Routine MiniGameRace::Do(ShipBuilder::ShipVariant playerShip)
{
    RaceStart(playerShip);
    // Counted before the first wait, so a race that is quit later still counts as started.
    CountRace(false);
    co_yield Arrival();
    co_yield RaceRoutine();
    co_yield Finish();
    // Ranks count from 0, so this is the winner. The win is counted once the finish screen is done
    // with; quitting stops this coroutine before it gets here.
    if (m_Run.Player().Rank == 0)
        CountRace(true);
    RaceEnd();
}

void MiniGameRace::CountRace(bool won)
{
    ::Statistics* statistics = m_Context != nullptr ? m_Context->TownStatistics(m_TownID) : nullptr;
    if (statistics == nullptr)
        return;
    if (won)
        statistics->RacesWin.Inc();
    else
        statistics->Races.Inc();
}

void MiniGameRace::RaceStart(const ShipBuilder::ShipVariant& playerShip)
{
    // Set before anything else, as it makes Run refuse a second race and lets the pause and
    // contest buttons work.
    m_Running = true;
    m_Screen->SetRunning(true);
    if (GameOptions::MusicOn())
        AudioManager::FadeMusic(MUSIC_DOWN, MUSIC_FADE);
    SetActive(m_Parts.Sfx, true);
    FPSManager::Request(m_FpsOwner, FPS);
    if (m_Parts.AudioListener != nullptr)
        m_Parts.AudioListener->SetEnabled(true);
    if (GameCamera* camera = m_Context->Host().Camera(); camera != nullptr && m_Parts.Camera != nullptr)
        camera->PushCamera(m_Parts.Camera, true);
    SetActive(m_Parts.Sea != nullptr ? &m_Parts.Sea->GetGameObject() : nullptr, true);
    CreateRacers(playerShip);
    ShowPieces(true);
    // Puts the start and finish in place before the first frame. It has to follow CreateRacers,
    // which provides the player's ship and the offset of its bow.
    UpdateScenery(1.0f);
}

void MiniGameRace::CreateRacers(const ShipBuilder::ShipVariant& playerShip)
{
    // The list is indexed by line, so it must hold at least RACERS_COUNT ships.
    const std::vector<ShipBuilder::ShipVariant> ships =
        m_Run.Create(*m_Params, playerShip, RaceRun::CategoryVariants(playerShip));
    const float z = GetTransform().Position().z;
    for (int32_t i = 0; i < RACERS_COUNT; ++i)
    {
        const ShipBuilder::ShipVariant& variant = ships[size_t(i)];
        auto* ship =
            variant.Settings != nullptr
                ? dynamic_cast<ShipVisual*>(ShipBuilder::GetShipVisual(*variant.Settings, &GetTransform()))
                : nullptr;
        m_Ships[size_t(i)] = ship;
        // A line without a usable visual stays null; the code that places or shows ships skips
        // such a line while the run goes on counting it.
        if (ship == nullptr)
            continue;
        ship->Initialize(nullptr, variant.Settings);
        ship->SetHullVariant(variant.Hull);
        ship->SetSailsVariant(variant.Sails);
        auto* group = ship->GetGameObject().AddComponent<::Engine::SortingGroup>();
        group->SetSortingLayerName("Ships");
        // Orders run 10, 20, 30 and so on. Higher lines lie lower on the screen, so a nearer ship
        // is drawn over the one behind it, and the gaps leave room between two ships.
        group->SetSortingOrder(ORDER_STEP * i + ORDER_STEP);
        // The visual's own component is off during the race while its object stays active; the
        // race sets the position itself. DestroyRacers turns it on again.
        ship->SetEnabled(false);
        ship->GetGameObject().SetActive(true);
        if (ship->Root() != nullptr)
        {
            // The port's ships face right; the race sails to the left. A model back from a dock
            // may hold a trip's pose; it rocks on the spot in its UI clip instead.
            ship->Root()->GetGameObject().SetActive(true);
            ship->Root()->SetLocalPosition({});
            ship->Root()->SetLocalRotation(::Engine::Quaternion::Identity());
            Mirror(*ship);
        }
        if (auto* animation = ship->GetGameObject().GetComponent<::Engine::Animation>())
            animation->Play(ship->AnimUI());
        ship->GetTransform().SetPosition({m_AreaCenter, LineY(i), z});
        Rename(*ship, CANNONS_NAME_ORIG, CANNONS_NAME_TEMP);
    }
    // UpdateScenery and PlaceLabel read this offset back from the run, so the start, the finish
    // and the label all line up with the same bow.
    if (ShipVisual* player = m_Ships[PLAYER_LINE])
        m_Run.SetShipOffset(ShipOffset(*player));
    if (m_Gui != nullptr && m_Gui->GetParts().PlayerInfo != nullptr)
    {
        m_Gui->GetParts().PlayerInfo->SetText(m_PlayerName);
        SetActive(&m_Gui->GetParts().PlayerInfo->GetGameObject(), true);
    }
}

void MiniGameRace::DestroyRacers()
{
    if (m_Gui != nullptr && m_Gui->GetParts().PlayerInfo != nullptr)
        SetActive(&m_Gui->GetParts().PlayerInfo->GetGameObject(), false);
    // Taken by reference, so that setting ship to null at the end clears the slot in m_Ships and
    // no later call reaches a returned visual.
    for (ShipVisual*& ship : m_Ships)
    {
        if (ship == nullptr)
            continue;
        // From here on the changes made by CreateRacers are undone one by one. Visuals are handed
        // back for further use, so a new change made there needs its reverse here, before
        // ReturnShipVisual.
        Rename(*ship, CANNONS_NAME_TEMP, CANNONS_NAME_ORIG);
        if (ship->Root() != nullptr)
            Mirror(*ship);
        // Removed at once rather than later in the frame, so the visual is handed back without the
        // race's sorting.
        if (auto* group = ship->GetGameObject().GetComponent<::Engine::SortingGroup>())
            ::Engine::Object::DestroyImmediate(group);
        ship->SetEnabled(true);
        ShipBuilder::ReturnShipVisual(ship);
        ship = nullptr;
    }
}

::Engine::Routine MiniGameRace::Arrival()
{
    m_Run.BeginArrival(m_AreaWidth);
    // Waits a frame before the first step, so the ships are seen at their starting places and the
    // time of the setup frame is not counted.
    do
        co_yield nullptr;
    while (!m_Run.StepArrival(::Engine::Time::DeltaTime()));
}

::Engine::Routine MiniGameRace::RaceRoutine()
{
    // The flag is set when a contest first opens, not here, so a player who quits before that sees
    // this tutorial again in the next race.
    if (!m_Context->Race().Tutorial && m_Gui != nullptr)
    {
        co_yield m_Gui->Show1stTutorial();
        co_yield ::Engine::WaitForSeconds(TUTORIAL_PAUSE);
    }
    Play(m_Parts.StartSound);
    if (m_Gui != nullptr)
        co_yield m_Gui->RaceStart();
    ShowButton(m_Gui != nullptr ? m_Gui->Elements.PauseButton : nullptr, true);
    RaceRun::Bar bar;
    if (m_Gui != nullptr && m_Gui->GetParts().ContestBackground != nullptr)
    {
        const float width = m_Gui->GetParts().ContestBackground->SizeDelta().x;
        // Left edge, right edge and ball size, measured from the panel's middle: a width of 400
        // gives -200 to 200. Without the panel the bar keeps its defaults.
        bar = {-width * 0.5f, width * 0.5f,
               m_Gui->GetParts().ContestBall != nullptr ? m_Gui->GetParts().ContestBall->SizeDelta().x
                                                        : 0.0f};
    }
    m_Run.BeginRace(m_Context->RacesStarted() == 1, bar);
    StartCoroutine(Scenery());
    // Place moves the minimap marks only while this is set, so the arrival does not show on the
    // map.
    m_Racing = true;
    for (;;)
    {
        co_yield nullptr;
        // The result is held back until the panel and label are updated, so the last step is drawn
        // too.
        const bool over = m_Run.Step(::Engine::Time::DeltaTime());
        UpdateContestPanel();
        PlaceLabel();
        if (over)
            break;
    }
    m_Racing = false;
    // A contest still open at the end is closed through the run, so that it does not stay open
    // behind the finish screen.
    if (m_Run.ContestOpen())
        m_Run.EndContest();
    SetActive(m_Parts.Sfx, false);
    ShowButton(m_Gui != nullptr ? m_Gui->Elements.PauseButton : nullptr, false);
    if (m_Gui != nullptr)
        co_yield m_Gui->RaceEnd();
    co_yield ::Engine::WaitForSeconds(END_PAUSE);
}

::Engine::Routine MiniGameRace::Finish()
{
    // The last race left this true; without the reset the wait below would end at once.
    m_FinishDone = false;
    GuiGameMain* main = GuiGameMain::Instance();
    auto* screen = main != nullptr ? main->OpenScreen<GuiRaceFinishScreen>(true) : nullptr;
    // With no screen there is nobody to confirm, so the routine ends and Do goes on to clean up.
    if (screen == nullptr)
        co_return;
    screen->SetData(m_Run.Player().Rank, [this] { m_FinishDone = true; });
    while (!m_FinishDone)
        co_yield nullptr;
}

void MiniGameRace::RaceEnd()
{
    // Reached from the end of Do and from a confirmed quit, so it can't assume how far the race
    // got and repeats steps such as hiding the pause button and the contest.
    m_Racing = false;
    // Has to run before DestroyRacers, as the pieces are placed only while the player's ship
    // exists.
    UpdateScenery(1.0f);
    ShowPieces(false);
    DestroyRacers();
    SetActive(m_Parts.Sfx, false);
    if (GameOptions::MusicOn())
        AudioManager::FadeMusic(1.0f, MUSIC_FADE);
    FPSManager::Release(m_FpsOwner, FPS_RELEASE_FRAMES);
    if (m_Parts.AudioListener != nullptr)
        m_Parts.AudioListener->SetEnabled(false);
    if (GameCamera* camera = m_Context != nullptr ? m_Context->Host().Camera() : nullptr)
        camera->PopCamera(true);
    ShowContest(false);
    if (m_Gui != nullptr)
    {
        ShowButton(m_Gui->Elements.PauseButton, false);
        m_Gui->Show2ndTutorial(false);
    }
    m_Screen->SwitchToDefaultMode();
    m_Screen->SetRunning(false);
    // Cleared last, so Run refuses a new race until the ships, camera and screen mode are back.
    m_Running = false;
}

// ---- the buttons ---------------------------------------------------------------------------------

void MiniGameRace::OnPauseButton()
{
    if (!m_Running)
        return;
    // Paused before the question is asked, so the race stands still behind the popup.
    m_Run.SetPaused(true);
    GuiGameMain* main = GuiGameMain::Instance();
    if (main == nullptr)
    {
        // Without a popup the answer counts as no, which lifts the pause just set.
        OnQuitAnswer(false);
        return;
    }
    main->ShowPopupYesNo(Shared::TextDatabase::Localize(RaceTextIds::QuitCaption),
                         Shared::TextDatabase::Localize(RaceTextIds::QuitMessage),
                         [this](bool quit) { OnQuitAnswer(quit); });
}

void MiniGameRace::OnQuitAnswer(bool quit)
{
    // The popup may be answered after the race has ended; the answer then has no effect.
    if (!m_Running)
        return;
    if (!quit)
    {
        m_Run.SetPaused(false);
        return;
    }
    // Stops Do before cleaning up. Otherwise it would resume with its ships gone and call RaceEnd
    // a second time.
    StopAllCoroutines();
    RaceEnd();
}

void MiniGameRace::OnContestButton()
{
    if (!m_Running || !m_Run.ContestOpen())
        return;
    if (m_Gui != nullptr)
        m_Gui->Show2ndTutorial(false);
    m_Run.PressContest();
}

// ---- what the race shows -------------------------------------------------------------------------

void MiniGameRace::Place(const Racer& racer, float offset)
{
    ShipVisual* ship = m_Ships[size_t(racer.Line)];
    if (ship != nullptr)
    {
        // The offset is measured from the centre of the area; the height and depth stay as
        // CreateRacers set them.
        const ::Engine::Vector3 at = ship->GetTransform().Position();
        ship->GetTransform().SetPosition({m_AreaCenter + offset, at.y, at.z});
    }
    // The mark's place is the share of the goal sailed: 250 of 1000 gives 0.25. The check on the
    // goal also prevents a division by zero.
    if (m_Racing && m_Gui != nullptr && m_Run.GoalDistance() > 0.0f)
        m_Gui->SetPositionOnMinimap(racer.Line, racer.Distance / m_Run.GoalDistance());
}

void MiniGameRace::Finished(const Racer& racer)
{
    // Ranks count from 0, so rank 0 is shown as "#1".
    if (ShipVisual* ship = m_Ships[size_t(racer.Line)])
        Flyover(ship->GetTransform().Position() + FINISH_TEXT_OFFSET, "#" + std::to_string(racer.Rank + 1),
                SceneUI::FlyoverUIType::RACE_FINISH);
    if (!racer.IsPlayer)
        return;
    Play(m_Parts.FinishSound);
    ShowButton(m_Gui != nullptr ? m_Gui->Elements.PauseButton : nullptr, false);
}

void MiniGameRace::PlayerRank(int32_t rank)
{
    if (m_Gui != nullptr && m_Gui->GetParts().PlayerInfo != nullptr)
        m_Gui->GetParts().PlayerInfo->SetText("#" + std::to_string(rank + 1) + " " + m_PlayerName);
}

void MiniGameRace::ContestOpened()
{
    // Shown for every contest; what follows the flag check happens once per player.
    ShowContest(true);
    DataRace& race = m_Context->Race();
    if (race.Tutorial)
        return;
    // Set and saved before the explanation is shown, so quitting during it does not bring it back
    // in the next race.
    race.Tutorial = true;
    if (race.SaveRequest != nullptr)
        race.SaveRequest->RequestSave();
    m_Run.SetPaused(true);
    m_Run.HoldContest(CONTEST_BUTTON_HOLD);
    if (m_Gui == nullptr)
        return;
    m_Gui->Show2ndTutorial(true);
    if (GuiButton* contest = m_Gui->Elements.ContestButton)
    {
        contest->SetInteractable(false);
        // The button is a parameter, not a capture. The lambda object is a temporary that is gone
        // by the time the routine resumes, and a capture would go with it, while parameters are
        // copied into the coroutine's frame.
        StartCoroutine(
            [](GuiButton* button) -> ::Engine::Routine
            {
                co_yield ::Engine::WaitForSeconds(CONTEST_BUTTON_HOLD);
                button->SetInteractable(true);
            }(contest));
    }
}

void MiniGameRace::ContestClosed()
{
    ShowContest(false);
}

void MiniGameRace::Boosted(const Racer& racer, int32_t boost)
{
    if (!racer.IsPlayer)
        return;
    if (ShipVisual* ship = m_Ships[size_t(racer.Line)])
        Flyover(ship->GetTransform().Position() + BOOST_TEXT_OFFSET, "",
                boost == RaceContest::HIGH ? SceneUI::FlyoverUIType::RACE_BOOST_HIGH
                                           : SceneUI::FlyoverUIType::RACE_BOOST_LOW);
    if (m_Parts.BoostGfx != nullptr)
    {
        // Switched off and on again so that the effect starts afresh when a boost comes while the
        // last one is still showing.
        m_Parts.BoostGfx->SetActive(false);
        m_Parts.BoostGfx->SetActive(true);
    }
    Play(m_Parts.BoostSound);
}

void MiniGameRace::ShowContest(bool shown)
{
    if (m_Gui == nullptr)
        return;
    const GuiMiniGameRace::Parts& parts = m_Gui->GetParts();
    SetActive(parts.Contest, shown);
    SetActive(parts.BoostIcon, shown);
    SetActive(parts.BoostText, shown);
    ShowButton(m_Gui->Elements.ContestButton, shown);
    // Fills the panel at once, so it does not appear for a frame with the layout of the contest
    // before.
    if (shown)
        UpdateContestPanel();
}

void MiniGameRace::UpdateContestPanel()
{
    if (m_Gui == nullptr || !m_Run.ContestOpen())
        return;
    const GuiMiniGameRace::Parts& parts = m_Gui->GetParts();
    const RaceContest& contest = m_Run.Contest();
    // Places one target zone along the bar and keeps the height it has. The scale stretches x
    // alone: a width of 80 at a scale of 1.5 is drawn 120 wide.
    const auto zone = [&contest](::Engine::RectTransform* rect, float centre, float width)
    {
        if (rect == nullptr)
            return;
        rect->SetAnchoredPosition({centre, 0.0f});
        rect->SetSizeDelta({width, rect->SizeDelta().y});
        rect->GetTransform().SetLocalScale({contest.Scale, 1.0f, 1.0f});
    };
    zone(parts.ContestAreaLo, contest.LowCentre, contest.LowWidth);
    zone(parts.ContestAreaHi, contest.HighCentre, contest.HighWidth);
    if (parts.ContestBall != nullptr)
        parts.ContestBall->SetAnchoredPosition({contest.BallX, 0.0f});
}

void MiniGameRace::PlaceLabel()
{
    if (m_Gui == nullptr || m_Gui->GetParts().PlayerInfoRect == nullptr || m_Parts.Camera == nullptr ||
        m_Ships[PLAYER_LINE] == nullptr)
        return;
    // The label hangs over the player's ship, which the race keeps at the centre of the view.
    const ::Engine::Vector3 ship = m_Ships[PLAYER_LINE]->GetTransform().Position();
    // A viewport point runs from 0 to 1 across the camera's view, so it can serve directly as an
    // anchor.
    const ::Engine::Vector3 view = m_Parts.Camera->WorldToViewportPoint(
        {ship.x + m_Run.ShipOffset(), ship.y + m_AreaHeight / RACERS_COUNT * LABEL_HEIGHT, ship.z});
    ::Engine::RectTransform* rect = m_Gui->GetParts().PlayerInfoRect;
    // With both anchors on the same point and no offset, the label follows the ship at any
    // resolution, as long as its parent fills the view.
    rect->SetAnchorMin({view.x, view.y});
    rect->SetAnchorMax({view.x, view.y});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace Ostrel::Game

/*
 * Builds the port's chests, dog, gull and dolphin in code: their object trees, colliders,
 * animation clips and animator controllers. ClipMaker collects curves into a clip; State, Way and
 * When turn clips and conditions into a controller, which Prepared checks once and shares. Each
 * Build function adds a figure's component to a given root, creates the children and stores
 * pointers to them in the component. Chests and the dolphin are registered as templates under a
 * resource path, while BuildPortLife places the spawners, one gull and the dog directly in the
 * port. Curve paths are spelled by object name, so renaming a child means changing its clips too.
 */
#include "Port/Life/LifeTemplates.h"

#include "Port/Life/AquaAnimals.h"
#include "Port/Life/Birds.h"
#include "Port/Life/ChestVisual.h"
#include "Port/Life/Dog.h"
#include "Port/Life/LifeTown.h"
#include "Shared/Log.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/Animator.h"
#include "engine/Anim/AnimatorController.h"
#include "engine/Anim/ParticleSystem.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Resources.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel::Game
{

namespace
{
using Engine::AnimatedProperty;
using Engine::CurveInterpolation;

constexpr const char* LAYER = "Default";
constexpr const char* SKY_LAYER = "Foreground";
// Over the docks and their cargo, under the ships' fireworks.
constexpr int32_t ORDER_FIGURE = 30;
constexpr const char* ART = "Art/Port/Life/";

// Turns a bare picture name into a resource path: "Bell" becomes "Art/Port/Life/Bell". Pictures
// adds the prefix itself, so its keys must be bare names.
std::string Art(std::string_view name)
{
    return std::string(ART) + std::string(name);
}

// Returns the transform, not the object, so that the result can serve directly as the parent of
// the next one.
Engine::Transform* Place(std::string name, Engine::Vector2 position, Engine::Transform* parent)
{
    return &Engine::CreateObjectAt(std::move(name), position, parent)->GetTransform();
}

// A tap target: a box on its own object, so that hiding it leaves the figure shown.
LifeButton* AddButton(Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 offset = {})
{
    Engine::GameObject* object = Engine::CreateObjectAt("Button", offset, parent);
    object->AddComponent<Engine::BoxCollider2D>(size);
    return object->AddComponent<LifeButton>();
}

// Builds one clip curve by curve.
class ClipMaker
{
public:
    ClipMaker(std::string name, float length, Engine::WrapMode wrap)
    {
        m_Clip->Name = std::move(name);
        m_Clip->Length = length;
        m_Clip->Wrap = wrap;
    }
    // The path names the animated object relative to the one that carries the animator or
    // animation; "" is that object itself. Keys are stored in the order given and are not sorted
    // here.
    ClipMaker& Move(std::string path, std::vector<std::pair<float, Engine::Vector2>> keys,
                    CurveInterpolation interpolation = CurveInterpolation::Smooth)
    {
        Engine::AnimationCurve& curve = Add(std::move(path), AnimatedProperty::LocalPosition, interpolation);
        for (const auto& [time, at] : keys)
            curve.Keys.push_back({time, {at.x, at.y, 0.0f}});
        return *this;
    }
    // Turns about the z axis only, in degrees; x and y are written as 0.
    ClipMaker& Turn(std::string path, std::vector<std::pair<float, float>> keys)
    {
        Engine::AnimationCurve& curve =
            Add(std::move(path), AnimatedProperty::LocalEulerAngles, CurveInterpolation::Smooth);
        for (const auto& [time, degrees] : keys)
            curve.Keys.push_back({time, {0.0f, 0.0f, degrees}});
        return *this;
    }
    // A negative x mirrors the picture, which is how the dog looks round and the gull faces left.
    // The z scale stays 1.
    ClipMaker& Scale(std::string path, std::vector<std::pair<float, Engine::Vector2>> keys)
    {
        Engine::AnimationCurve& curve =
            Add(std::move(path), AnimatedProperty::LocalScale, CurveInterpolation::Smooth);
        for (const auto& [time, scale] : keys)
            curve.Keys.push_back({time, {scale.x, scale.y, 1.0f}});
        return *this;
    }
    ClipMaker& Fade(std::string path, std::vector<std::pair<float, float>> keys)
    {
        Engine::AnimationCurve& curve =
            Add(std::move(path), AnimatedProperty::Alpha, CurveInterpolation::Linear);
        for (const auto& [time, alpha] : keys)
            curve.Keys.push_back({time, {alpha}});
        return *this;
    }
    // Stores shown as 1 and hidden as 0. The interpolation is constant because there is no meaning
    // between the two.
    ClipMaker& Show(std::string path, std::vector<std::pair<float, bool>> keys)
    {
        Engine::AnimationCurve& curve =
            Add(std::move(path), AnimatedProperty::Active, CurveInterpolation::Constant);
        for (const auto& [time, shown] : keys)
            curve.Keys.push_back({time, {shown ? 1.0f : 0.0f}});
        return *this;
    }
    // These keys go into the curve's Sprites list and not into Keys, since each holds a resource
    // path instead of numbers.
    ClipMaker& Pictures(std::string path, std::vector<std::pair<float, std::string_view>> keys)
    {
        Engine::AnimationCurve& curve =
            Add(std::move(path), AnimatedProperty::Sprite, CurveInterpolation::Constant);
        for (const auto& [time, sprite] : keys)
            curve.Sprites.push_back({time, Art(sprite)});
        return *this;
    }
    // Wings up and down every half period over the clip.
    ClipMaker& Flap(std::string path, float period)
    {
        std::vector<std::pair<float, std::string_view>> keys;
        // For a length of 2.0 and a period of 0.3 the wings go up at 0, 0.3 and so on to 1.8, and
        // down 0.15 later each time, the last at 1.95. The period must be above zero or the loop
        // would not end. When the length is no multiple of the period, the last down key can lie
        // past the clip's end.
        for (float t = 0.0f; t < m_Clip->Length; t += period)
        {
            keys.emplace_back(t, "Gull_Up");
            keys.emplace_back(t + period * 0.5f, "Gull_Down");
        }
        return Pictures(std::move(path), std::move(keys));
    }
    // Hands the clip out as const, so that the states sharing it cannot change it after it was
    // prepared.
    std::shared_ptr<const Engine::AnimationClip> Make()
    {
        m_Clip->Prepare();
        return m_Clip;
    }

private:
    // The callers fill the returned curve before the next Add, because growing the list may move
    // the curves and leave the reference behind.
    Engine::AnimationCurve& Add(std::string path, AnimatedProperty property, CurveInterpolation interpolation)
    {
        Engine::AnimationCurve& curve = m_Clip->Curves.emplace_back();
        curve.Path = std::move(path);
        curve.Property = property;
        curve.Interpolation = interpolation;
        return curve;
    }

    std::shared_ptr<Engine::AnimationClip> m_Clip = std::make_shared<Engine::AnimationClip>();
};

// A null clip makes a state that shows nothing of its own; the dog's "Start" and "Decision" are
// such states. Behaviours are given by their registered names.
Engine::AnimatorState State(std::string name, std::shared_ptr<const Engine::AnimationClip> clip,
                            std::vector<std::string> behaviours = {})
{
    Engine::AnimatorState state;
    state.Name = std::move(name);
    state.Motion = std::move(clip);
    state.Behaviours = std::move(behaviours);
    return state;
}

// A negative exitTime, the default, means that the conditions alone decide; zero or more switches
// the exit time on. With no conditions and an exitTime of 1.0 the transition waits for the clip to
// play through.
Engine::AnimatorTransition Way(std::string from, std::string to,
                               std::vector<Engine::AnimatorCondition> conditions, float exitTime = -1.0f)
{
    Engine::AnimatorTransition transition;
    transition.From = std::move(from);
    transition.To = std::move(to);
    transition.Conditions = std::move(conditions);
    transition.HasExitTime = exitTime >= 0.0f;
    transition.ExitTime = exitTime >= 0.0f ? exitTime : 1.0f;
    return transition;
}

// The threshold matters to comparisons such as Greater, Less and Equals; for If and IfNot it is
// left at 0. Integer parameters are compared with a float too, hence the casts at the calls.
Engine::AnimatorCondition When(std::string_view parameter, Engine::AnimatorConditionMode mode,
                               float threshold = 0.0f)
{
    return Engine::AnimatorCondition{std::string(parameter), mode, threshold};
}

std::shared_ptr<const Engine::AnimatorController> Prepared(Engine::AnimatorController controller)
{
    const std::string problem = controller.Prepare();
    // A faulty controller is reported but still returned, so the figure is built anyway and the
    // log tells what is wrong.
    if (!problem.empty())
        Shared::Log::ErrorAlways("LifeTemplates: the controller " + controller.Name +
                                 " is wrong: " + problem);
    return std::make_shared<const Engine::AnimatorController>(std::move(controller));
}

// The chest kinds' looks by rarity: free, basic, epic, legendary.
constexpr std::array<Engine::Color, 4> CHEST_TINTS{
    Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, Engine::Color{0.95f, 0.8f, 0.65f, 1.0f},
    Engine::Color{0.85f, 0.9f, 1.0f, 1.0f}, Engine::Color{1.0f, 0.92f, 0.55f, 1.0f}};
} // namespace

// ---- chests ------------------------------------------------------------------------------------

std::shared_ptr<const Engine::AnimatorController> LifeTemplates::ChestController()
{
    // Made on the first call and then shared by every chest, so changing it affects all of them.
    static const std::shared_ptr<const Engine::AnimatorController> controller = []
    {
        const float x = CHEST_FLOAT_X;
        auto arrive =
            ClipMaker(std::string(ChestVisual::STATE_ARRIVE), CHEST_ARRIVAL_SECONDS, Engine::WrapMode::Once)
                .Move("", {{0.0f, {CHEST_ARRIVAL_X, 0.0f}}, {CHEST_ARRIVAL_SECONDS, {x, 0.0f}}})
                .Turn("Art", {{0.0f, -8.0f}, {1.2f, 6.0f}, {CHEST_ARRIVAL_SECONDS, 0.0f}})
                .Make();
        auto idle = ClipMaker(std::string(ChestVisual::STATE_IDLE), 2.4f, Engine::WrapMode::Loop)
                        .Move("", {{0.0f, {x, 0.0f}}, {1.2f, {x, 10.0f}}, {2.4f, {x, 0.0f}}})
                        .Turn("Art", {{0.0f, -3.0f}, {1.2f, 3.0f}, {2.4f, -3.0f}})
                        .Make();
        auto end = ClipMaker(std::string(ChestVisual::STATE_END), 0.8f, Engine::WrapMode::Once)
                       .Move("", {{0.0f, {x, 0.0f}}, {0.8f, {x, 40.0f}}})
                       .Scale("Art", {{0.0f, {1.0f, 1.0f}}, {0.3f, {1.3f, 1.3f}}, {0.8f, {0.2f, 0.2f}}})
                       .Fade("Art", {{0.0f, 1.0f}, {0.4f, 1.0f}, {0.8f, 0.0f}})
                       .Make();
        Engine::AnimatorController made;
        made.Name = "Chest";
        made.Parameters = {{std::string(ChestVisual::PARAM_START), Engine::AnimatorParameterType::Bool, 0.0f},
                           {std::string(ChestVisual::PARAM_END), Engine::AnimatorParameterType::Bool, 0.0f}};
        Engine::AnimatorLayer& layer = made.Layers.emplace_back();
        layer.Name = "Base";
        layer.DefaultState = std::string(ChestVisual::STATE_ARRIVE);
        layer.States = {State(std::string(ChestVisual::STATE_ARRIVE), arrive),
                        State(std::string(ChestVisual::STATE_IDLE), idle),
                        State(std::string(ChestVisual::STATE_END), end)};
        const auto endWhen = When(ChestVisual::PARAM_END, Engine::AnimatorConditionMode::If);
        // The chest drifts in and goes over to idling by itself when the arrival clip is through.
        // The end parameter is accepted in both states, so a chest can also end while it is still
        // arriving. No transition leaves the end state, so an ended chest stays there.
        layer.Transitions = {
            Way(std::string(ChestVisual::STATE_ARRIVE), std::string(ChestVisual::STATE_IDLE), {}, 1.0f),
            Way(std::string(ChestVisual::STATE_ARRIVE), std::string(ChestVisual::STATE_END), {endWhen}),
            Way(std::string(ChestVisual::STATE_IDLE), std::string(ChestVisual::STATE_END), {endWhen})};
        return Prepared(std::move(made));
    }();
    return controller;
}

// Nests Lane, Model, Art and the picture. The animator sits on Model, which makes "" in the clips
// mean Model and "Art" its child; Lane is outside the clips' reach and can be placed without the
// animation overwriting it.
void LifeTemplates::BuildChest(Engine::GameObject& root, int32_t rarity)
{
    auto* chest = root.AddComponent<ChestVisual>();
    chest->m_Lane = Place("Lane", {0.0f, 0.0f}, &root.GetTransform());
    Engine::Transform* model = Place("Model", {0.0f, 0.0f}, chest->m_Lane);
    Engine::Transform* art = Place("Art", {0.0f, 0.0f}, model);
    Engine::SpriteRenderer* picture =
        Engine::CreateSprite("Chest", Art("Chest"), {0.0f, 0.0f}, LAYER, ORDER_FIGURE, art);
    // Clamped so that an unexpected rarity still gets a tint: 7 is drawn like 3 and -1 like 0.
    picture->SetColor(CHEST_TINTS[size_t(std::clamp(rarity, 0, 3))]);
    // A child of Model and not of Art, so it follows the chest's movement but not its tilt or its
    // shrinking at the end.
    chest->m_PosTransform = Place("Pos", {0.0f, 0.0f}, model);
    chest->m_Animator = model->GetGameObject().AddComponent<Engine::Animator>(ChestController());
}

// Does nothing without settings. Kinds without a resource path are skipped, and the call can be
// repeated because paths that already have a template are left alone.
void LifeTemplates::RegisterChests()
{
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr || !settings->Chests)
        return;
    for (ChestSettings* kind : settings->Chests->GetAllOf(true))
    {
        const std::string& path = kind->ChestVisual.ResourcePath();
        // A template in use by a pool is never replaced.
        if (path.empty() || Engine::Resources::LoadTemplate(path) != nullptr)
            continue;
        // Copied into the builder, so that the template does not depend on the settings object
        // when it is built.
        const auto rarity = int32_t(kind->ChestRarity);
        Engine::Resources::RegisterTemplate(path,
                                            [rarity](Engine::GameObject& root) { BuildChest(root, rarity); });
    }
}

// ---- the dog -----------------------------------------------------------------------------------

std::shared_ptr<const Engine::AnimatorController> LifeTemplates::DogController()
{
    static const std::shared_ptr<const Engine::AnimatorController> controller = []
    {
        // Registered first, since the states below refer to the behaviours by name and this can
        // run before any Dog exists.
        Dog::RegisterStates();
        // Starts a clip for an awake dog with the picture and a hidden "Zzz", because the nap clip
        // switches "Zzz" on and something has to switch it off again. The lambda returns the maker
        // by value; the copy shares the clip, so the curves chained to it afterwards land in the
        // same one.
        auto awake = [](std::string name, float length, std::string_view sprite)
        {
            return ClipMaker(std::move(name), length, Engine::WrapMode::Once)
                .Pictures("Sprite", {{0.0f, sprite}})
                .Show("Zzz", {{0.0f, false}});
        };
        auto breathe =
            awake("Dog_Breathe", 2.0f, "Dog_Sit")
                .Scale("Sprite", {{0.0f, {1.0f, 1.0f}}, {1.0f, {1.03f, 0.97f}}, {2.0f, {1.0f, 1.0f}}})
                .Make();
        auto wag = awake("Dog_Wag", 1.6f, "Dog_Sit")
                       .Turn("Sprite", {{0.0f, 0.0f},
                                        {0.2f, 6.0f},
                                        {0.4f, -6.0f},
                                        {0.6f, 6.0f},
                                        {0.8f, -6.0f},
                                        {1.0f, 6.0f},
                                        {1.2f, -6.0f},
                                        {1.6f, 0.0f}})
                       .Make();
        // Scale x goes from 1 to -1 in 0.3 seconds, holds there until 1.6 and returns, so the dog
        // looks the other way and faces forward again at the end.
        auto look = awake("Dog_Look", 2.0f, "Dog_Sit")
                        .Scale("Sprite", {{0.0f, {1.0f, 1.0f}},
                                          {0.3f, {-1.0f, 1.0f}},
                                          {1.6f, {-1.0f, 1.0f}},
                                          {2.0f, {1.0f, 1.0f}}})
                        .Make();
        // Two hops, 50 high and then 30, ending on the ground.
        auto happy = awake("Dog_Happy", 1.0f, "Dog_Happy")
                         .Move("Sprite", {{0.0f, {0.0f, 0.0f}},
                                          {0.25f, {0.0f, 50.0f}},
                                          {0.5f, {0.0f, 0.0f}},
                                          {0.75f, {0.0f, 30.0f}},
                                          {1.0f, {0.0f, 0.0f}}})
                         .Make();
        // The "Zzz" drifts up from its built position and is fully transparent at both ends of the
        // loop, which hides its jump back to the start.
        auto nap = ClipMaker("Dog_Sleep", 2.0f, Engine::WrapMode::Loop)
                       .Pictures("Sprite", {{0.0f, "Dog_Sleep"}})
                       .Show("Zzz", {{0.0f, true}})
                       .Move("Zzz", {{0.0f, {40.0f, 70.0f}}, {2.0f, {70.0f, 120.0f}}})
                       .Fade("Zzz", {{0.0f, 0.0f}, {0.4f, 1.0f}, {1.6f, 1.0f}, {2.0f, 0.0f}})
                       .Make();

        Engine::AnimatorController made;
        made.Name = "Dog";
        using Type = Engine::AnimatorParameterType;
        // "SleepTime" starts at 1 so that an untouched dog takes the way to the nap; at this point
        // only its sign counts, and the sleeping state then draws the real length.
        made.Parameters = {{std::string(Dog::SLEEPING), Type::Bool, 0.0f},
                           {std::string(Dog::SLEEP_TIME), Type::Float, 1.0f},
                           {std::string(Dog::ACTION), Type::Int, 0.0f},
                           {std::string(Dog::REWARD_TAKEN), Type::Bool, 0.0f}};
        Engine::AnimatorLayer& layer = made.Layers.emplace_back();
        layer.Name = "Base";
        layer.DefaultState = "Start";
        layer.States = {State("Start", nullptr),
                        State("Decision", nullptr, {std::string(DogAnimState_Decision::NAME)}),
                        State("Idle_0", breathe),
                        State("Idle_1", wag),
                        State("Idle_2", look),
                        State("Reward", happy),
                        State("Sleeping", nap, {std::string(DogAnimState_Sleeping::NAME)})};
        using Mode = Engine::AnimatorConditionMode;
        // A scene starts with a nap unless the dog was woken at start ("SleepTime" -1).
        layer.Transitions = {Way("Start", "Sleeping", {When(Dog::SLEEP_TIME, Mode::Greater, 0.0f)}, 0.05f),
                             Way("Start", "Decision", {When(Dog::SLEEP_TIME, Mode::Less, 0.0f)}, 0.05f)};
        // Action 0 plays "Idle_0", 1 plays "Idle_1" and 2 plays "Idle_2". Each returns to
        // "Decision" when its clip is through, and that return is what makes the decision
        // behaviour count and choose again. IDLE_ACTIONS has to match the number of idle states
        // above and stay at or below REWARD_ACTION, or an idle choice would also trigger the
        // reward.
        for (int32_t action = 0; action < Dog::IDLE_ACTIONS; ++action)
        {
            const std::string idle = "Idle_" + std::to_string(action);
            layer.Transitions.push_back(
                Way("Decision", idle, {When(Dog::ACTION, Mode::Equals, float(action))}));
            layer.Transitions.push_back(Way(idle, "Decision", {}, 1.0f));
        }
        layer.Transitions.push_back(
            Way("Decision", "Sleeping", {When(Dog::ACTION, Mode::Equals, float(Dog::NO_ACTION))}));
        // Can interrupt any state, so the dog reacts to a tap without finishing its idle clip. The
        // second condition keeps the reaction out of a nap.
        layer.Transitions.push_back(Way(
            std::string(Engine::AnimatorTransition::AnyState), "Reward",
            {When(Dog::ACTION, Mode::Equals, float(Dog::REWARD_ACTION)), When(Dog::SLEEPING, Mode::IfNot)}));
        // Entering "Decision" again overwrites the reward value in "Action", so the reaction does
        // not repeat.
        layer.Transitions.push_back(Way("Reward", "Decision", {}, 1.0f));
        // Works only because the sleeping behaviour raises the flag on entry: the parameter's
        // default is false, which would end the nap at once.
        layer.Transitions.push_back(Way("Sleeping", "Decision", {When(Dog::SLEEPING, Mode::IfNot)}));
        return Prepared(std::move(made));
    }();
    return controller;
}

// The animator sits on Body, so the clips reach "Sprite" and "Zzz" but not the bell, the button or
// the reward point, which hang on the root and keep still while the dog hops or turns.
void LifeTemplates::BuildDog(Engine::GameObject& root)
{
    auto* dog = root.AddComponent<Dog>();
    Engine::Transform* body = Place("Body", {0.0f, 0.0f}, &root.GetTransform());
    Engine::CreateSprite("Sprite", Art("Dog_Sleep"), {0.0f, 0.0f}, LAYER, ORDER_FIGURE, body);
    Engine::SpriteRenderer* zzz =
        Engine::CreateSprite("Zzz", Art("Zzz"), {40.0f, 70.0f}, LAYER, ORDER_FIGURE + 1, body);
    // The picture starts asleep with "Zzz" hidden; the nap clip shows it.
    zzz->GetGameObject().SetActive(false);

    Engine::Transform* bell = Place("Bell", {-70.0f, 90.0f}, &root.GetTransform());
    Engine::CreateSprite("Picture", Art("Bell"), {0.0f, 0.0f}, LAYER, ORDER_FIGURE + 2, bell);
    Engine::ParticleSettings notes;
    notes.Duration = 1.2f;
    // The notes wait for RingBell to play them, and do not start merely because the bell is
    // switched on.
    notes.PlayOnAwake = false;
    notes.StartLifetime = {0.8f, 1.2f};
    notes.StartSpeed = {60.0f, 110.0f};
    notes.StartSize = {0.7f, 1.0f};
    notes.Shape = Engine::ParticleShape::Cone;
    notes.Angle = 35.0f;
    notes.MaxParticles = 12;
    notes.Bursts = {Engine::ParticleBurst{0.0f, 3, 3, 0.3f}};
    // Fades each note from opaque to transparent, so it does not vanish abruptly.
    notes.ColorOverLifetime = {{0.0f, Engine::Color::White()}, {1.0f, Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}}};
    notes.Sprite = Art("Note");
    notes.SortingOrder = ORDER_FIGURE + 3;
    Place("Notes", {0.0f, 30.0f}, bell)->GetGameObject().AddComponent<Engine::ParticleSystem>(notes);
    bell->GetGameObject().AddComponent<Engine::AudioSource>(Engine::AudioClip::Load(Dog::BELL_SOUND));
    // Off until a tap rings it. Dog::BellRinging reads this active state, so a bell left on would
    // block every tap on the sleeping dog.
    bell->GetGameObject().SetActive(false);

    dog->m_Animator = body->GetGameObject().AddComponent<Engine::Animator>(DogController());
    dog->m_Bell = &bell->GetGameObject();
    dog->m_Button = AddButton(&root.GetTransform(), {170.0f, 140.0f}, {0.0f, 20.0f});
    dog->m_RewardPos = Place("Reward", {0.0f, 70.0f}, &root.GetTransform());
}

// ---- the gull ----------------------------------------------------------------------------------

void LifeTemplates::BuildBird(Engine::GameObject& root)
{
    auto* bird = root.AddComponent<BirdVisual>();
    Engine::Transform* body = Place("Root", {0.0f, 0.0f}, &root.GetTransform());
    Engine::CreateSprite("Body", Art("Gull_Up"), {0.0f, 0.0f}, SKY_LAYER, ORDER_FIGURE, body);
    bird->m_Root = body;
    // Hangs on the moving body, so the tap box follows the gull in flight.
    bird->m_Button = AddButton(body, {190.0f, 130.0f});

    // The clips play on the root object, so their paths start with "Root". The flights run from
    // one side, -w or w, to the other, with keys at fractions of t so that the curve keeps its
    // shape if the duration is changed.
    const float w = BIRD_FLY_HALF_WIDTH;
    const float t = BIRD_FLY_SECONDS;
    auto* animation = root.AddComponent<Engine::Animation>();
    // Nothing plays until a clip is started by name.
    animation->SetPlayAutomatically(false);
    animation->AddClip(ClipMaker("Gull_Fly_Right", t, Engine::WrapMode::Once)
                           .Move("Root", {{0.0f, {-w, 0.0f}},
                                          {t * 0.35f, {-w * 0.3f, 50.0f}},
                                          {t * 0.7f, {w * 0.4f, -20.0f}},
                                          {t, {w, 40.0f}}})
                           .Scale("Root/Body", {{0.0f, {1.0f, 1.0f}}})
                           .Flap("Root/Body", 0.5f)
                           .Make());
    // One key holds its value for the whole clip: scale x of -1 mirrors the gull to face left, and
    // the matching key in the right flight sets it back to 1.
    animation->AddClip(ClipMaker("Gull_Fly_Left", t, Engine::WrapMode::Once)
                           .Move("Root", {{0.0f, {w, 30.0f}},
                                          {t * 0.4f, {w * 0.2f, -30.0f}},
                                          {t * 0.75f, {-w * 0.4f, 40.0f}},
                                          {t, {-w, 0.0f}}})
                           .Scale("Root/Body", {{0.0f, {-1.0f, 1.0f}}})
                           .Flap("Root/Body", 0.5f)
                           .Make());
    animation->AddClip(
        ClipMaker("Gull_Collect", 0.8f, Engine::WrapMode::Once)
            .Scale("Root/Body", {{0.0f, {1.0f, 1.0f}}, {0.3f, {1.35f, 1.35f}}, {0.8f, {1.0f, 1.0f}}})
            .Turn("Root/Body", {{0.0f, 0.0f}, {0.8f, 360.0f}})
            .Flap("Root/Body", 0.2f)
            .Make());
    // The single turn key puts the body upright again after the full turn of the collect clip.
    animation->AddClip(ClipMaker("Gull_FlyAway", 2.0f, Engine::WrapMode::Once)
                           .Move("Root", {{0.0f, {0.0f, 0.0f}}, {2.0f, {650.0f, 750.0f}}})
                           .Turn("Root/Body", {{0.0f, 0.0f}})
                           .Flap("Root/Body", 0.3f)
                           .Make());
    bird->m_Animation = animation;
    // These names must equal the clip names above, as the clips are found by name.
    bird->m_FlyAnimation = {"Gull_Fly_Right", "Gull_Fly_Left"};
    bird->m_CollectAnimation = {"Gull_Collect"};
    bird->m_FlyAwayAnimation = {"Gull_FlyAway"};
}

// ---- the dolphin -------------------------------------------------------------------------------

void LifeTemplates::BuildDolphin(Engine::GameObject& root)
{
    auto* animal = root.AddComponent<AquaAnimalVisual>();
    Engine::Transform* body = Place("Root", {0.0f, 0.0f}, &root.GetTransform());
    Engine::CreateSprite("Body", Art("Dolphin"), {0.0f, 0.0f}, LAYER, ORDER_FIGURE, body);
    animal->m_Root = body;
    animal->m_Button = AddButton(body, {220.0f, 150.0f});

    auto* animation = root.AddComponent<Engine::Animation>();
    animation->SetPlayAutomatically(false);
    // Rises from (-60, -90) to (0, 0) while the tilt goes from 30 to 0, and is fully visible after
    // half of the 1.2 seconds. The wait, jump and dive clips all begin at (0, 0), so each can
    // follow the surfaced pose without a jump in position.
    animation->AddClip(ClipMaker("Dolphin_Surface", 1.2f, Engine::WrapMode::Once)
                           .Move("Root", {{0.0f, {-60.0f, -90.0f}}, {1.2f, {0.0f, 0.0f}}})
                           .Turn("Root", {{0.0f, 30.0f}, {1.2f, 0.0f}})
                           .Fade("Root/Body", {{0.0f, 0.0f}, {0.6f, 1.0f}})
                           .Make());
    // Bobs by 14 and back in a seamless loop. The single alpha key keeps the dolphin fully
    // visible.
    animation->AddClip(ClipMaker("Dolphin_Wait", 1.5f, Engine::WrapMode::Loop)
                           .Move("Root", {{0.0f, {0.0f, 0.0f}}, {0.75f, {0.0f, 14.0f}}, {1.5f, {0.0f, 0.0f}}})
                           .Fade("Root/Body", {{0.0f, 1.0f}})
                           .Make());
    animation->AddClip(
        ClipMaker("Dolphin_Jump", 1.0f, Engine::WrapMode::Once)
            .Move("Root", {{0.0f, {0.0f, 0.0f}}, {0.5f, {40.0f, 170.0f}}, {1.0f, {80.0f, 0.0f}}})
            .Turn("Root", {{0.0f, 25.0f}, {0.5f, 0.0f}, {1.0f, -30.0f}})
            .Make());
    animation->AddClip(ClipMaker("Dolphin_Dive", 1.0f, Engine::WrapMode::Once)
                           .Move("Root", {{0.0f, {0.0f, 0.0f}}, {1.0f, {60.0f, -100.0f}}})
                           .Turn("Root", {{0.0f, 0.0f}, {1.0f, -35.0f}})
                           .Fade("Root/Body", {{0.0f, 1.0f}, {1.0f, 0.0f}})
                           .Make());
    animal->m_Animation = animation;
    animal->m_SwimAnimation = {"Dolphin_Surface"};
    animal->m_WaitForCollectAnimation = {"Dolphin_Wait"};
    animal->m_CollectAnimation = {"Dolphin_Jump"};
    animal->m_SwimAwayAnimation = {"Dolphin_Dive"};
}

// Leaves an existing template in place, so calling it again has no effect.
void LifeTemplates::RegisterAnimals()
{
    if (Engine::Resources::LoadTemplate(DOLPHIN) != nullptr)
        return;
    Engine::Resources::RegisterTemplate(std::string(DOLPHIN),
                                        [](Engine::GameObject& root) { BuildDolphin(root); });
}

// ---- the port scene's part -----------------------------------------------------------------------

void LifeTemplates::BuildPortLife(Engine::GameObject& port)
{
    Engine::Transform* at = &port.GetTransform();
    Engine::CreateObjectAt("Chests", {0.0f, 0.0f}, at)->AddComponent<ChestVisualSpawner>();

    Engine::GameObject* birds = Engine::CreateObjectAt("Birds", {BIRD_SPAWNER_X, 0.0f}, at);
    auto* birdSpawner = birds->AddComponent<BirdSpawner>();
    birdSpawner->m_BirdSpawnPoint = Place("Bird Spawn Point", {0.0f, 0.0f}, &birds->GetTransform());
    // The gull is built once as part of the scene and handed to its spawner. The sea animal
    // spawner gets only a spawn point, as the dolphin comes from the registered template.
    Engine::GameObject* bird = Engine::CreateObjectAt("Gull", {0.0f, 0.0f}, birdSpawner->m_BirdSpawnPoint);
    BuildBird(*bird);
    birdSpawner->m_BirdVisual = bird->GetComponent<BirdVisual>();

    Engine::GameObject* animals = Engine::CreateObjectAt("Sea Animals", {AQUA_SPAWNER_X, 0.0f}, at);
    auto* animalSpawner = animals->AddComponent<AquaAnimalSpawner>();
    animalSpawner->m_AquaticAnimalSpawnPoint =
        Place("Animal Spawn Point", {0.0f, 0.0f}, &animals->GetTransform());

    // Built straight into the scene and not cloned, so the pointers set by BuildDog already name
    // this dog's own parts.
    BuildDog(*Engine::CreateObjectAt("Dog", DOG_POS, at));
}

} // namespace Ostrel::Game

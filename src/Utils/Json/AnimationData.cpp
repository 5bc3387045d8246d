/*
 * Teaches the JSON mapper the shape of the animation assets and reads clips and controllers with
 * it. DescribeTypes ties JSON names to C++ members and enumeration values, both readers call it
 * before they map, and Install hands the readers to the engine. The quoted names are the file
 * format: a C++ member can be renamed without touching the data, but a changed string no longer
 * matches existing files.
 */
#include "Utils/Json/AnimationData.h"

#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeBuilder.h"
#include "engine/Anim/AnimationAssets.h"

namespace Ostrel::Shared::Json
{

// Goes from the enumerations through the parts of a clip to the parts of a controller. The readers
// call this on each read, so it has to stay repeatable. None of the lambdas captures anything, so
// they depend on nothing local to this call.
void AnimationData::DescribeTypes()
{
    using namespace Engine;
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Describe<WrapMode>(
        [](TypeBuilder<WrapMode>& t)
        {
            t.Name("Engine.WrapMode").Value("Default", WrapMode::Default).Value("Once", WrapMode::Once);
            t.Value("Loop", WrapMode::Loop).Value("PingPong", WrapMode::PingPong);
            t.Value("ClampForever", WrapMode::ClampForever);
        });
    // A curve's "Property" takes one of these names. A new enumeration member needs its own Value
    // here before a file can name it.
    registry.Describe<AnimatedProperty>(
        [](TypeBuilder<AnimatedProperty>& t)
        {
            t.Name("Engine.AnimatedProperty").Value("LocalPosition", AnimatedProperty::LocalPosition);
            t.Value("LocalEulerAngles", AnimatedProperty::LocalEulerAngles);
            t.Value("LocalScale", AnimatedProperty::LocalScale).Value("Color", AnimatedProperty::Color);
            t.Value("Alpha", AnimatedProperty::Alpha).Value("Active", AnimatedProperty::Active);
            t.Value("Sprite", AnimatedProperty::Sprite);
        });
    registry.Describe<CurveInterpolation>(
        [](TypeBuilder<CurveInterpolation>& t)
        {
            t.Name("Engine.CurveInterpolation").Value("Linear", CurveInterpolation::Linear);
            t.Value("Constant", CurveInterpolation::Constant).Value("Smooth", CurveInterpolation::Smooth);
        });
    registry.Describe<AnimatorParameterType>(
        [](TypeBuilder<AnimatorParameterType>& t)
        {
            t.Name("Engine.AnimatorParameterType").Value("Float", AnimatorParameterType::Float);
            t.Value("Int", AnimatorParameterType::Int).Value("Bool", AnimatorParameterType::Bool);
            t.Value("Trigger", AnimatorParameterType::Trigger);
        });
    // Files hold the names and not the numbers, so "Greater" still reads as
    // AnimatorConditionMode::Greater after the enumerators are reordered.
    registry.Describe<AnimatorConditionMode>(
        [](TypeBuilder<AnimatorConditionMode>& t)
        {
            t.Name("Engine.AnimatorConditionMode").Value("If", AnimatorConditionMode::If);
            t.Value("IfNot", AnimatorConditionMode::IfNot).Value("Greater", AnimatorConditionMode::Greater);
            t.Value("Less", AnimatorConditionMode::Less).Value("Equals", AnimatorConditionMode::Equals);
            t.Value("NotEqual", AnimatorConditionMode::NotEqual);
        });

    registry.Describe<Keyframe>(
        [](TypeBuilder<Keyframe>& t)
        { t.Name("Engine.Keyframe").Field("Time", &Keyframe::Time).Field("Value", &Keyframe::Value); });
    registry.Describe<SpriteKey>(
        [](TypeBuilder<SpriteKey>& t)
        { t.Name("Engine.SpriteKey").Field("Time", &SpriteKey::Time).Field("Sprite", &SpriteKey::Sprite); });
    registry.Describe<AnimationCurve>(
        [](TypeBuilder<AnimationCurve>& t)
        {
            t.Name("Engine.AnimationCurve").Field("Path", &AnimationCurve::Path);
            t.Field("Property", &AnimationCurve::Property)
                .Field("Interpolation", &AnimationCurve::Interpolation);
            // Ordinary keys and sprite keys are separate types, one with a Value and one with a
            // Sprite, so a curve has a list for each; both kinds carry their own Time.
            t.Field("Keys", &AnimationCurve::Keys).Field("Sprites", &AnimationCurve::Sprites);
        });
    registry.Describe<AnimationEvent>(
        [](TypeBuilder<AnimationEvent>& t)
        {
            t.Name("Engine.AnimationEvent").Field("Time", &AnimationEvent::Time);
            t.Field("FunctionName", &AnimationEvent::FunctionName)
                .Field("IntParameter", &AnimationEvent::IntParameter);
            // The int, float and string parameters are separate members, so one event can carry
            // all three at once.
            t.Field("FloatParameter", &AnimationEvent::FloatParameter);
            t.Field("StringParameter", &AnimationEvent::StringParameter);
        });
    registry.Describe<AnimationClip>(
        [](TypeBuilder<AnimationClip>& t)
        {
            t.Name("Engine.AnimationClip")
                .Field("Name", &AnimationClip::Name)
                .Field("Length", &AnimationClip::Length);
            // The JSON name and the member differ here: "WrapMode" fills AnimationClip::Wrap, so a
            // clip with "WrapMode":"Loop" ends up with Wrap equal to WrapMode::Loop.
            t.Field("FrameRate", &AnimationClip::FrameRate).Field("WrapMode", &AnimationClip::Wrap);
            t.Field("Curves", &AnimationClip::Curves).Field("Events", &AnimationClip::Events);
        });

    registry.Describe<AnimatorParameter>(
        [](TypeBuilder<AnimatorParameter>& t)
        {
            t.Name("Engine.AnimatorParameter").Field("Name", &AnimatorParameter::Name);
            t.Field("Type", &AnimatorParameter::Type).Field("Default", &AnimatorParameter::Default);
        });
    registry.Describe<AnimatorCondition>(
        [](TypeBuilder<AnimatorCondition>& t)
        {
            t.Name("Engine.AnimatorCondition").Field("Parameter", &AnimatorCondition::Parameter);
            t.Field("Mode", &AnimatorCondition::Mode).Field("Threshold", &AnimatorCondition::Threshold);
        });
    registry.Describe<AnimatorTransition>(
        [](TypeBuilder<AnimatorTransition>& t)
        {
            t.Name("Engine.AnimatorTransition").Field("From", &AnimatorTransition::From);
            // HasExitTime and ExitTime are separate fields, so the number alone does not stand for
            // the flag; a file sets each by its own name.
            t.Field("To", &AnimatorTransition::To).Field("HasExitTime", &AnimatorTransition::HasExitTime);
            t.Field("ExitTime", &AnimatorTransition::ExitTime)
                .Field("Duration", &AnimatorTransition::Duration);
            t.Field("Offset", &AnimatorTransition::Offset);
            t.Field("CanTransitionToSelf", &AnimatorTransition::CanTransitionToSelf);
            t.Field("Conditions", &AnimatorTransition::Conditions);
        });
    registry.Describe<AnimatorState>(
        [](TypeBuilder<AnimatorState>& t)
        {
            t.Name("Engine.AnimatorState")
                .Field("Name", &AnimatorState::Name)
                .Field("Clip", &AnimatorState::Clip);
            t.Field("Speed", &AnimatorState::Speed).Field("Behaviours", &AnimatorState::Behaviours);
        });
    registry.Describe<AnimatorLayer>(
        [](TypeBuilder<AnimatorLayer>& t)
        {
            t.Name("Engine.AnimatorLayer")
                .Field("Name", &AnimatorLayer::Name)
                .Field("Weight", &AnimatorLayer::Weight);
            t.Field("DefaultState", &AnimatorLayer::DefaultState).Field("States", &AnimatorLayer::States);
            // Transitions sit beside the states in the layer and not inside them, so a state's own
            // JSON object lists none; the From and To of a transition give its two ends.
            t.Field("Transitions", &AnimatorLayer::Transitions);
        });
    registry.Describe<AnimatorController>(
        [](TypeBuilder<AnimatorController>& t)
        {
            t.Name("Engine.AnimatorController").Field("Name", &AnimatorController::Name);
            // Parameters belong to the controller and not to a layer, so there is one set for the
            // whole controller, whatever the number of layers.
            t.Field("Parameters", &AnimatorController::Parameters)
                .Field("Layers", &AnimatorController::Layers);
        });
}

std::shared_ptr<Engine::AnimationClip> AnimationData::ReadClip(std::string_view json)
{
    // Has to come before ToObject, which relies on the descriptions, and a caller may use this
    // reader without having run Install.
    DescribeTypes();
    // Each call makes a new clip and keeps no copy here, so reading the same text twice gives two
    // independent objects. ToObject runs before make_shared allocates, so a mapping error leaves
    // no half-filled clip behind.
    return std::make_shared<Engine::AnimationClip>(Mapper::ToObject<Engine::AnimationClip>(json));
}

std::shared_ptr<Engine::AnimatorController> AnimationData::ReadController(std::string_view json)
{
    DescribeTypes();
    // Works like ReadClip: a new controller for each call, owned by whoever holds the returned
    // pointer.
    return std::make_shared<Engine::AnimatorController>(Mapper::ToObject<Engine::AnimatorController>(json));
}

void AnimationData::Install()
{
    // The types are described before the engine can reach the readers. Both readers are static
    // functions, so plain pointers are enough and no AnimationData object has to stay alive.
    DescribeTypes();
    Engine::AnimationAssets::SetReaders(&ReadClip, &ReadController);
}

} // namespace Ostrel::Shared::Json

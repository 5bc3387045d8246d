#include "engine/Anim/Animation.h"
#include "engine/Anim/ParticleSystem.h"

#include "EngineFixture.h"

namespace
{

using EngineTests::EngineFixture;

// Starts with one frame, so every later frame advances by its full time.
class AnimTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Frame();
    }
};

TEST_F(AnimTest, EffectPlaysForItsDurationWhenActivatedThenStops)
{
    Engine::GameObject* object = Engine::GameObject::Create("Effect");
    object->SetActive(false);
    auto* effect = object->AddComponent<Engine::ParticleSystem>(0.25f);
    EXPECT_FALSE(effect->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying()) << "plays on activation";
    Frame(0.1);
    Frame(0.1);
    EXPECT_TRUE(effect->IsPlaying());
    Frame(0.1);
    EXPECT_FALSE(effect->IsPlaying());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying()) << "activating again replays it";
    object->SetActive(false);
    EXPECT_FALSE(effect->IsPlaying()) << "deactivation stops it";
}

TEST_F(AnimTest, StopWithChildrenReachesEffectsBelow)
{
    auto* parent = Engine::GameObject::Create("Parent")->AddComponent<Engine::ParticleSystem>(5.0f);
    auto* child = Engine::GameObject::Create("Child", &parent->GetTransform())
                      ->AddComponent<Engine::ParticleSystem>(5.0f);
    parent->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    parent->Play();
    parent->Stop(true);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(AnimTest, LoopingEffectAndAnimationClip)
{
    auto* looping = Engine::GameObject::Create("Loop")->AddComponent<Engine::ParticleSystem>(0.1f, true);
    auto* clip = Engine::GameObject::Create("Clip")->AddComponent<Engine::Animation>(0.15f);
    auto* manual = Engine::GameObject::Create("Manual")->AddComponent<Engine::Animation>(1.0f, false);
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_FALSE(manual->IsPlaying()) << "no automatic play";
    Frames(2);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_FALSE(clip->IsPlaying());
    manual->Play();
    EXPECT_TRUE(manual->IsPlaying());
}

} // namespace

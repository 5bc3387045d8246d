/*
 * Drives the toggle, particle and hide-after-animation components directly and checks the
 * transforms, flags and sounds they leave behind. Toggle tests call the pointer handlers by hand,
 * while the effect and animation tests advance time with Frame and Frames. A step is 0.1 s and the
 * first counts as zero, so n frames play (n - 1) * 0.1 s of a 0.25 s clip; the exact frame counts
 * depend on that. The toggle's sound player and enabled transform are static, so toggles share
 * them.
 */
#include "Utils/GuiToggle.h"
#include "Utils/HideAfterAnimation.h"
#include "Utils/ParticleRenderer.h"

#include "engine/EngineFixture.h"

#include <string>
#include <vector>

namespace
{

using EngineTests::EngineFixture;

class SceneComponentsTest : public EngineFixture
{
protected:
    Engine::PointerEventData m_Pointer;
};

TEST_F(SceneComponentsTest, ToggleShrinksWhilePressedAndRestoresOnRelease)
{
    auto* toggle = Engine::GameObject::Create("Switch")->AddComponent<GuiToggle>("Sounds/Click");
    toggle->OnPointerDown(m_Pointer);
    EXPECT_FLOAT_EQ(toggle->GetTransform().LocalScale().x, 0.93f);
    toggle->OnPointerUp(m_Pointer); // also when released outside the toggle
    EXPECT_FLOAT_EQ(toggle->GetTransform().LocalScale().x, 1.0f);
    toggle->SetInteractable(false);
    toggle->OnPointerDown(m_Pointer);
    EXPECT_FLOAT_EQ(toggle->GetTransform().LocalScale().x, 1.0f) << "not interactable: no pressed look";
}

TEST_F(SceneComponentsTest, ToggleClickSwitchesAndPlaysTheSoundOnce)
{
    std::vector<std::string> played;
    // The player is static and the lambda holds a reference to the local list, so it must be
    // replaced before the list goes out of scope. A trailing ~ records that pitch variation was
    // asked for.
    GuiToggle::SetSoundPlayer([&](std::string_view clip, bool variatePitch)
                              { played.push_back(std::string(clip) + (variatePitch ? "~" : "")); });
    auto* toggle = Engine::GameObject::Create("Switch")->AddComponent<GuiToggle>("Sounds/Click");
    toggle->OnPointerClick(m_Pointer);
    EXPECT_TRUE(toggle->IsOn());
    toggle->OnSubmit();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/Click~", "Sounds/Click~"}));

    auto* silent = Engine::GameObject::Create("Silent")->AddComponent<GuiToggle>();
    silent->OnPointerClick(m_Pointer);
    EXPECT_EQ(played.size(), 2u) << "no clip, no sound";
    // An empty function removes the player and with it the reference to the local list; a later
    // click must cope with having none.
    GuiToggle::SetSoundPlayer({});
    toggle->OnPointerClick(m_Pointer);
    EXPECT_EQ(played.size(), 2u) << "no screen manager, no sound";
}

TEST_F(SceneComponentsTest, EnabledTransformLocksOutOtherToggles)
{
    auto* allowed = Engine::GameObject::Create("Allowed")->AddComponent<GuiToggle>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<GuiToggle>();
    // From here only the toggle on this transform reacts. Press, click and submit on the other one
    // must leave both its state and its scale alone.
    GuiToggle::SetEnabledTransform(&allowed->GetTransform());
    other->OnPointerDown(m_Pointer);
    other->OnPointerClick(m_Pointer);
    other->OnSubmit();
    EXPECT_FALSE(other->IsOn());
    EXPECT_FLOAT_EQ(other->GetTransform().LocalScale().x, 1.0f);
    allowed->OnPointerClick(m_Pointer);
    EXPECT_TRUE(allowed->IsOn());
}

TEST_F(SceneComponentsTest, ToggleKeepsItsAuthoredScale)
{
    Engine::GameObject* object = Engine::GameObject::Create("Big");
    // The scale is set before the toggle is added and enabled, so the toggle finds 2.0 as its
    // normal size. Pressed, it is 2.0 * 0.93 = 1.86 rather than a fixed 0.93.
    object->SetActive(false);
    object->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* toggle = object->AddComponent<GuiToggle>();
    object->SetActive(true);
    toggle->OnPointerDown(m_Pointer);
    EXPECT_FLOAT_EQ(toggle->GetTransform().LocalScale().y, 1.86f);
    // No release arrives here: the object is switched off while pressed, so enabling has to bring
    // back 2.0 by itself.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(toggle->GetTransform().LocalScale().y, 2.0f) << "enabling restores the scale";
}

// An effect template of 0.25 s with a child effect, on layer 0.
class ParticleRendererTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Template = Engine::GameObject::CreateTemplate("Sparkle");
        m_Template->AddComponent<Engine::ParticleSystem>(0.25f);
        // Parented to the template so that the effect made from it has a second system, needed to
        // check that layer and stop reach the children.
        Engine::GameObject* child = Engine::GameObject::Create("Dust", &m_Template->GetTransform());
        child->AddComponent<Engine::ParticleSystem>(0.25f);
    }
    // Puts the owner on layer 5, unlike the template's 0, so that a layer taken from the owner can
    // be told apart. The offset raises the effect by 1 on y, and flip turns it by 180 degrees
    // about y.
    ParticleRenderer* MakeRenderer(bool flip)
    {
        Engine::GameObject* owner = Engine::GameObject::Create("Chest");
        owner->SetLayer(5);
        return owner->AddComponent<ParticleRenderer>(m_Template->GetComponent<Engine::ParticleSystem>(),
                                                     Engine::Vector3{0.0f, 1.0f, 0.0f}, flip);
    }

    std::unique_ptr<Engine::GameObject> m_Template;
};

TEST_F(ParticleRendererTest, MakesTheEffectOnceAsAnInactiveChild)
{
    ParticleRenderer* renderer = MakeRenderer(true);
    EXPECT_FALSE(renderer->Enabled()) << "disabled after creation";
    Engine::ParticleSystem* effect = renderer->ParticleSystem();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), &renderer->GetTransform());
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(effect->GetTransform().LocalPosition().y, 1.0f);
    EXPECT_NEAR(effect->GetTransform().LocalEulerAngles().y, 180.0f, 1e-3f);
    for (Engine::Transform* part : effect->GetGameObject().GetComponentsInChildren<Engine::Transform>(true))
        EXPECT_EQ(part->GetGameObject().Layer(), 5);
    EXPECT_NEAR(MakeRenderer(false)->ParticleSystem()->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ParticleRendererTest, EnablingPlaysOnceAndTheComponentTurnsItselfOff)
{
    ParticleRenderer* renderer = MakeRenderer(false);
    Engine::ParticleSystem* effect = renderer->ParticleSystem();
    renderer->SetEnabled(true);
    EXPECT_TRUE(effect->IsPlaying());
    Frames(3); // the first frame has no elapsed time: 0.2 s played
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_TRUE(renderer->Enabled());
    // The fourth frame brings the playing time to 0.3 s, past the 0.25 s, and the effect stops.
    // The renderer is only expected to be off one frame later.
    Frame();
    EXPECT_FALSE(effect->IsPlaying());
    Frame();
    EXPECT_FALSE(renderer->Enabled()) << "within a frame of the effect's end";
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());

    renderer->SetEnabled(true);
    EXPECT_TRUE(effect->IsPlaying()) << "enabling again replays it";
    renderer->SetEnabled(false);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->GetTransform().GetChild(0)->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

TEST_F(ParticleRendererTest, WithoutTemplateItStaysOff)
{
    auto* renderer = Engine::GameObject::Create("Empty")->AddComponent<ParticleRenderer>();
    // With nothing to play the component undoes the enabling at once, without waiting for a frame.
    renderer->SetEnabled(true);
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_EQ(renderer->ParticleSystem(), nullptr);
}

TEST_F(ParticleRendererTest, CopyKeepsItsOwnEffect)
{
    ParticleRenderer* renderer = MakeRenderer(false);
    auto* copy = Engine::GameObject::Instantiate(*renderer);
    ASSERT_NE(copy->ParticleSystem(), nullptr);
    EXPECT_NE(copy->ParticleSystem(), renderer->ParticleSystem());
    EXPECT_EQ(copy->ParticleSystem()->GetTransform().Parent(), &copy->GetTransform());
    // The copy already brings its effect along as a child; making another one would give a count
    // of 2.
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1u);
}

TEST_F(SceneComponentsTest, HideAfterAnimationDeactivatesWhenTheClipEnds)
{
    Engine::GameObject* flyover = Engine::GameObject::Create("Flyover");
    auto fly = std::make_shared<Engine::AnimationClip>();
    fly->Name = "Fly";
    fly->Length = 0.25f;
    auto* animation = flyover->AddComponent<Engine::Animation>(fly);
    flyover->AddComponent<HideAfterAnimation>(animation);
    Frames(2);
    EXPECT_TRUE(flyover->ActiveSelf());
    Frames(2); // the clip ends in the animation step of the last frame, after the components' Update
    EXPECT_TRUE(flyover->ActiveSelf());
    EXPECT_FALSE(animation->IsPlaying());
    // Only this frame's Update finds the animation stopped and deactivates the object.
    Frame();
    EXPECT_FALSE(flyover->ActiveSelf());

    auto* orphan = Engine::GameObject::Create("Orphan")->AddComponent<HideAfterAnimation>();
    Frame();
    EXPECT_FALSE(orphan->Enabled()) << "no animation: it disables itself";
    EXPECT_TRUE(orphan->GetGameObject().ActiveSelf());
}

} // namespace

// Taps and drags through the event system: the object under the pointer, ray casters that can
// be switched off or blocked, presses taken over by drags, and 2D colliders.
#include "RenderFixture.h"

#include "engine/Input/Collider2D.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Render/SpriteRenderer.h"

#include <vector>

namespace
{

using Engine::GameObject;
using Engine::Vector2;
using EngineTests::RenderFixture;

// One list shared by all the components, so it shows the order of events across objects. It
// outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

// Records down, up and click.
class Clickable : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler,
                  public Engine::IPointerClickHandler
{
public:
    explicit Clickable(std::string tag) : m_Tag(std::move(tag)) {}
    void OnPointerDown(Engine::PointerEventData&) override { Log().push_back(m_Tag + ".down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Log().push_back(m_Tag + ".up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Log().push_back(m_Tag + ".click"); }

private:
    std::string m_Tag;
};

// Records the drag, with the total movement it saw.
class Draggable : public Engine::Component,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler
{
public:
    explicit Draggable(std::string tag) : m_Tag(std::move(tag)) {}
    void OnBeginDrag(Engine::PointerEventData&) override { Log().push_back(m_Tag + ".begin"); }
    // Adds up the movement of each drag event, so a test can compare the total with the finger's
    // path.
    void OnDrag(Engine::PointerEventData& data) override { moved += data.delta; }
    void OnEndDrag(Engine::PointerEventData&) override { Log().push_back(m_Tag + ".end"); }
    Vector2 moved;

private:
    std::string m_Tag;
};

// A camera with a ray caster and one event system. Tests place targets, draw a frame with Step,
// move fingers and compare the log.
class PointerInputTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the camera and the objects below are built on what
        // it sets up.
        RenderFixture::SetUp();
        Log().clear();
        m_Camera = MakeCamera();
        m_Raycaster = m_Camera->GetGameObject().AddComponent<Engine::Physics2DRaycaster>();
        m_Events = GameObject::Create("Event System")->AddComponent<Engine::EventSystem>();
    }

    // A 2 x 2 unit tap target with a sprite, at a world point.
    GameObject* Target(const char* name, Vector2 at, int32_t order = 0, Engine::Transform* parent = nullptr)
    {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        object->AddComponent<Engine::SpriteRenderer>(SolidSprite("#ff0000", 200, 200))
            ->SetSortingOrder(order);
        object->AddComponent<Engine::BoxCollider2D>(Vector2{2.0f, 2.0f});
        return object;
    }

    // Fingers are given in screen pixels and targets in world units. The depth of the projected
    // point is dropped.
    Vector2 Screen(Vector2 world) const
    {
        const Engine::Vector3 p = m_Camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {p.x, p.y};
    }

    // A frame drawn, so that the ray casters know what is in front.
    void Step()
    {
        Frame();
        m_Device->RenderFrame();
    }

    // Press and release each get a frame of their own, so the event system handles them one after
    // the other.
    void Tap(Vector2 world)
    {
        Engine::Input::FingerDown(0, Screen(world));
        Step();
        Engine::Input::FingerUp(0, Screen(world));
        Step();
    }

    // Takes the events out and leaves the log empty, so each expectation sees only what happened
    // since the last one.
    std::vector<std::string> TakeLog() { return std::exchange(Log(), {}); }

    Engine::Camera* m_Camera = nullptr;
    Engine::Physics2DRaycaster* m_Raycaster = nullptr;
    Engine::EventSystem* m_Events = nullptr;
};

using Strings = std::vector<std::string>;

// A covers x from -1 to 1 and B from -0.5 to 1.5. So 0.25 lies on both, -0.8 only on A, and (4, 3)
// on neither.
TEST_F(PointerInputTest, ATapOnAnOverlappingPairHitsTheFrontOne)
{
    GameObject* a = Target("A", {0.0f, 0.0f}, 1);
    GameObject* b = Target("B", {0.5f, 0.0f}, 0);
    a->AddComponent<Clickable>("A");
    b->AddComponent<Clickable>("B");
    Step();
    Tap({0.25f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"A.down", "A.up", "A.click"}));
    a->GetComponent<Engine::SpriteRenderer>()->SetSortingOrder(-1);
    // The new order has to be drawn once before the ray caster can go by it.
    Step();
    Tap({0.25f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"B.down", "B.up", "B.click"})) << "the front follows the drawing order";
    Tap({-0.8f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"A.down", "A.up", "A.click"})) << "where only one lies";
    Tap({4.0f, 3.0f});
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PointerInputTest, ADisabledOrBlockedRayCasterLetsTheTapThrough)
{
    Target("World Button", {0.0f, 0.0f})->AddComponent<Clickable>("World");
    // A GUI camera in front, with a panel covering the world button.
    Engine::Camera* gui = MakeCamera();
    // The greater depth draws this camera after the main one, and clearing nothing keeps the
    // world's picture beneath it.
    gui->SetDepth(5.0f);
    gui->SetClearFlags(Engine::CameraClearFlags::Nothing);
    gui->SetCullingMask(1u << 5);
    auto* guiCaster = gui->GetGameObject().AddComponent<Engine::Physics2DRaycaster>();
    // Layer 5 is taken from the main camera and is the only one the GUI camera sees, so each
    // target can be hit through one camera only.
    m_Camera->SetCullingMask(Engine::Camera::EverythingMask & ~(1u << 5));
    GameObject* panel = Target("Panel", {0.0f, 0.0f});
    panel->SetLayer(5);
    panel->AddComponent<Clickable>("Panel");
    Step();
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"Panel.down", "Panel.up", "Panel.click"}))
        << "the deeper camera's caster wins";

    guiCaster->SetEnabled(false);
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"World.down", "World.up", "World.click"}));

    guiCaster->SetEnabled(true);
    // The caster only names the layer that blocks it. It keeps working until the event system
    // raises that same layer, 2.
    guiCaster->SetBlockedBy(2);
    m_Events->SetBlocked(2, true);
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"World.down", "World.up", "World.click"}))
        << "a raised block layer switches it off";
    m_Events->SetBlocked(2, false);
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"Panel.down", "Panel.up", "Panel.click"}));
}

// A scene loaded beside another brings its own event system: only the first one works (a tap is
// one click), and when it goes the second one takes over.
TEST_F(PointerInputTest, OnlyTheCurrentEventSystemWorksAndTheNextTakesOver)
{
    Target("Button", {0.0f, 0.0f})->AddComponent<Clickable>("Button");
    GameObject* second = GameObject::Create("Second Event System");
    second->AddComponent<Engine::EventSystem>();
    Step();
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"Button.down", "Button.up", "Button.click"}));
    // The step after this lets the removal take effect, so that the second system is the current
    // one. m_Events must not be used from here on.
    GameObject::Destroy(&m_Events->GetGameObject());
    Step();
    ASSERT_EQ(Engine::EventSystem::Current(), second->GetComponent<Engine::EventSystem>());
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(PointerInputTest, TheHandlerIsFoundUpTheHierarchy)
{
    GameObject* button = GameObject::Create("Button");
    button->AddComponent<Clickable>("Button");
    // The icon has the collider but no handler, and the button has the handler but no collider.
    // The hit on the child must be passed up to its parent.
    Target("Icon", {0.0f, 0.0f}, 0, &button->GetTransform());
    Step();
    Tap({0.0f, 0.0f});
    EXPECT_EQ(TakeLog(), (Strings{"Button.down", "Button.up", "Button.click"}));
    button->GetComponent<Clickable>()->SetEnabled(false);
    Tap({0.0f, 0.0f});
    EXPECT_TRUE(TakeLog().empty()) << "a disabled handler takes nothing";
}

// The item takes the press, and its parent, the list, takes the drag. Once the finger has moved
// far enough, the item gets its up early and no click, and the list gets the rest of the movement.
TEST_F(PointerInputTest, ADragTakesThePressOverAndNoClickFollows)
{
    GameObject* list = GameObject::Create("List");
    auto* drag = list->AddComponent<Draggable>("List");
    Target("Item", {0.0f, 0.0f}, 0, &list->GetTransform())->AddComponent<Clickable>("Item");
    Step();

    Engine::Input::FingerDown(0, Screen({0.0f, 0.0f}));
    Step();
    Engine::Input::FingerMoved(0, Screen({0.0f, 0.0f}) + Vector2{0.0f, 6.0f});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"Item.down"})) << "6 pixels: not a drag yet";
    Engine::Input::FingerMoved(0, Screen({0.0f, 0.0f}) + Vector2{0.0f, 25.0f});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"List.begin", "Item.up"}));
    Engine::Input::FingerUp(0, Screen({0.0f, 0.0f}) + Vector2{0.0f, 30.0f});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"List.end"}));
    // The move from 6 to 25 pixels gives 19 and the one to the release at 30 gives 5, together 24.
    // The first 6 pixels came before the drag began and are not counted.
    EXPECT_FLOAT_EQ(drag->moved.y, 24.0f) << "every move from the drag's start to the release";

    Engine::Input::FingerDown(0, Screen({0.0f, 0.0f}));
    Step();
    // Five pixels stay below the distance that starts a drag, so the click still goes to the item.
    Engine::Input::FingerMoved(0, Screen({0.0f, 0.0f}) + Vector2{5.0f, 0.0f});
    Step();
    Engine::Input::FingerUp(0, Screen({0.0f, 0.0f}) + Vector2{5.0f, 0.0f});
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"Item.down", "Item.up", "Item.click"})) << "a small slide is still a tap";
}

TEST_F(PointerInputTest, AReleaseElsewhereOrACancelledTouchDoesNotClick)
{
    Target("A", {0.0f, 0.0f})->AddComponent<Clickable>("A");
    Step();
    Engine::Input::FingerDown(0, Screen({0.0f, 0.0f}));
    Step();
    // The finger leaves the target. The up still goes to the object that was pressed, but a click
    // needs the release to be over it too.
    Engine::Input::FingerMoved(0, Screen({4.0f, 3.0f}));
    Step();
    Engine::Input::FingerUp(0, Screen({4.0f, 3.0f}));
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"A.down", "A.up"}));

    Engine::Input::FingerDown(1, Screen({0.0f, 0.0f}));
    Step();
    // The last argument marks the touch as cancelled: the release is on the target, yet only the
    // up follows.
    Engine::Input::FingerUp(1, Screen({0.0f, 0.0f}), true);
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"A.down", "A.up"}));
    // With no finger left on the screen, no pointer may still count as being over an object.
    EXPECT_FALSE(m_Events->IsPointerOverGameObject());
}

TEST_F(PointerInputTest, EveryFingerIsAPointerOfItsOwn)
{
    Target("A", {-3.0f, 0.0f})->AddComponent<Clickable>("A");
    Target("B", {3.0f, 0.0f})->AddComponent<Clickable>("B");
    Step();
    // Both presses fall into the same frame and must not replace each other.
    Engine::Input::FingerDown(1, Screen({-3.0f, 0.0f}));
    Engine::Input::FingerDown(2, Screen({3.0f, 0.0f}));
    Step();
    EXPECT_TRUE(m_Events->IsPointerOverGameObject(1));
    ASSERT_NE(m_Events->GetPointer(2), nullptr);
    EXPECT_EQ(m_Events->GetPointer(2)->PointerPress()->Name(), "B");
    // Finger 2 is lifted first, yet the expected log has finger 1's up and click before those of
    // finger 2.
    Engine::Input::FingerUp(2, Screen({3.0f, 0.0f}));
    Engine::Input::FingerUp(1, Screen({-3.0f, 0.0f}));
    Step();
    EXPECT_EQ(TakeLog(), (Strings{"A.down", "B.down", "A.up", "A.click", "B.up", "B.click"}));
}

// Colliders are asked directly here, without pointers, so the plain engine fixture is enough.
class Collider2DTest : public EngineTests::EngineFixture
{
};

// The box covers x from 0 to 2 and y from -0.5 to 0.5, because its centre is offset by 1. Turned
// by 90 degrees it covers y from 0 to 2 and x from -0.5 to 0.5; doubled in scale, y reaches 4, so
// 3.9 is inside.
TEST_F(Collider2DTest, ABoxTurnsScalesAndOffsetsWithItsObject)
{
    GameObject* object = GameObject::Create("Box");
    auto* box = object->AddComponent<Engine::BoxCollider2D>(Vector2{2.0f, 1.0f}, Vector2{1.0f, 0.0f});
    EXPECT_TRUE(box->OverlapPoint({1.9f, 0.4f}));
    EXPECT_FALSE(box->OverlapPoint({-0.1f, 0.0f}));
    object->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(box->OverlapPoint({0.0f, 1.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.9f, 0.0f}));
    object->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_TRUE(box->OverlapPoint({0.0f, 3.9f}));

    object->SetLayer(4);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 3.9f}), box);
    // The mask leaves out layer 4, where the box now is, so the same point finds nothing.
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 3.9f}, ~(1u << 4)), nullptr);
    // A disabled collider is skipped by the global search, even though its shape still covers the
    // point.
    box->SetEnabled(false);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 3.9f}), nullptr);
}

} // namespace

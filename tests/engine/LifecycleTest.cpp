/*
 * Pins down the order in which the engine calls components over their life, within a frame and
 * across scene loads. Probes write each call to a shared log as tag and event, Record adds lines
 * of the test's own, and TakeEvents returns the log and empties it, so each check covers just what
 * happened since the last one. Frame runs one whole frame: starts, updates, late updates, then the
 * pending destructions. Many tests therefore take events before the step they examine, and again
 * after a frame.
 */
#include "EngineFixture.h"

#include "engine/Core/Scene.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"

using namespace EngineTests;
using Engine::GameObject;
using Engine::Object;
using Seq = std::vector<std::string>;

namespace
{
class LifecycleTest : public EngineFixture
{
};

// Awake and OnEnable run inside the call that adds the component, while Start waits for the next
// frame and comes just before the first Update.
TEST_F(LifecycleTest, FullLifeInOrder)
{
    Probe* probe = MakeProbe("a");
    EXPECT_EQ(TakeEvents(), (Seq{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"a.Start", "a.Update", "a.LateUpdate"}));
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"a.Update", "a.LateUpdate"}));
    // Only marks the object: the calls come in the next frame, which already leaves it out of
    // Update and LateUpdate.
    Object::Destroy(&probe->GetGameObject());
    EXPECT_TRUE(TakeEvents().empty()) << "destroy waits for the end of the frame";
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"a.OnDisable", "a.OnDestroy"})) << "no update once destroy was asked for";
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenOnFirstActivation)
{
    GameObject* object = GameObject::Create("a");
    // Must come before the component is added, since on an active object Awake would run at once.
    object->SetActive(false);
    object->AddComponent<Probe>("a");
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
    object->SetActive(true);
    EXPECT_EQ(TakeEvents(), (Seq{"a.Awake", "a.OnEnable"}));
    // Switched off and on before any Start: the enable calls repeat, but the Start still owed
    // comes once, in the next frame.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(TakeEvents(), (Seq{"a.OnDisable", "a.OnEnable"})) << "Awake runs once";
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"a.Start", "a.Update", "a.LateUpdate"}));
}

// Awake depends on the object being active, while OnEnable and Start also need the component to be
// enabled.
TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotStarted)
{
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>("a");
    probe->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(TakeEvents(), (Seq{"a.Awake"}));
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
    // OnEnable runs here, at once; Start and the updates follow in the frame after it.
    probe->SetEnabled(true);
    Frame();
    EXPECT_EQ(TakeEvents(), (Seq{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren)
{
    Probe* parent = MakeProbe("p");
    MakeProbe("c", &parent->GetTransform());
    TakeEvents();
    parent->GetGameObject().SetActive(false);
    // The parent is told before the child, both when switching off and when switching on.
    EXPECT_EQ(TakeEvents(), (Seq{"p.OnDisable", "c.OnDisable"}));
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
    // The child's own active state was never touched, so it comes back with its parent.
    parent->GetGameObject().SetActive(true);
    EXPECT_EQ(TakeEvents(), (Seq{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame)
{
    Probe* spawner = MakeProbe("s");
    spawner->onUpdate = [](Probe& self)
    {
        if (GameObject::Find("n") == nullptr)
            MakeProbe("n");
        self.onUpdate = nullptr;
    };
    TakeEvents();
    Frame();
    // The new probe's Awake and OnEnable fall inside the spawner's Update. It hasn't started, so
    // it gets neither Update nor LateUpdate in this frame.
    EXPECT_EQ(TakeEvents(), (Seq{"s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
    Frame();
    // The start pass runs ahead of all updates, so n.Start comes even before the older probe's
    // Update.
    EXPECT_EQ(TakeEvents(), (Seq{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

// The start pass starts in creation order whatever order the components turned live in; one
// turned live by a Start joins the pass when it was made later, else it starts next frame.
TEST_F(LifecycleTest, StartsFollowCreationOrderAndJoinTheRunningPassWhenLater)
{
    Probe* early = MakeProbe("early");
    Probe* middle = MakeProbe("middle");
    Probe* late = MakeProbe("late");
    // Switched off before any frame, so all three are awoken but still owe their Start.
    for (Probe* probe : {early, middle, late})
        probe->GetGameObject().SetActive(false);
    Frame();
    TakeEvents();
    // Turned live ahead of middle on purpose: if starts followed the order of activation, late
    // would come first.
    late->GetGameObject().SetActive(true);
    middle->onStart = [early, late](Probe&)
    {
        // Early was made before middle, so its turn in the running pass has gone by and it must
        // wait for the next frame.
        early->GetGameObject().SetActive(true);
        // Late is still waiting for its turn; going off and on again must neither lose its Start
        // nor double it.
        late->GetGameObject().SetActive(false);
        late->GetGameObject().SetActive(true);
    };
    middle->GetGameObject().SetActive(true);
    TakeEvents();
    Frame();
    // Early is enabled in this frame but not started, hence it has no Update or LateUpdate here.
    EXPECT_EQ(TakeEvents(),
              (Seq{"middle.Start", "early.OnEnable", "late.OnDisable", "late.OnEnable", "late.Start",
                   "middle.Update", "late.Update", "middle.LateUpdate", "late.LateUpdate"}));
    Frame();
    // Early now starts, and the updates run in creation order again, with early in front.
    EXPECT_EQ(TakeEvents(), (Seq{"early.Start", "early.Update", "middle.Update", "late.Update",
                                 "early.LateUpdate", "middle.LateUpdate", "late.LateUpdate"}));
}

// A component shown and hidden again and again starts once, and one destroyed by another's
// Start before its own turn is never started.
TEST_F(LifecycleTest, StartRunsOnceAndNeverForOneDestroyedBeforeItsTurn)
{
    Probe* killer = MakeProbe("killer");
    Probe* victim = MakeProbe("victim");
    Probe* blinker = MakeProbe("blinker");
    // Runs in the killer's turn, before the victim's, as the killer was made first. The start pass
    // must cope with an entry that vanishes while it is running.
    killer->onStart = [victim](Probe&) { Object::DestroyImmediate(&victim->GetGameObject()); };
    // Each round enables the probe anew, so a pass that took one Start per activation would call
    // it several times.
    for (int i = 0; i < 3; ++i)
    {
        blinker->GetGameObject().SetActive(false);
        blinker->GetGameObject().SetActive(true);
    }
    TakeEvents();
    Frame();
    // The victim had been awoken and enabled, so it still gets OnDisable and OnDestroy, both
    // inside the killer's Start.
    EXPECT_EQ(TakeEvents(),
              (Seq{"killer.Start", "victim.OnDisable", "victim.OnDestroy", "blinker.Start", "killer.Update",
                   "blinker.Update", "killer.LateUpdate", "blinker.LateUpdate"}));
    // The same switch after the Start has run: it must not bring on another.
    blinker->GetGameObject().SetActive(false);
    blinker->GetGameObject().SetActive(true);
    TakeEvents();
    Frame();
    EXPECT_EQ(TakeEvents(),
              (Seq{"killer.Update", "blinker.Update", "killer.LateUpdate", "blinker.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringUpdateGetsNoFurtherCallsThatFrame)
{
    Probe* killer = MakeProbe("k");
    Probe* victim = MakeProbe("v");
    // Gets the Start calls out of the way, so that the next frame logs updates only.
    Frame();
    TakeEvents();
    killer->onUpdate = [victim](Probe&) { Object::Destroy(&victim->GetGameObject()); };
    Frame();
    // The victim's turn to update comes after the killer's and is already skipped, though the
    // object itself lives until the late updates are done.
    EXPECT_EQ(TakeEvents(), (Seq{"k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("v"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateIsSafe)
{
    Probe* killer = MakeProbe("k");
    Probe* victim = MakeProbe("v");
    Frame();
    TakeEvents();
    // The raw pointer can't be used once the probe is gone; the weak reference can still be asked
    // whether it lives.
    Engine::WeakRef<Probe> watch(victim);
    killer->onUpdate = [victim](Probe& self)
    {
        Object::DestroyImmediate(&victim->GetGameObject());
        self.onUpdate = nullptr;
    };
    Frame();
    // Unlike a plain Destroy, the victim's calls land in the middle of the killer's Update, before
    // any LateUpdate.
    EXPECT_EQ(TakeEvents(), (Seq{"k.Update", "v.OnDisable", "v.OnDestroy", "k.LateUpdate"}));
    EXPECT_FALSE(watch.IsAlive());
}

TEST_F(LifecycleTest, ObjectDestroyingItselfInUpdate)
{
    Probe* probe = MakeProbe("a");
    probe->onUpdate = [](Probe& self) { Object::DestroyImmediate(&self.GetGameObject()); };
    Frame();
    // The probe is gone once its own Update returns, so no LateUpdate follows.
    EXPECT_EQ(TakeEvents(),
              (Seq{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
    // A further frame must run without reaching for the removed probe.
    Frame();
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject)
{
    Probe* probe = MakeProbe("a");
    // Taken while the probe exists, because the checks need the object after its component is
    // destroyed.
    GameObject& object = probe->GetGameObject();
    Object::Destroy(probe);
    Frame();
    // Destroy was asked for before the first frame, so the probe never starts or updates.
    EXPECT_EQ(TakeEvents(), (Seq{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("a"), &object);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren)
{
    Probe* parent = MakeProbe("p");
    Probe* child = MakeProbe("c", &parent->GetTransform());
    Engine::WeakRef<Probe> watch(child);
    TakeEvents();
    Object::Destroy(&parent->GetGameObject());
    Frame();
    // The whole hierarchy is disabled first and only then destroyed, parent before child in both
    // rounds.
    EXPECT_EQ(TakeEvents(), (Seq{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(watch.IsAlive());
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyCall)
{
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Probe>("a");
    Object::Destroy(object);
    Frame();
    // Calls come in pairs: without an Awake there is no OnDestroy either.
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(LifecycleTest, SceneObjectsAreAwokenAfterTheWholeSceneIsBuilt)
{
    Engine::SceneManager::RegisterScene("Port",
                                        [](Engine::Scene&)
                                        {
                                            Probe* first = MakeProbe("first");
                                            // Setting the handler after the probe is made works
                                            // only because Awake is held back while a scene is
                                            // being built; elsewhere MakeProbe would already have
                                            // run it.
                                            first->onAwake = [](Probe&)
                                            { Record(GameObject::Find("second") ? "found" : "missing"); };
                                            MakeProbe("second");
                                        });
    Engine::Scene* loadedScene = nullptr;
    Engine::SceneManager::SceneLoaded().Subscribe(
        [&](Engine::Scene& scene, Engine::LoadSceneMode)
        {
            loadedScene = &scene;
            Record("loaded");
        });
    Engine::Scene* scene = Engine::SceneManager::LoadScene("Port");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(loadedScene, scene);
    // Each probe gets its Awake and OnEnable together, in creation order, and the loaded event
    // follows after the last. All of this happens before LoadScene returns.
    EXPECT_EQ(TakeEvents(),
              (Seq{"first.Awake", "found", "first.OnEnable", "second.Awake", "second.OnEnable", "loaded"}));
    EXPECT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), scene);
}

TEST_F(LifecycleTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad)
{
    Engine::SceneManager::RegisterScene("A", [](Engine::Scene&) { MakeProbe("a"); });
    Engine::SceneManager::RegisterScene("B", [](Engine::Scene&) { MakeProbe("b"); });
    Engine::SceneManager::LoadScene("A");
    // Made while A is the active scene, so it would go away with A if it weren't moved out on the
    // next line.
    Probe* keeper = MakeProbe("keep");
    GameObject::DontDestroyOnLoad(&keeper->GetGameObject());
    TakeEvents();
    Engine::SceneManager::LoadScene("B");
    // The load awakes B at once, but A's objects aren't torn down yet.
    EXPECT_EQ(TakeEvents(), (Seq{"b.Awake", "b.OnEnable"}));
    Frame();
    // The old scene's probe gets no Start or Update, only its teardown at the end of the frame.
    // The kept probe comes before b because it was made earlier.
    EXPECT_EQ(TakeEvents(), (Seq{"keep.Start", "b.Start", "keep.Update", "b.Update", "keep.LateUpdate",
                                 "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    // The scene that holds the kept objects isn't counted.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "B");
    EXPECT_EQ(keeper->GetGameObject().GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(LifecycleTest, AdditiveLoadAndUnload)
{
    Engine::SceneManager::RegisterScene("Loading", [](Engine::Scene&) { MakeProbe("l"); });
    Engine::SceneManager::RegisterScene("Marigold", [](Engine::Scene&) { MakeProbe("m"); });
    Engine::Scene* loading = Engine::SceneManager::LoadScene("Loading");
    Engine::Scene* main = Engine::SceneManager::LoadScene("Marigold", Engine::LoadSceneMode::Additive);
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), loading) << "an additive load keeps the active scene";
    // Moves the active scene off the one about to be unloaded.
    EXPECT_TRUE(Engine::SceneManager::SetActiveScene(main));
    TakeEvents();
    EXPECT_TRUE(Engine::SceneManager::UnloadScene("Loading"));
    // Loading has already left the count although its objects live until the end of the frame, so
    // Marigold is the last scene by now.
    EXPECT_FALSE(Engine::SceneManager::UnloadScene("Marigold")) << "the last scene stays";
    EXPECT_FALSE(Engine::SceneManager::UnloadScene("Nowhere"));
    Frame();
    // The unloaded probe gets no Start or Update in this frame, just its teardown after the late
    // updates.
    EXPECT_EQ(TakeEvents(), (Seq{"m.Start", "m.Update", "m.LateUpdate", "l.OnDisable", "l.OnDestroy"}));
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Loading"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneIsNotLoaded)
{
    EXPECT_EQ(Engine::SceneManager::LoadScene("Nowhere"), nullptr);
    // The failed load must not leave an empty scene behind.
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 0);
}

TEST_F(LifecycleTest, LevelLoadRestartsTheSceneClock)
{
    Engine::SceneManager::RegisterScene("A", [](Engine::Scene&) {});
    Frames(5, 0.2); // the first frame has no elapsed time
    // Four of the five frames count: 4 * 0.2 = 0.8.
    EXPECT_NEAR(Engine::Time::TimeSinceLevelLoad(), 0.8f, 1e-5f);
    Engine::SceneManager::LoadScene("A");
    EXPECT_EQ(Engine::Time::TimeSinceLevelLoad(), 0.0f);
    Frame(0.25);
    // The first frame after a load counts in full, unlike the very first frame of the run.
    EXPECT_NEAR(Engine::Time::TimeSinceLevelLoad(), 0.25f, 1e-5f);
}

// Finds components in hierarchy order: object first, then children depth first.
TEST_F(LifecycleTest, ComponentsInChildrenInHierarchyOrder)
{
    Probe* root = MakeProbe("root");
    Probe* a = MakeProbe("a", &root->GetTransform());
    MakeProbe("a1", &a->GetTransform());
    Probe* b = MakeProbe("b", &root->GetTransform());
    Probe* b1 = MakeProbe("b1", &b->GetTransform());
    b1->SetEnabled(false);
    // Hides a and, below it, a1; b1 has only its component disabled and its object stays active.
    a->GetGameObject().SetActive(false);

    auto tags = [](const std::vector<Probe*>& probes)
    {
        std::vector<std::string> result;
        for (const Probe* probe : probes)
            result.push_back(probe->Tag());
        return result;
    };
    EXPECT_EQ(tags(root->GetComponentsInChildren<Probe>(true)), (Seq{"root", "a", "a1", "b", "b1"}));
    EXPECT_EQ(tags(root->GetComponentsInChildren<Probe>()), (Seq{"root", "b", "b1"}))
        << "inactive objects are skipped, disabled components are not";
    // The starting object is itself inactive, so even its own component is passed over unless
    // inactive ones are asked for.
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Probe>(true), a);
    // The search upwards begins with the object itself, not its parent.
    EXPECT_EQ(b1->GetComponentInParent<Probe>(), b1);
    // Root, b and b1: the same rule holds for components other than probes.
    EXPECT_EQ(root->GetComponentsInChildren<Engine::Transform>().size(), 3u);
}

// A component whose pointer into its own hierarchy must follow the copy.
class Linked : public Engine::Component
{
public:
    Engine::GameObject* target = nullptr;
    Engine::GameObject* outside = nullptr;

protected:
    // Run on the copy. The map gives the copied counterpart of an object inside the cloned
    // hierarchy and hands back any other pointer as it is. Without this step target would still
    // point into the template.
    void OnCloned(const Engine::CloneMap& map) override
    {
        target = map.Map(target);
        outside = map.Map(outside);
    }
};

TEST_F(LifecycleTest, InstantiateCopiesTheHierarchyAndAwakesItWhole)
{
    // The test owns the template through this pointer. Objects added below it, such as the sail,
    // aren't awoken either.
    std::unique_ptr<GameObject> templ = GameObject::CreateTemplate("Ship");
    auto* probe = templ->AddComponent<Probe>("ship");
    // The handler is carried over to the copy. It records whole only if both the child and its
    // component exist by the time the copy's Awake runs.
    probe->onAwake = [](Probe& self) {
        Record(self.GetTransform().Find("Sail") && self.GetComponentInChildren<Linked>() ? "whole"
                                                                                         : "partial");
    };
    GameObject* sail = GameObject::Create("Sail", &templ->GetTransform());
    sail->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    auto* linked = sail->AddComponent<Linked>();
    linked->target = templ.get(); // a pointer into the template's own hierarchy
    linked->outside = elsewhere;
    EXPECT_TRUE(TakeEvents().empty()) << "templates are never awoken";

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    Probe* copy = GameObject::Instantiate(*probe);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, probe);
    GameObject& ship = copy->GetGameObject();
    EXPECT_EQ(ship.Name(), "Ship(Clone)");
    EXPECT_EQ(TakeEvents(), (Seq{"ship.Awake", "whole", "ship.OnEnable"}));
    Engine::Transform* copiedSail = ship.GetTransform().Find("Sail");
    ASSERT_NE(copiedSail, nullptr);
    EXPECT_EQ(copiedSail->LocalPosition(), Engine::Vector3(1.0f, 2.0f, 0.0f));
    auto* copiedLink = copiedSail->GetGameObject().GetComponent<Linked>();
    // The inner pointer was moved to the copy, while the one to an object outside the hierarchy
    // stayed.
    EXPECT_EQ(copiedLink->target, &ship);
    EXPECT_EQ(copiedLink->outside, elsewhere);
    EXPECT_EQ(linked->target, templ.get()) << "the template is unchanged";
}

TEST_F(LifecycleTest, ReparentingToAnInactiveParentDisables)
{
    Probe* hidden = MakeProbe("hidden");
    hidden->GetGameObject().SetActive(false);
    Probe* probe = MakeProbe("a");
    TakeEvents();
    // The probe's own object is still switched on, but an inactive ancestor makes it inactive, and
    // leaving that parent enables it again.
    probe->GetTransform().SetParent(&hidden->GetTransform());
    EXPECT_EQ(TakeEvents(), (Seq{"a.OnDisable"}));
    probe->GetTransform().SetParent(nullptr);
    EXPECT_EQ(TakeEvents(), (Seq{"a.OnEnable"}));
    // Hidden now hangs below the probe, so making it the probe's parent would close a loop; the
    // call leaves the parent as it was, null.
    hidden->GetTransform().SetParent(&probe->GetTransform());
    probe->GetTransform().SetParent(&hidden->GetTransform());
    EXPECT_EQ(probe->GetTransform().Parent(), nullptr) << "a cycle is refused";
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveComponents)
{
    MakeProbe("on");
    Probe* off = MakeProbe("off");
    off->GetGameObject().SetActive(false);
    TakeEvents();
    Engine::Application::SetPaused(true);
    // A repeat of the state already set, which must not be reported again.
    Engine::Application::SetPaused(true);
    Engine::Application::SetFocused(false);
    Engine::Application::SetPaused(false);
    // The inactive probe hears none of the changes, and it isn't told later that it missed them.
    EXPECT_EQ(TakeEvents(), (Seq{"on.Pause", "on.Blur", "on.Resume"})) << "only changes are reported";
}
} // namespace

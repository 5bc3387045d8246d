// The lifecycle registry: the bucket order of the update pass, registrations and removals during a
// pass, late registration, and the objects that are disabled or gone.
#include "Utils/GameFramework.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "support/Globals.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ostrel::Game::GameFramework;
using Ostrel::Game::GameFrameworkManager;
using Priority = GameFramework::Priority;
using EventType = GameFramework::EventType;

using Calls = std::vector<std::string>;

// A registered object that writes "<name>.<call>" for every call it receives; OnUpdate runs inside
// its GameUpdate.
class Probe final : public GameFramework
{
public:
    // The list is taken by reference and written to on each call, so it has to outlive the probe.
    Probe(std::string name, Priority priority, EventType registerFor, Calls& calls)
        : m_Name(std::move(name)), m_Priority(priority), m_RegisterFor(registerFor), m_Calls(calls)
    {
    }
    Probe(const Probe&) = delete;

    Priority ObjectPriority() const override { return m_Priority; }
    EventType RegisterFor() const override { return m_RegisterFor; }
    void GameInit() override { Note("GameInit"); }
    // The note is written before the hook runs, so a hook that brought on a second GameDone would
    // show up as a second entry.
    void GameDone() override
    {
        Note("GameDone");
        if (OnDone)
            OnDone();
    }
    void GameStart() override { Note("GameStart"); }
    void GameUpdate(float, float) override
    {
        Note("GameUpdate");
        // The hooks are optional: calling an empty std::function throws, so a probe without one
        // only writes its note.
        if (OnUpdate)
            OnUpdate();
    }
    void OnActivate() override { Note("OnActivate"); }
    void OnDeactivate() override { Note("OnDeactivate"); }

    std::function<void()> OnUpdate;
    std::function<void()> OnDone;

private:
    void Note(const char* call) { m_Calls.push_back(m_Name + "." + call); }

    std::string m_Name;
    Priority m_Priority;
    EventType m_RegisterFor;
    // Shared by the probes of a test, which makes the order of calls between different objects
    // visible in one list.
    Calls& m_Calls;
};

class GameFrameworkTest : public TestSupport::GlobalsFixture
{
protected:
    // Creates the probe on an object of its own but does not register it, so a test can choose the
    // moment of registration. The name serves both the object and the notes.
    Probe* Make(const std::string& name, Priority priority = Priority::Port,
                EventType registerFor = EventType::Update)
    {
        return Engine::GameObject::Create(name)->AddComponent<Probe>(name, priority, registerFor, calls);
    }
    Probe* Registered(const std::string& name)
    {
        Probe* probe = Make(name);
        manager.Register(probe);
        return probe;
    }
    // Init and start passes, then forgets what they wrote.
    void Start()
    {
        // The init pass has to come before the start pass; only after both does the update pass
        // reach the objects.
        manager.GameInit();
        manager.GameStart();
        calls.clear();
    }

    // Declared before the manager and so destroyed after it.
    Calls calls;
    GameFrameworkManager manager;
};

TEST_F(GameFrameworkTest, BucketsRunInPriorityOrderWhateverTheRegistrationOrder)
{
    // Registered in the reverse of the expected bucket order, so a pass that simply followed
    // registration would fail. Within a bucket registration order holds: port1 before port2, ui
    // before none. The event type plays no part here, since the LateUpdate and None probes get
    // their GameUpdate too.
    manager.Register(Make("ui", Priority::GameUI));
    manager.Register(Make("scene", Priority::SceneUI));
    manager.Register(Make("visual", Priority::AllVisuals));
    manager.Register(Make("port1", Priority::Port));
    manager.Register(Make("port2", Priority::Port, EventType::LateUpdate));
    manager.Register(Make("none", Priority::GameUI, EventType::None));
    Start();
    manager.GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"port1.GameUpdate", "port2.GameUpdate", "visual.GameUpdate", "scene.GameUpdate",
                            "ui.GameUpdate", "none.GameUpdate"}));
}

TEST_F(GameFrameworkTest, NothingIsUpdatedBeforeTheStartPass)
{
    manager.Register(Make("a"));
    manager.GameInit();
    EXPECT_FALSE(manager.IsInitialized());
    // Drops a.GameInit, so an empty list afterwards means that the update pass reached nobody.
    calls.clear();
    manager.GameUpdate(0.1f, 0.1f);
    EXPECT_TRUE(calls.empty());
    manager.GameStart();
    EXPECT_TRUE(manager.IsInitialized());
    calls.clear();
    manager.GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(calls, Calls{"a.GameUpdate"});
}

TEST_F(GameFrameworkTest, AnObjectRegisteredDuringTheUpdatePassStartsRightAfterIt)
{
    Probe* first = Make("first");
    // Created ahead of the pass but left unregistered, so that registration alone is what happens
    // inside the pass.
    Probe* late = Make("late");
    manager.Register(first);
    Start();
    first->OnUpdate = [&] { manager.Register(late); };
    manager.GameUpdate(0.1f, 0.1f);
    // The newcomer gets its init and start once the pass is over, but no update from the pass that
    // was running.
    EXPECT_EQ(calls, (Calls{"first.GameUpdate", "late.GameInit", "late.GameStart"}));
    // With the hook still in place the next pass would register the same object again.
    first->OnUpdate = nullptr;
    calls.clear();
    manager.GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"first.GameUpdate", "late.GameUpdate"}));
}

TEST_F(GameFrameworkTest, AnObjectRegisteredBeforeTheStartPassEndsOnlyGetsThatPass)
{
    // Start() is not used here: the second registration has to fall between its two passes, and
    // the init notes have to stay in the list.
    Probe* first = Make("first");
    Probe* during = Make("during");
    manager.Register(first);
    manager.GameInit();
    manager.Register(during); // between the passes: listed, no init of its own
    manager.GameStart();
    EXPECT_EQ(calls, (Calls{"first.GameInit", "first.GameStart", "during.GameStart"}));
}

TEST_F(GameFrameworkTest, AnObjectUnregisteredDuringThePassStillGetsItsUpdateThenItsDone)
{
    Probe* first = Registered("first");
    Probe* second = Registered("second");
    Start();
    // Runs inside the first probe's update, while the second is still waiting for its turn in the
    // same pass. The removal takes effect after the pass: update first, then done.
    first->OnUpdate = [&] { manager.Unregister(second); };
    manager.GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"first.GameUpdate", "second.GameUpdate", "second.GameDone"}));
    EXPECT_EQ(manager.Count(), 1u);
}

TEST_F(GameFrameworkTest, AnObjectUnregisteredDuringTheDonePassGetsOneDone)
{
    Probe* first = Registered("first");
    Start();
    // The object removes itself from inside its own GameDone; the removal must not send it a
    // second one.
    first->OnDone = [&] { manager.Unregister(first); };
    manager.GameDeinit();
    EXPECT_EQ(calls, Calls{"first.GameDone"});
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(GameFrameworkTest, ADisabledObjectIsSkippedButStaysRegistered)
{
    Registered("shown");
    Probe* hidden = Registered("hidden");
    Start();
    // Being inactive only costs the object its updates. The activate, deactivate and done passes
    // still reach it, in registration order.
    hidden->GetGameObject().SetActive(false);
    manager.GameUpdate(0.1f, 0.1f);
    manager.OnDeactivate();
    manager.OnActivate();
    manager.GameDeinit();
    EXPECT_EQ(calls, (Calls{"shown.GameUpdate", "shown.OnDeactivate", "hidden.OnDeactivate",
                            "shown.OnActivate", "hidden.OnActivate", "shown.GameDone", "hidden.GameDone"}));
    // The done pass does not empty the registry, so both objects are still counted.
    EXPECT_EQ(manager.Count(), 2u);
}

TEST_F(GameFrameworkTest, AnObjectTheEngineDestroyedIsSkippedByEveryPass)
{
    Registered("kept");
    Probe* gone = Registered("gone");
    Start();
    // Destroyed at once and without an Unregister, so the manager has to notice by itself that the
    // object is gone. The pointer must not be used after this line.
    Engine::Object::DestroyImmediate(&gone->GetGameObject());
    manager.GameUpdate(0.1f, 0.1f);
    manager.OnActivate();
    manager.GameDeinit();
    EXPECT_EQ(calls, (Calls{"kept.GameUpdate", "kept.OnActivate", "kept.GameDone"}));
}

TEST_F(GameFrameworkTest, TheManagerStartsAgainAfterItsDonePass)
{
    manager.Register(Make("a"));
    Start();
    // No new registration follows: the object stays listed through the done pass and takes part in
    // the second init and start.
    manager.GameDeinit();
    manager.GameInit();
    manager.GameStart();
    manager.GameUpdate(0.1f, 0.1f);
    EXPECT_EQ(calls, (Calls{"a.GameDone", "a.GameInit", "a.GameStart", "a.GameUpdate"}));
}

} // namespace

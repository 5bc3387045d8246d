/*
 * Builds a small tree of named objects and checks lookups, name paths and activation against it.
 * Two objects share the name Ship in different branches, which lets the tests tell search order
 * from path lookup. GetComponentAtPath is checked for the same first match as FindDeep, and null
 * roots must give null or an empty path.
 */
#include "Utils/SceneObjectExtension.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Engine::GameObject;
using Engine::Transform;
using Ostrel::Shared::ComponentExtension;
using Ostrel::Shared::SceneObjectExtension;
using Ostrel::Shared::TransformExtension;

// Counts how often its object is switched on and off.
class Switches : public Engine::Component
{
public:
    // OnEnable and OnDisable raise these counters, so a redundant activation would show up as an
    // extra count.
    int32_t enables = 0;
    int32_t disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Has no behaviour; it only tells the stable's ship from the dock's.
class Marker : public Engine::Component
{
};

// Port
//   Docks
//     Dock1
//       Ship
//   Stable
//     Ship (with a Marker)
//     Cart
class SceneObjectExtensionTest : public TestSupport::GlobalsFixture
{
protected:
    // Child order decides the searches: Docks is created before Stable, so the ship under Dock1 is
    // met first.
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        port = GameObject::Create("Port");
        GameObject* docks = Child(port, "Docks");
        dockShip = Child(Child(docks, "Dock1"), "Ship");
        GameObject* stable = Child(port, "Stable");
        stableShip = Child(stable, "Ship");
        stableShip->AddComponent<Marker>();
        cart = Child(stable, "Cart");
    }

    static GameObject* Child(GameObject* parent, const std::string& name)
    {
        return GameObject::Create(name, &parent->GetTransform());
    }
    static Transform* T(GameObject* object) { return &object->GetTransform(); }

    GameObject* port = nullptr;
    GameObject* dockShip = nullptr;
    GameObject* stableShip = nullptr;
    GameObject* cart = nullptr;
};

TEST_F(SceneObjectExtensionTest, FindDeepSearchesChildrenInOrderAfterTheDirectFind)
{
    EXPECT_EQ(TransformExtension::FindDeep(T(port), "Ship"), T(dockShip)); // the first in child order
    EXPECT_EQ(TransformExtension::FindDeep(T(port), "Stable/Ship"), T(stableShip)); // a path, found directly
    EXPECT_EQ(TransformExtension::FindDeep(T(port), "Cart"), T(cart));
    // Dock1 is no direct child of Port, so the path fails there; it is resolved from Docks, one
    // level down.
    EXPECT_EQ(TransformExtension::FindDeep(T(port), "Dock1/Ship"), T(dockShip)); // a path below a child
    EXPECT_EQ(TransformExtension::FindDeep(T(port), "Harbour"), nullptr);
    EXPECT_EQ(TransformExtension::FindDeep(nullptr, "Ship"), nullptr);
}

TEST_F(SceneObjectExtensionTest, GetComponentAtPath)
{
    EXPECT_EQ(TransformExtension::GetComponentAtPath<Transform>(T(port), "Cart"), T(cart));
    EXPECT_EQ(TransformExtension::GetComponentAtPath<Marker>(T(port), "Stable/Ship"),
              stableShip->GetComponent<Marker>());
    // The search settles on the first Ship and does not go on to the one that has a Marker.
    EXPECT_EQ(TransformExtension::GetComponentAtPath<Marker>(T(port), "Ship"),
              nullptr); // the dock's ship has none
    EXPECT_EQ(TransformExtension::GetComponentAtPath<Marker>(T(port), "Nowhere"), nullptr);
    EXPECT_EQ(TransformExtension::GetComponentAtPath<Marker>(nullptr, "Ship"), nullptr);
}

TEST_F(SceneObjectExtensionTest, GetNamePathRunsFromTheRoot)
{
    EXPECT_EQ(TransformExtension::GetNamePath(T(dockShip)), "Port/Docks/Dock1/Ship");
    EXPECT_EQ(TransformExtension::GetNamePath(T(port)), "Port");
    EXPECT_EQ(TransformExtension::GetNamePath(nullptr), "");
    EXPECT_EQ(SceneObjectExtension::GetNamePath(cart), "Port/Stable/Cart");
    EXPECT_EQ(SceneObjectExtension::GetNamePath(nullptr), "");
}

TEST_F(SceneObjectExtensionTest, SetActiveLooksAtTheObjectsOwnFlag)
{
    Switches* switches = cart->AddComponent<Switches>();
    // Adding the component to an active object has already run OnEnable once, so the counts below
    // start from 1.
    ASSERT_EQ(switches->enables, 1);
    ComponentExtension::SetActive(*switches, true); // already active: nothing happens
    EXPECT_EQ(switches->enables, 1);
    EXPECT_EQ(switches->disables, 0);

    ComponentExtension::SetActive(*switches, false);
    EXPECT_FALSE(cart->ActiveSelf());
    EXPECT_EQ(switches->disables, 1);

    // Under an inactive parent the own flag still decides.
    port->SetActive(false);
    // The cart's own flag is still false from the step above, so this call sets it; the cart stays
    // inactive in the hierarchy because of Port.
    ComponentExtension::SetActive(*switches, true);
    EXPECT_TRUE(cart->ActiveSelf());
    EXPECT_FALSE(cart->ActiveInHierarchy());
}

} // namespace

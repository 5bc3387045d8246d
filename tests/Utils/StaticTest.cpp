/*
 * Checks that destroying through a live reference also clears it, and that the warning helper
 * returns its condition unchanged.
 */
#include "Utils/Static.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"

#include <gtest/gtest.h>

using Ostrel::Static;

namespace
{

TEST(Static, SafeDestroyClearsOnlyLiveReferences)
{
    Engine::Application::Reset();
    Engine::GameObject* object = Engine::GameObject::Create("Doomed");
    Engine::WeakRef<Engine::GameObject> copy(object);
    Static::SafeDestroy(object);
    EXPECT_EQ(object, nullptr);
    Static::SafeDestroy(object); // nothing left to destroy
    // The second reference is checked after a frame, since SafeDestroy only marks the object: Kept
    // below is still there with IsDestroying set.
    Engine::Application::RunFrame();
    EXPECT_FALSE(copy.IsAlive());
    Static::SafeDestroy(copy); // a dead reference stays as it is
    EXPECT_FALSE(copy.IsAlive());

    Engine::GameObject* kept = Engine::GameObject::Create("Kept");
    Engine::WeakRef<Engine::GameObject> live(kept);
    // Here the object is still alive, so the weak reference itself is emptied.
    Static::SafeDestroy(live);
    EXPECT_FALSE(live);
    EXPECT_TRUE(kept->IsDestroying());
    Engine::Application::Reset();
}

TEST(Static, WarningIfOnlyAnswersTheCondition)
{
    EXPECT_TRUE(Static::WarningIf(true, "text"));
    EXPECT_FALSE(Static::WarningIf(false, "text", nullptr, "File.cs", 3, "Run"));
}

} // namespace

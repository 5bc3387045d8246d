// Main of every test program: the engine learns the game's identity as the game binary tells it,
// the program does what the game does at start-up, each program gets a fresh persistent data
// folder, so no test can touch a real save, and the engine's log echo stays off unless
// MARIGOLD_TEST_LOG is set.
#include "Globals.h"
#include "TempDir.h"
#include "app/GameIdentity.h"
#include "engine/Core/Debug.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    App::ApplyGameIdentity();
    TestSupport::TempDir dataDir;
    setenv(App::DataDirVariable, dataDir.Path().c_str(), 1);
    if (std::getenv("MARIGOLD_TEST_LOG") == nullptr)
        Engine::Debug::SetConsoleOutput(false);
    TestSupport::RunStartup();
    TestSupport::ResetGlobals();
    return RUN_ALL_TESTS();
}

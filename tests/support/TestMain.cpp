// Main of every test program: the program learns the game's identity as the game binary tells it,
// does what the game does at start-up, each program gets a fresh persistent data folder, so no
// test can touch a real save, and the log's console echo stays off unless MARIGOLD_TEST_LOG is
// set.
#include "Globals.h"
#include "Shared/LogSink.h"
#include "TempDir.h"
#include "app/GameFolders.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TestSupport::ApplyGameIdentity();
    TestSupport::TempDir dataDir;
    setenv(App::DataDirVariable, dataDir.Path().c_str(), 1);
    if (std::getenv("MARIGOLD_TEST_LOG") == nullptr)
        Ostrel::Shared::LogSink::SetConsoleOutput(false);
    TestSupport::RunStartup();
    TestSupport::ResetGlobals();
    return RUN_ALL_TESTS();
}

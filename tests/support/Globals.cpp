// Compiled into each test program with the libraries it links named by MARIGOLD_TEST_SHARED,
// MARIGOLD_TEST_JSON, MARIGOLD_TEST_STORAGE (the foundation), MARIGOLD_TEST_ENGINE,
// MARIGOLD_TEST_UTILS (the helpers over the engine),
// MARIGOLD_TEST_ECONOMY (the economy and every layer above it) and MARIGOLD_TEST_UI (the screens
// and every layer above them), so that one reset serves every program.
#include "Globals.h"

#include "app/GameFolders.h"

#ifdef MARIGOLD_TEST_ENGINE
#include "app/GameIdentity.h"
#include "engine/Core/Application.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Platform/AuthService.h"
#include "engine/Platform/BackgroundWorker.h"
#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/CloudSdk.h"
#include "engine/Platform/DeploymentSettings.h"
#include "engine/Platform/ForcedCrash.h"
#include "engine/Platform/GamesClient.h"
#include "engine/Platform/Social.h"
#include "engine/Platform/StoreService.h"
#include "engine/Platform/UrlOpener.h"
#endif

#ifdef MARIGOLD_TEST_SHARED
#include "Shared/Culture.h"
#include "Shared/DateTime.h"
#include "Shared/JustOnce.h"
#include "Shared/Log.h"
#endif
#ifdef MARIGOLD_TEST_JSON
#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeRegistry.h"
#endif
#ifdef MARIGOLD_TEST_STORAGE
#include "Shared/Storage/SaveCryptoSettings.h"
#endif
#ifdef MARIGOLD_TEST_UTILS
#include "Utils/BuildInfo.h"
#include "Utils/CachedDateTime.h"
#include "Utils/CloudServices.h"
#include "Utils/Coroutines.h"
#include "Utils/DebugDraw.h"
#include "Utils/FPSManager.h"
#include "Utils/GuiToggle.h"
#include "Utils/LocalizedMeshText.h"
#include "Utils/LocalizedText.h"
#include "Utils/RateMe.h"
#include "Utils/TextDatabase.h"
#include "Utils/TypeInfo.h"
#endif
#ifdef MARIGOLD_TEST_UI
#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/AccountManager/GooglePlayGames.h"
#include "Plugins/CloudDatabase/CloudDatabase.h"
#include "UI/GuiGame/Ads/GuiAdsServices.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiServices.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "UI/GuiGame/Loading/GuiGameInit.h"
#include "User/RewardService.h"
#endif
#ifdef MARIGOLD_TEST_PORT
#include "Port/Scene/PortScene.h"
#include "Port/Units/VisualRandom.h"
#endif
#ifdef MARIGOLD_TEST_SCENEUI
#include "SceneUI/Flyovers/FlyoverManagerUI.h"
#endif
#ifdef MARIGOLD_TEST_ECONOMY
#include "Simulation/JsonTypes.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/SettingsContext.h"
#include "Simulation/Settings/ShipBuilder.h"
#include "Simulation/Units/SimUnit.h"
#endif

namespace TestSupport
{

namespace
{
#ifdef MARIGOLD_TEST_ENGINE
// Called first by ResetGlobals, so the resets of the higher layers run with the engine statics
// already back at their defaults. A new engine static that a test can change needs its reset here,
// or its value carries over into the next test of the same program.
void ResetEngine()
{
    Engine::Application::Reset();
    Engine::Time::SetClock(nullptr);
    Engine::AndroidBridge::Reset();
    Engine::CloudSdk::Reset();
    Engine::UrlOpener::Reset();
    Engine::ForcedCrash::Reset();
    Engine::AuthService::Reset();
    Engine::GamesClient::Reset();
    Engine::Social::Reset();
    Engine::StoreService::Reset();
    Engine::CloudDatabaseService::Reset();
    Engine::DeploymentSettings::Reset();
    // This mode is a plain switch, so it is turned off by value. A test that makes background work
    // run inline would otherwise leave the next test running it inline too.
    Engine::BackgroundWorker::SetRunInline(false);
    // The log's subscribers are not reset: each is a test's capture, which unsubscribes itself.
}
#endif

#ifdef MARIGOLD_TEST_SHARED
void ResetShared()
{
    // An empty source takes the place of one that a test set, so a fixed time does not carry over
    // into the next test.
    Ostrel::Shared::DateTime::SetUtcNowSource({});
    Ostrel::Shared::Culture::ResetCurrent();
    Ostrel::Unsorted::JustOnce::Reset();
    // The log is given its scene time as a value, so zero is written back explicitly. Otherwise
    // the next test would begin with the seconds the last one set.
    Ostrel::Shared::Log::SetSceneSeconds(0.0f);
}
#endif

#ifdef MARIGOLD_TEST_UTILS
// The foundation's helpers over the engine: texts, clocks, routines, type information.
void ResetUtilsStatics()
{
    Ostrel::Shared::TextDatabase::Reset();
    // When the shared layer is built in, ResetShared has already replaced the time source, so this
    // reset cannot run against a test's fixed time.
    CachedDateTime::Reset();
    Ostrel::FPSManager::Reset();
    Ostrel::Shared::Coroutines::Reset();
    Ostrel::Unsorted::TypeInfo::Reset();
    // The loader is replaced before the reset, so BuildInfo is reset with the test's loader
    // already gone.
    Ostrel::Shared::BuildInfo::SetLoader({});
    Ostrel::Shared::BuildInfo::Reset();
    Ostrel::Plugin::RateMe::RateMe::Reset();
    Quillon::Plugins::CloudServices::Reset();
    // The two text classes are reset separately, so clearing the override of one does not stand in
    // for the other.
    Ostrel::Shared::LocalizedText::ResetFontOverride();
    Ostrel::Shared::LocalizedMeshText::ResetFontOverride();
}
#endif
} // namespace

// The choice is made at compile time: a program without the engine applies just the folders. The
// App:: prefix is needed, as the plain name would call this function again. ResetGlobals does not
// call it.
void ApplyGameIdentity()
{
#ifdef MARIGOLD_TEST_ENGINE
    App::ApplyGameIdentity();
#else
    App::ApplyGameFolders();
#endif
}

// Runs at the end of every ResetGlobals, so whatever is added here must bear being run many times
// in one process. Without the economy and UI macros the body is empty.
void RunStartup()
{
#ifdef MARIGOLD_TEST_ECONOMY
    Ostrel::RegisterJsonTypes();
    // Needs the headers that are included above under the JSON and UTILS macros, so a program that
    // defines the economy macro is expected to define those as well. TypeInfo gets the address of
    // the registry itself, and gets it again after each reset.
    Ostrel::Unsorted::TypeInfo::SetDescriptions(&Ostrel::Shared::Json::TypeRegistry::Instance());
#endif
#ifdef MARIGOLD_TEST_UI
    Ostrel::Game::GuiStringBuilder::InstallDisplay();
#endif
}

// Each block exists only if its layer's macro is defined. A program with just the SHARED and JSON
// macros, for example, runs ResetShared, then ResetCustomConversions, then a RunStartup that does
// nothing. A new reset belongs under the macro that includes its header, or programs without that
// layer stop compiling.
void ResetGlobals()
{
#ifdef MARIGOLD_TEST_ENGINE
    ResetEngine();
#endif
#ifdef MARIGOLD_TEST_SHARED
    ResetShared();
#endif
#ifdef MARIGOLD_TEST_UTILS
    ResetUtilsStatics();
#endif
#if defined(MARIGOLD_TEST_JSON) && !defined(MARIGOLD_TEST_ECONOMY)
    // Without the game's start-up registrations the tests register their own conversions.
    Ostrel::Shared::Json::Mapper::ResetCustomConversions();
#endif
#ifdef MARIGOLD_TEST_STORAGE
    Ostrel::Shared::SaveCryptoSettings::Reset();
#endif
#ifdef MARIGOLD_TEST_UTILS
    Ostrel::DebugDraw::Reset();
    GuiToggle::SetSoundPlayer({});
    GuiToggle::SetEnabledTransform(nullptr);
#endif
#ifdef MARIGOLD_TEST_UI
    // The account, sign-in and cloud statics of the online services.
    Quillon::Plugins::AccountManager3::Reset();
    Quillon::Plugins::GooglePlayGames::Reset();
    Ostrel::Game::CloudDatabase::Reset();
#endif
#ifdef MARIGOLD_TEST_ECONOMY
    Ostrel::Game::GameSettings::Reset();
    Ostrel::Game::SettingsContext::Reset();
    Ostrel::Game::ShipBuilder::Reset();
    Ostrel::Game::GameServices::Reset();
    Ostrel::Game::MetaFeatures::Reset();
    LargeNumberDisplay::Reset();
    SimPort::ResetSharedState();
    SimUnit::ResetPlayerHelp();
#endif
#ifdef MARIGOLD_TEST_UI
    // The second UI block stands after the economy block, so the GUI statics are reset once
    // GameSettings and GameServices have been.
    Ostrel::Game::GuiServices::Reset();
    Ostrel::Game::GuiButton::ResetStatics();
    Ostrel::Game::RewardService::Reset();
    Ostrel::Game::GuiGameInit::ResetStatics();
    Ostrel::Game::GuiAdsServices::Reset();
#endif
#ifdef MARIGOLD_TEST_PORT
    // The port world's seams and the port scene's builder hooks.
    Ostrel::Game::VisualRandom::InitState(Ostrel::Game::VisualRandom::DEFAULT_SEED);
    Ostrel::Game::PortScene::SetDockPanelBuilder(nullptr);
    Ostrel::Game::PortScene::SetTownPanelsBuilder(nullptr);
#endif
#ifdef MARIGOLD_TEST_SCENEUI
    // The overlay layer's seams.
    SceneUI::FlyoverManagerUI::SetVisibility({});
    SceneUI::FlyoverManagerUI::SetTimeScale({});
#endif
    // Has to stay last: it installs the type descriptions and the display, and a reset placed
    // after it could undo them before the test starts.
    RunStartup();
}

} // namespace TestSupport

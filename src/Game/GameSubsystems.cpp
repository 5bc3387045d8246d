/*
 * Builds the default table of game parts and lets a caller find a row or swap its factory before
 * the root uses the table. Nothing is made here: each row stores a function that the root later
 * calls with a GamePartContext, and the part then belongs to the root. Row order drives the root's
 * passes, while the optional step places a part in the frame, so the two orders are independent.
 * Names are the keys that tie Find, Replace and DoneOrder together.
 */
#include "Game/GameSubsystems.h"

#include "Features/Artifacts/ArtifactPart.h"
#include "Features/Audio/AudioPart.h"
#include "Features/Captains/CaptainPart.h"
#include "Features/Chests/ChestsPart.h"
#include "Features/Expeditions/ExpeditionsPart.h"
#include "Features/Leagues/LeaguesPart.h"
#include "Features/Medals/MedalsPart.h"
#include "Features/OfflineMoney/OfflineMoneyPart.h"
#include "Features/Options/OptionsPart.h"
#include "Features/PiggyBank/PiggyBankPart.h"
#include "Features/Profile/ProfilePart.h"
#include "Features/Promotion/PromotionPart.h"
#include "Features/Race/RacePart.h"
#include "Features/Shop/ShopPart.h"
#include "Features/Stars/StarsPart.h"
#include "Features/Tutorial/TutorialPart.h"
#include "Game/MetaHosts.h"
#include "Game/OverlayWiring.h"
#include "Game/RootFoundryHosts.h"
#include "Game/RootOffersHost.h"
#include "Game/RootWorldMapHosts.h"
#include "Plugins/Ads/AdsManager.h"
#include "UI/GuiGame/GuiGameMainRoot.h"

#include <cassert>

namespace Ostrel::Game
{
namespace
{

// The game's ads: the ads manager over the installed ads service (the local stand-in on the
// desktop), set up with the game's managers and stepped every frame; a long pause starts a new
// ad session.
class PluginAds final : public IGamePart
{
public:
    // The ads state sits behind static calls and this part holds none of its own, so it must be
    // set up here before the frame's updates reach it.
    void GameSetUp() override { AdsManager::Initialize(); }
    // Ads time follows the first, scaled delta; the unscaled one is ignored.
    void GameUpdate(float deltaTime, float /*unscaledDeltaTime*/) override { AdsManager::Update(deltaTime); }
    void GamePause(bool paused) override { AdsManager::OnApplicationPause(paused); }
    // Kept apart from GamePause, which only forwards the flag: an ordinary short pause leaves the
    // session data as they are.
    void NewSession() override { AdsManager::ResetSessionData(); }
};

} // namespace

// Names are compared by their text and the first match wins, so a second row of the same name
// could never be reached from here. The pointer goes into the Parts vector and is no longer valid
// once rows are added or removed.
GamePartRow* GameSubsystems::Find(std::string_view name)
{
    for (GamePartRow& row : Parts)
    {
        if (row.Name == name)
            return &row;
    }
    return nullptr;
}

const GamePartRow* GameSubsystems::Find(std::string_view name) const
{
    // Casting const away is sound because the other overload only reads the table, and the result
    // becomes a pointer to const again on return.
    return const_cast<GameSubsystems*>(this)->Find(name);
}

// Only the factory changes; the row keeps its place, step and name, so the replacement runs at the
// same points as the part it stands for. It has to happen before the root makes its parts. An
// unknown name stops a build with asserts and leaves the table unchanged in one without.
void GameSubsystems::Replace(std::string_view name, GamePartFactory make)
{
    GamePartRow* row = Find(name);
    assert(row != nullptr && "no part of that name");
    if (row != nullptr)
        row->Make = std::move(make);
}

GameSubsystems GameSubsystems::Defaults()
{
    using Step = FrameStep;
    GameSubsystems subsystems;
    // Moving a row changes the order of the set-up and the other passes but not the frame.
    // ExpeditionManager stands before TutorialDirector here, yet its step comes later in
    // FrameStep, so each frame updates the tutorial first. Steps without a row, such as SaveCheck,
    // are the root's own. Factories are stored in std::function and copied into the vector, so a
    // lambda added here must be copyable.
    subsystems.Parts = {
        {std::nullopt, "AudioMixer", [](const GamePartContext&) { return AudioPart::MakeMixer(); }},
        {Step::AdsManager, "AdsManager",
         [](const GamePartContext&) { return std::make_unique<PluginAds>(); }},
        {std::nullopt, "IAPManager",
         [](const GamePartContext& context) { return ShopPart::Make(context.Player); }},
        {std::nullopt, "FontManager", [](const GamePartContext&) { return OptionsPart::MakeFonts(); }},
        {Step::Offers, "Offers",
         [](const GamePartContext& context)
         { return OffersPart::Make(context.Player, std::make_unique<RootOffersHost>(context.Root)); }},
        {std::nullopt, "MusicManager", [](const GamePartContext&) { return AudioPart::MakeMusic(); }},
        {std::nullopt, "Captains",
         [](const GamePartContext&) { return CaptainPart::Make(std::make_unique<RootHireCaptainHost>()); }},
        {std::nullopt, "Chests",
         [](const GamePartContext& context) { return ChestsPart::Make(context.Towns); }},
        {Step::ExpeditionManager, "ExpeditionManager",
         [](const GamePartContext& context) { return ExpeditionsPart::Make(context.Player, context.Towns); }},
        {std::nullopt, "MapRewards",
         [](const GamePartContext& context) {
             // The part receives its host as a unique_ptr and owns it; the host in turn reaches
             // back to the root.
             return MapRewardsPart::Make(context.Player, std::make_unique<RootMapRewardsHost>(context.Root));
         }},
        {Step::MiniGames, "MiniGames",
         [](const GamePartContext& context)
         { return RacePart::Make(context.Player, std::make_unique<RootRaceHost>(context.Root)); }},
        {Step::TutorialDirector, "TutorialDirector",
         [](const GamePartContext& context)
         { return TutorialPart::MakeDirector(context.Player, context.Unlocks, context.Towns); }},
        {Step::GuiTutorialDirector, "GuiTutorialDirector",
         [](const GamePartContext& context)
         {
             // The towns are passed on as the root's own list, which is still to be filled when
             // the parts are made, so a factory may hand it over but must not rely on its
             // contents.
             return TutorialPart::MakeGuiDirector(context.Towns, context.Player,
                                                  std::make_unique<RootTutorialScreensHost>());
         }},
        {Step::FlyoverManagerUI, "FlyoverManagerUI",
         [](const GamePartContext&) { return OverlayWiring::MakeFlyoverManager(); }},
        {Step::GuiGameMain, "GuiGameMain",
         [](const GamePartContext&) { return std::make_unique<GuiGameMainRoot>(); }},
        {Step::Leaderboard, "Leaderboard",
         [](const GamePartContext& context)
         { return LeaguesPart::Make(context.Player, std::make_unique<RootLeaderboardHost>(context.Root)); }},
        {Step::Medals, "Medals",
         [](const GamePartContext& context)
         { return MedalsPart::Make(context.Player, std::make_unique<RootMedalsHost>(context.Root)); }},
        {std::nullopt, "Foundry",
         [](const GamePartContext& context) {
             // Here the player goes into the host rather than to the part itself, so the screens
             // get at it through that host.
             return ArtifactPart::MakeScreens(
                 std::make_unique<RootMergeScreenHost>(context.Root, context.Player));
         }},
        {std::nullopt, "Stars",
         [](const GamePartContext& context) { return StarsPart::Make(context.Player); }},
        {std::nullopt, "Promotion",
         [](const GamePartContext& context)
         { return PromotionPart::Make(std::make_unique<RootPromotionHost>(context.Root)); }},
        {std::nullopt, "Profile",
         [](const GamePartContext& context)
         { return ProfilePart::Make(context.Player, std::make_unique<RootProfileHost>()); }},
        {std::nullopt, "Options",
         [](const GamePartContext& context) { return OptionsPart::Make(context.Player); }},
        {std::nullopt, "OfflineMoney", [](const GamePartContext&) { return OfflineMoneyPart::Make(); }},
        {std::nullopt, "PiggyBank",
         [](const GamePartContext& context) { return PiggyBankPart::Make(context.Player); }},
    };
    // The quit lets the expeditions go first and the mini-games last.
    subsystems.DoneOrder = {"ExpeditionManager", "Leaderboard", "Medals",   "GuiTutorialDirector",
                            "FlyoverManagerUI",  "GuiGameMain", "MiniGames"};
    // The inventory is no row: it is made from the world records, which a GamePartContext does not
    // carry, and it takes part in no pass. Taking the address works only while ArtifactPart::Make
    // has a single overload.
    subsystems.ArtifactManager = &ArtifactPart::Make;
    return subsystems;
}

} // namespace Ostrel::Game

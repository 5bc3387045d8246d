/*
 * Connects the option popups and the language fonts to the game's set-up and tear-down. One part
 * installs the popups for the loaded player and clears their links to that player when destroyed;
 * the other owns the FontManager, whose destructor takes the fonts off again. The open functions
 * report whether a popup was there to open.
 */
#include "Features/Options/OptionsPart.h"

#include "Features/Options/GuiChangeNamePopup.h"
#include "Features/Options/GuiLanguagePopup.h"
#include "Features/Options/GuiOptionsPopup.h"
#include "Features/Options/OptionsBuilders.h"
#include "Features/Options/OptionsFontManager.h"
#include "Simulation/Settings/GameSettings.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "User/Components/UserData.h"
#include "User/User.h"

namespace Ostrel::Game
{
namespace
{
class OptionsGamePart final : public IGamePart
{
public:
    // Keeps a reference to the owning pointer, not to the user, so the part can be made while the
    // pointer is still empty. The pointer itself must outlive the part.
    explicit OptionsGamePart(const std::unique_ptr<User>& player) : m_Player(player) {}
    ~OptionsGamePart() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            OptionsPart::Uninstall(*main);
    }
    void GameSetUp() override
    {
        GuiGameMain* main = GuiGameMain::Instance();
        if (m_Player && main != nullptr)
            OptionsPart::Install(*main, *m_Player);
    }

private:
    const std::unique_ptr<User>& m_Player;
};

class FontsGamePart final : public IGamePart
{
public:
    void GameSetUp() override
    {
        GameSettings* settings = GameSettings::Instance();
        if (settings == nullptr || settings->Generic == nullptr)
            return;
        // The loaders go in first because Initialize already asks the fonts for their assets.
        FontManager::InstallLoaders();
        m_Manager = std::make_unique<FontManager>(settings->Generic->Fonts);
        m_Manager->Initialize();
    }

private:
    std::unique_ptr<FontManager> m_Manager;
};
} // namespace

void OptionsPart::Install(GuiGameMain& main, User& user)
{
    // The function holds a reference to the user and runs whenever the popup writes its texts, so
    // Uninstall has to clear it before the user is destroyed.
    if (auto* options = FeatureScreen(main, &OptionsBuilders::BuildOptionsPopup))
        options->SetUserID([&user] { return user.ID(); });
    FeatureScreen(main, &OptionsBuilders::BuildLanguagePopup);
    if (auto* name = FeatureScreen(main, &OptionsBuilders::BuildChangeNamePopup))
        name->SetUserData(user.Get<UserData>());
}

void OptionsPart::Uninstall(GuiGameMain& main)
{
    if (auto* options = FeatureScreen<GuiOptionsPopup>(main, nullptr))
        options->SetUserID(nullptr);
    if (auto* name = FeatureScreen<GuiChangeNamePopup>(main, nullptr))
        name->SetUserData(nullptr);
}

std::unique_ptr<IGamePart> OptionsPart::Make(const std::unique_ptr<User>& player)
{
    return std::make_unique<OptionsGamePart>(player);
}

std::unique_ptr<IGamePart> OptionsPart::MakeFonts()
{
    return std::make_unique<FontsGamePart>();
}

bool OptionsPart::OpenOptions(GuiGame& gui)
{
    return gui.OpenScreen<GuiOptionsPopup>(false) != nullptr;
}

bool OptionsPart::OpenChangeName(GuiGame& gui, std::function<void()> closed)
{
    auto* popup = gui.OpenScreen<GuiChangeNamePopup>(false);
    if (popup == nullptr)
        return false;
    // The callback is handed over only once the popup is open; on a false result it is dropped and
    // never called.
    popup->HasClosed = std::move(closed);
    return true;
}

} // namespace Ostrel::Game

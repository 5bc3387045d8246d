/*
 * Hooks the captains feature into the simulation and the main GUI, and unhooks it again. A part
 * object ties both to its own lifetime: its constructor sets the captain manager factory, its
 * set-up adds the screens, and its destructor undoes this. The static functions hold no state of
 * their own; they act on the factory in MetaFeatures and on the GUI passed in.
 */
#include "Features/Captains/CaptainPart.h"

#include "Features/Captains/CaptainManager.h"
#include "Features/Captains/CaptainsBuilders.h"
#include "Features/Captains/GuiHireCaptainScreen.h"
#include "Features/Captains/GuiItemCaptain.h"
#include "Simulation/Meta/MetaFeatures.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"

namespace Ostrel::Game
{
namespace
{
class CaptainsInstalled final : public IGamePart
{
public:
    explicit CaptainsInstalled(std::unique_ptr<IHireCaptainHost> host) : m_Host(std::move(host))
    {
        CaptainPart::Install();
    }
    // The screens go first: the hire screen holds a raw pointer to the host, and m_Host is
    // destroyed only after this body has run.
    ~CaptainsInstalled() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            CaptainPart::UninstallScreens(*main);
        CaptainPart::Uninstall();
    }
    void GameSetUp() override
    {
        if (GuiGameMain* main = GuiGameMain::Instance())
            CaptainPart::InstallScreens(*main, m_Host.get());
    }

private:
    std::unique_ptr<IHireCaptainHost> m_Host;
};
} // namespace

void CaptainPart::Install()
{
    MetaFeatures::SetCaptainManagerFactory(
        [](PortSettings& settings, DataTown& data, int32_t townTier) -> std::unique_ptr<ICaptainManager>
        { return std::make_unique<CaptainManager>(settings, data, townTier); });
}

void CaptainPart::Uninstall()
{
    MetaFeatures::SetCaptainManagerFactory({});
}

std::unique_ptr<IGamePart> CaptainPart::Make(std::unique_ptr<IHireCaptainHost> host)
{
    return std::make_unique<CaptainsInstalled>(std::move(host));
}

void CaptainPart::InstallScreens(GuiGameMain& main, IHireCaptainHost* host)
{
    if (auto* screen = FeatureScreen(main, &CaptainsBuilders::BuildHireScreen))
        screen->SetHost(host);
    auto* list = main.GetComponentInChildren<GuiScrollListScreen>(true);
    // A missing template also casts to null, so the card is built for an empty list as well as for
    // one with another card type. A list that already has a GuiItemCaptain keeps it.
    if (list != nullptr && dynamic_cast<GuiItemCaptain*>(list->GetParts().CaptainTemplate) == nullptr)
        list->SetCaptainTemplate(CaptainsBuilders::BuildCaptainCard(list->GetTransform()));
}

void CaptainPart::UninstallScreens(GuiGameMain& main)
{
    // Only the host pointer is cleared here; the card template stays in the list.
    if (auto* screen = FeatureScreen<GuiHireCaptainScreen>(main, nullptr))
        screen->SetHost(nullptr);
}

bool CaptainPart::OpenHireCaptain(GuiGame& gui, SimPort& port, SimUnit& unit, IGuiUnitVisual* visual,
                                  bool clickOnCaptain, int32_t slot)
{
    auto* screen = gui.OpenScreen<GuiHireCaptainScreen>(true);
    if (screen == nullptr)
        return false;
    // Must follow the open, because SetData itself opens the pick list over this screen.
    screen->SetData(port, unit, visual, clickOnCaptain, slot);
    return true;
}

} // namespace Ostrel::Game

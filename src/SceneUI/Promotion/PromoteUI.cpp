/*
 * Shows a town's promotion state and forwards clicks on the promote button to the port host. Bind
 * wraps the town in a TownSource, and from OnActivate a coroutine calls Refresh, which reads that
 * source, lets PromoteRules choose what to show and updates the widgets that differ. m_TownTier
 * remembers the tier last written to the label, for both Refresh and the language handler.
 * Handlers live from GameInit to GameDeinit, the coroutine from OnActivate to OnDeactivate.
 */
#include "SceneUI/Promotion/PromoteUI.h"

#include "Port/PortHost.h"
#include "Port/Town.h"
#include "SceneUI/Promotion/PromoteRules.h"
#include "Simulation/Port/SimPort.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"

namespace Ostrel::Game
{
namespace
{

// The bound town as the marker reads it.
class TownSource final : public IPromoteTown
{
public:
    explicit TownSource(Town* town) : m_Town(town) {}
    bool IsAvailable() const override { return m_Town != nullptr && m_Town->IsAvailable(); }
    // Without a town or its port, promotion counts as off and the tier as 0, which makes the
    // marker show neither button nor label.
    bool PromotionEnabled() const override { return Port() != nullptr && Port()->PromotionEnabled(); }
    int32_t TownTier() const override { return Port() != nullptr ? Port()->TownTier() : 0; }
    Town* PromotedTown() const override { return m_Town; }

private:
    ::SimPort* Port() const { return m_Town != nullptr ? m_Town->SimPort() : nullptr; }
    Town* m_Town;
};

} // namespace

// The source, the shown tier and the handles are not copied: a copy needs its own Bind before
// Refresh does anything, and its own GameInit to react to clicks.
PromoteUI::PromoteUI(const PromoteUI& other)
    : PortPanel(other), m_PromoteButton(other.m_PromoteButton), m_TownInfoGroup(other.m_TownInfoGroup),
      m_TownLevel(other.m_TownLevel)
{
}

// The button is a child of the marker and goes with it; only the language listener outlives it.
PromoteUI::~PromoteUI()
{
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
}

void PromoteUI::OnCloned(const Engine::CloneMap& map)
{
    m_PromoteButton = map.Map(m_PromoteButton);
    m_TownInfoGroup = map.Map(m_TownInfoGroup);
    m_TownLevel = map.Map(m_TownLevel);
}

void PromoteUI::Bind(const Binding& binding)
{
    PortPanel::Bind(binding);
    m_Source = std::make_unique<TownSource>(binding.Town);
}

void PromoteUI::SetSource(std::unique_ptr<IPromoteTown> source)
{
    // The fallback reads the town of the latest binding, so PortPanel::Bind has to come first for
    // it to find one.
    m_Source = source ? std::move(source) : std::make_unique<TownSource>(Bound().Town);
}

void PromoteUI::GameInit()
{
    if (m_PromoteButton != nullptr && m_ClickHandle == 0)
        m_ClickHandle = m_PromoteButton->AddListener([this] { OnPromoteClicked(); });
    // The label follows the language with the tier it shows.
    if (m_LanguageHandle == 0)
        m_LanguageHandle = Shared::TextDatabase::AddLanguageChanged(
            [this]
            {
                // At -1 no tier has been read yet, and TierText would word it as "0".
                if (m_TownLevel != nullptr && m_TownTier >= 0)
                    m_TownLevel->SetText(PromoteRules::TierText(m_TownTier));
            });
}

void PromoteUI::GameDeinit()
{
    if (m_PromoteButton != nullptr && m_ClickHandle != 0)
        m_PromoteButton->RemoveListener(m_ClickHandle);
    // Cleared so that a later GameInit registers again and the destructor does not remove the
    // language handler a second time.
    m_ClickHandle = 0;
    if (m_LanguageHandle != 0)
        Shared::TextDatabase::RemoveLanguageChanged(m_LanguageHandle);
    m_LanguageHandle = 0;
}

void PromoteUI::OnActivate()
{
    ShowObject(m_PromoteButton, false);
    ShowObject(m_TownInfoGroup, false);
    // Forces the first pass to write the label even if the tier is the same as before the pause.
    // It must precede the start of the routine, whose first pass runs before any wait.
    m_TownTier = -1;
    StartCoroutine(RefreshRoutine());
}

void PromoteUI::OnDeactivate()
{
    StopAllCoroutines();
}

void PromoteUI::ShowObject(Engine::Component* part, bool show)
{
    // Acts on the part's whole object and skips the call when the state already matches, so
    // repeated passes cause no needless activation.
    if (part != nullptr && part->GetGameObject().ActiveSelf() != show)
        part->GetGameObject().SetActive(show);
}

void PromoteUI::Refresh()
{
    if (!m_Source)
        return;
    // Read once, so that the choice of widget and the label's text rest on the same tier.
    const int32_t tier = m_Source->TownTier();
    const PromoteRules::State state =
        PromoteRules::Evaluate(m_Source->IsAvailable(), m_Source->PromotionEnabled(), tier);
    ShowObject(m_PromoteButton, state.ShowButton);
    ShowObject(m_TownInfoGroup, state.ShowTier);
    // The text is kept current even while the label is hidden. When the tier goes from 0 to 1 and
    // no further promotion is possible, the button goes, the label appears and its text becomes
    // "2".
    if (tier != m_TownTier)
    {
        m_TownTier = tier;
        if (m_TownLevel != nullptr)
            m_TownLevel->SetText(PromoteRules::TierText(tier));
    }
}

Engine::Routine PromoteUI::RefreshRoutine()
{
    while (true)
    {
        Refresh();
        co_yield Shared::WaitFor::Seconds(PromoteRules::REFRESH_INTERVAL);
    }
}

void PromoteUI::OnPromoteClicked()
{
    // Asks the source at the moment of the click, so a Bind or SetSource made after GameInit is
    // respected; without a town the click does nothing.
    Town* town = m_Source ? m_Source->PromotedTown() : nullptr;
    // The port world's host opens the promotion screen (the game root's main GUI).
    if (town != nullptr)
        IPortHost::Of(*this).OpenPromotion(*town);
}

} // namespace Ostrel::Game

/*
 * Decides whether one of six hints may show its hand and tracks which hint and unit own it. Each
 * TutorialInfo carries its own count, limit and cooldown, while one static index, -1 when free,
 * holds back every hint as long as a hand is shown. A shown hint ends either in CancelTutorial,
 * which leaves its count alone, or in FinishTutorial, which counts a use. Start must run before
 * any hint is finished: until then the counts are 0, and finishing one would store 1 over the
 * saved number.
 */
#include "Features/Tutorial/Overlay/TutorialHandUI.h"

#include "User/Components/UserPrefs.h"
#include "Utils/CachedDateTime.h"

namespace Ostrel::Game
{
namespace
{
// Validators receive the completions so far, so a limit of 4 passes at counts 0 to 3 and allows
// four completions.
bool UsageValidatorManualBoosters(int32_t used)
{
    return used < 4;
}
bool UsageValidatorArtifactAssign(int32_t used)
{
    return used <= 0;
}
bool UsageValidatorWorkerHelp(int32_t used)
{
    return used < 7;
}
bool UsageValidatorProductionUpgrade(int32_t used)
{
    return used < 4;
}
bool UsageValidatorStableUpgrade(int32_t used)
{
    return used < 4;
}
bool UsageValidatorDockUpgrade(int32_t used)
{
    return used < 4;
}
} // namespace

// An empty validator is replaced by one that allows a single use, because calling an empty
// std::function throws and CanBeUsed calls it unchecked.
TutorialHandUI::TutorialInfo::TutorialInfo(std::string name, bool tapAndHold, float cooldown,
                                           Validator validator)
    : TutorialName(std::move(name)), IsTapAndHoldTutorial(tapAndHold),
      m_UsedCountValidator(validator ? std::move(validator)
                                     : Validator([](int32_t used) { return used == 0; })),
      m_Cooldown(cooldown)
{
}

void TutorialHandUI::TutorialInfo::Initialize(UserPrefs* prefs)
{
    TutorialUsed = prefs != nullptr ? prefs->GetInt(TutorialName, 0) : 0;
}

bool TutorialHandUI::TutorialInfo::CanBeUsed() const
{
    // A default m_LastUsage means no completion in this run, so a saved count alone starts no
    // cooldown. With 120 seconds and a completion at 12:00:00, the hint is refused until 12:02:00.
    if (m_LastUsage > Shared::DateTime{} && m_LastUsage.AddSeconds(m_Cooldown) > CachedDateTime::UtcNow())
        return false;
    return m_UsedCountValidator(TutorialUsed);
}

void TutorialHandUI::TutorialInfo::SetAsUsed(UserPrefs* prefs)
{
    ++TutorialUsed;
    if (prefs != nullptr)
        prefs->SetInt(TutorialName, TutorialUsed);
    m_LastUsage = CachedDateTime::UtcNow();
}

TutorialHandUI::TutorialHandUI(UserPrefs* prefs, ITutorialHandView* view)
    : BoosterTutorial("BoosterTutorial", false, 0.0f, &UsageValidatorManualBoosters),
      ArtifactTutorial("ArtifactAssignTutorial", false, 0.0f, &UsageValidatorArtifactAssign),
      DockWorkerHelpTutorial("DockWorkerHelpTutorial", true, 10.0f, &UsageValidatorWorkerHelp),
      ProductionUpgradeTutorial("ProductionUpgradeTutorial", false, 120.0f, &UsageValidatorProductionUpgrade),
      StableUpgradeTutorial("StableUpgradeTutorial", false, 150.0f, &UsageValidatorStableUpgrade),
      DockUpgradeTutorial("DockUpgradeTutorial", false, 40.0f, &UsageValidatorDockUpgrade), m_Prefs(prefs),
      m_View(view)
{
    if (s_Instance == nullptr)
    {
        s_Instance = this;
        s_GlobalTutorialActiveIndex = -1;
    }
}

TutorialHandUI::~TutorialHandUI()
{
    // An object that never became the Instance must not hide the hand or reset the index that
    // belongs to the Instance.
    if (s_Instance != this)
        return;
    // HideHands reaches the view through s_Instance, so it has to run before the pointer is
    // cleared, and the view must still exist.
    HideHands();
    s_Instance = nullptr;
    s_GlobalTutorialActiveIndex = -1;
}

void TutorialHandUI::Start()
{
    // A new hint must be added here and in Find; left out here, its saved count is not loaded.
    for (TutorialInfo* info : {&BoosterTutorial, &ArtifactTutorial, &DockWorkerHelpTutorial,
                               &ProductionUpgradeTutorial, &StableUpgradeTutorial, &DockUpgradeTutorial})
        info->Initialize(m_Prefs);
}

TutorialHandUI::TutorialInfo* TutorialHandUI::Find(std::string_view name)
{
    if (s_Instance == nullptr)
        return nullptr;
    TutorialHandUI& hands = *s_Instance;
    for (TutorialInfo* info :
         {&hands.BoosterTutorial, &hands.ArtifactTutorial, &hands.DockWorkerHelpTutorial,
          &hands.ProductionUpgradeTutorial, &hands.StableUpgradeTutorial, &hands.DockUpgradeTutorial})
    {
        if (info->TutorialName == name)
            return info;
    }
    return nullptr;
}

TutorialHandUI::TutorialInfo* TutorialHandUI::UpgradeHint(int32_t unitKind)
{
    if (s_Instance == nullptr)
        return nullptr;
    switch (unitKind)
    {
    case 0:
        return &s_Instance->ProductionUpgradeTutorial;
    case 1:
        return &s_Instance->StableUpgradeTutorial;
    case 2:
        return &s_Instance->DockUpgradeTutorial;
    default:
        return nullptr;
    }
}

bool TutorialHandUI::CanShowTutorial(const TutorialInfo& info)
{
    // The index test covers the other hints too: a hand shown for dock 2 also blocks the farm's
    // hint.
    return s_Instance != nullptr && info.CanBeUsed() && !info.IsActive && s_GlobalTutorialActiveIndex < 0;
}

void TutorialHandUI::ShowTutorial(Engine::Transform* parent, TutorialInfo& info, Engine::Vector3 position,
                                  int32_t index)
{
    if (!CanShowTutorial(info))
        return;
    info.IsActive = true;
    // The index must be 0 or more, since a negative one would leave the hand looking free.
    s_GlobalTutorialActiveIndex = index;
    if (s_Instance->m_View != nullptr)
        s_Instance->m_View->Show(info.IsTapAndHoldTutorial, parent, position);
}

bool TutorialHandUI::IsTutorialActive(const TutorialInfo& info, int32_t index)
{
    // Both tests are needed: the farm and the stable share index 0, so the index alone cannot tell
    // whose hint is up.
    return index == s_GlobalTutorialActiveIndex && info.IsActive;
}

void TutorialHandUI::CancelTutorial(TutorialInfo& info, int32_t index)
{
    if (!IsTutorialActive(info, index))
        return;
    s_GlobalTutorialActiveIndex = -1;
    info.IsActive = false;
    HideHands();
}

void TutorialHandUI::FinishTutorial(TutorialInfo& info, int32_t index)
{
    if (!IsTutorialActive(info, index))
        return;
    info.IsActive = false;
    info.SetAsUsed(s_Instance != nullptr ? s_Instance->m_Prefs : nullptr);
    s_GlobalTutorialActiveIndex = -1;
    HideHands();
}

void TutorialHandUI::HideHands()
{
    if (s_Instance != nullptr && s_Instance->m_View != nullptr)
        s_Instance->m_View->HideAll();
}

} // namespace Ostrel::Game

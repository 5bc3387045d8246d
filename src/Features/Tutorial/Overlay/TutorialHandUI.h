#pragma once

#include "Shared/DateTime.h"
#include "engine/Core/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

class UserPrefs;

// Shows and hides the two hands (the tap hand, the tap-and-hold hand) where a panel asks.
class ITutorialHandView
{
public:
    virtual ~ITutorialHandView() = default;
    // parent: the panel the hand belongs to (may be null); position: the world point it taps.
    virtual void Show(bool tapAndHold, Engine::Transform* parent, Engine::Vector3 position) = 0;
    virtual void HideAll() = 0;
};

// The small animated hand that points at useful actions a limited number of times in a player's
// career (boost with a manual booster, assign an artifact, hold the dock-worker help button,
// upgrade the farm, the stable or a dock), with a cooldown after each completion and one hand on
// screen in the whole game. The use counts live in the player's preferences under each hint's name;
// the cooldowns start again with every run. The unit panels decide when and where to show a hint;
// the index names the unit that owns the hand (a dock's unit index, 0 for the farm and the stable).
// The first object made is the Instance; the static calls do nothing without one. Main thread only.
class TutorialHandUI
{
public:
    class TutorialInfo
    {
    public:
        using Validator = std::function<bool(int32_t)>;

        TutorialInfo(std::string name, bool tapAndHold, float cooldown, Validator validator);

        const std::string TutorialName;
        const bool IsTapAndHoldTutorial;
        bool IsActive = false;
        int32_t TutorialUsed = 0;

        // Reads the count from the preferences.
        void Initialize(UserPrefs* prefs);
        // Not in its cooldown, and its count still allows it.
        bool CanBeUsed() const;
        // One more completion, stored at once; the cooldown starts.
        void SetAsUsed(UserPrefs* prefs);
        void SetActive(bool active) { IsActive = active; }

    private:
        Validator m_UsedCountValidator;
        Shared::DateTime m_LastUsage{};
        float m_Cooldown;
    };

    // Over the player's preferences (may be null: counts are not stored) and the hands' view (may
    // be null: nothing is drawn).
    TutorialHandUI(UserPrefs* prefs, ITutorialHandView* view);
    ~TutorialHandUI();
    TutorialHandUI(const TutorialHandUI&) = delete;
    TutorialHandUI& operator=(const TutorialHandUI&) = delete;

    static TutorialHandUI* Instance() { return s_Instance; }
    // Loads every hint's count (when the game begins running).
    void Start();

    TutorialInfo BoosterTutorial;
    TutorialInfo ArtifactTutorial;
    TutorialInfo DockWorkerHelpTutorial;
    TutorialInfo ProductionUpgradeTutorial;
    TutorialInfo StableUpgradeTutorial;
    TutorialInfo DockUpgradeTutorial;

    // The upgrade hint of a unit kind on the Instance (0 the farm, 1 the stable, 2 a dock); null
    // without one or for another kind.
    static TutorialInfo* UpgradeHint(int32_t unitKind);
    // The hint of that preference key on the Instance; null without one or for another key.
    static TutorialInfo* Find(std::string_view name);

    static bool CanShowTutorial(const TutorialInfo& info);
    static void ShowTutorial(Engine::Transform* parent, TutorialInfo& info, Engine::Vector3 position,
                             int32_t index);
    static bool IsTutorialActive(const TutorialInfo& info, int32_t index);
    static void CancelTutorial(TutorialInfo& info, int32_t index);
    static void FinishTutorial(TutorialInfo& info, int32_t index);
    // The unit index that shows the hand; -1 for none.
    static int32_t GlobalActiveIndex() { return s_GlobalTutorialActiveIndex; }

private:
    static void HideHands();

    static inline TutorialHandUI* s_Instance = nullptr;
    static inline int32_t s_GlobalTutorialActiveIndex = -1;

    UserPrefs* m_Prefs;
    ITutorialHandView* m_View;
};

} // namespace Ostrel::Game

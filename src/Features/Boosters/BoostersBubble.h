#pragma once

#include <functional>
#include <string>

namespace SceneUI
{

// The low-production explanation bubble of a farm or a stable. One bubble is on screen game-wide
// (every town's farm and stable share the slot); after one hid, none shows for 60 s. A bubble
// closed by its button stays closed for the run (its device preference, cleared at Init).
class LowProductionTutorialUI
{
public:
    static constexpr float VISIBLE_COOLDOWN = 60.0f;
    using Clock = std::function<float()>;
    // The bubble's look: shown or hidden.
    using Show = std::function<void(bool)>;

    // name: the bubble's identity and preference key.
    LowProductionTutorialUI(std::string name, Show show = {}, Clock clock = {});
    ~LowProductionTutorialUI();

    void Init();
    void SetShown(bool show);
    void Close();
    bool IsVisible() const;
    const std::string& Name() const { return m_Name; }

    // Forgets the bubble on screen and the last hiding (a new main scene, tests).
    static void ResetShared();

private:
    void Hide();

    std::string m_Name;
    Show m_Show;
    Clock m_Clock;
    bool m_ObjectShown = false;
};

} // namespace SceneUI

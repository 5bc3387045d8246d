#pragma once

#include "UI/GuiGame/GuiBehaviour.h"
#include "engine/Core/Vector2.h"

#include <array>
#include <cstdint>
#include <vector>

class ProductionSetup;
class SimUnit;

namespace Engine
{
class AudioSource;
class GameObject;
class RectTransform;
} // namespace Engine

namespace Ostrel::Game
{

// The star track of the upgrade screen: the previous and the next big-star level of the unit, the
// minor (mini) star levels between them, up to MINISTAR_NUMBER mini-star pictures along the track
// between its two ends, and the mini star that flies to the HUD when its level is reached. The
// star levels are looked up only when the unit's level differs from the one they were found for.
class GuiUpgradeStars : public GuiBehaviour
{
public:
    static constexpr int32_t MINISTAR_NUMBER = 10;

    struct Parts
    {
        Engine::AudioSource* MinistarFlySound = nullptr;
        Engine::RectTransform* MiniStarBegin = nullptr;
        Engine::RectTransform* MiniStarEnd = nullptr;
        // The mini-star picture; its copies share its parent with the two ends.
        Engine::RectTransform* MiniStarTemplate = nullptr;
    };

    GuiUpgradeStars() = default;
    GuiUpgradeStars(const GuiUpgradeStars&) = delete;

    void SetParts(const Parts& parts) { m_Parts = parts; }
    const Parts& GetParts() const { return m_Parts; }

    // Once: hides the template and makes the MINISTAR_NUMBER pictures.
    void Initialize();
    // A new unit (nullptr for none): the star levels are found again at the next query.
    void SetData(SimUnit* unit);
    SimUnit* Unit() const { return m_SimUnit; }

    // The first big-star level above the unit's level and the last at or below it (-1: none), and
    // the minor-star levels above the level and before that big star.
    int32_t NextBigStarLevel();
    int32_t PrevBigStarLevel();
    const std::vector<int32_t>& MinorStarLevels();
    // The next level is a big star.
    bool NewBigStarAvailable();
    void RefreshMinorStarCache();

    // Places the pictures of the minor stars still ahead along the track; hides the others.
    void UpdateVisualStars();
    // The unit reached unitLevel: the mini star of that level flies from its place on the track to
    // the HUD, with its sound; then the star levels are found for the new level.
    void AnimateMinistar(const ProductionSetup& settings, int32_t unitLevel);
    void AnimateVisualMinistar(const ProductionSetup& settings, int32_t unitLevel)
    {
        AnimateMinistar(settings, unitLevel);
    }

    // The mini-star pictures (for tests and the tutorial).
    const std::array<Engine::RectTransform*, MINISTAR_NUMBER>& MiniStarImages() const
    {
        return m_MiniStarImageCache;
    }
    // The picture of the star in flight (the template), once one flew.
    Engine::RectTransform* AnimatedStar() const { return m_AnimateMinistarInfo; }
    // The flyover's scale of the k-th minor star.
    static float FlyScale(int32_t k) { return k == 0 ? 1.0f : (k <= 2 ? 0.9f : 0.75f); }

private:
    void EnsureCache();
    // The track position of a minor level between prev and next (next at MaxLevel when passed).
    Engine::Vector2 TrackPosition(int32_t minor, int32_t prev, int32_t next) const;

    Parts m_Parts;
    SimUnit* m_SimUnit = nullptr;
    int32_t m_TmpCachedStarLevel = -1;
    int32_t m_TmpNextBigStar = -1;
    int32_t m_TmpPrevBigStar = -1;
    std::vector<int32_t> m_TmpMinorStars;
    std::array<Engine::RectTransform*, MINISTAR_NUMBER> m_MiniStarImageCache{};
    Engine::RectTransform* m_AnimateMinistarInfo = nullptr;
};

} // namespace Ostrel::Game

/*
 * Looks up the star levels around a unit's level, spreads the mini-star pictures along the track
 * and launches the flying star. SetData only marks the cached levels as stale; the next query
 * passes through EnsureCache, which refills the big-star levels and the minor list together.
 * UpdateVisualStars draws from that cache. AnimateMinistar makes its own lookup for the level
 * before the one reached, and refreshes the cache at the end. Until Initialize has run the picture
 * slots are null and are skipped.
 */
#include "UI/GuiGame/Units/GuiUpgradeStars.h"

#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimUnit.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Ostrel::Game
{

void GuiUpgradeStars::Initialize()
{
    Engine::RectTransform* star = m_Parts.MiniStarTemplate;
    if (star == nullptr)
        return;
    star->GetGameObject().SetActive(false);
    Engine::Transform* parent = star->GetTransform().Parent();
    for (int32_t k = 0; k < MINISTAR_NUMBER; ++k)
    {
        Engine::GameObject* copy = Engine::GameObject::Instantiate(star->GetGameObject(), parent);
        copy->SetName("MiniStar " + std::to_string(k));
        auto* rect = copy->GetComponent<Engine::RectTransform>();
        rect->SetAnchoredPosition({0.0f, 0.0f});
        m_MiniStarImageCache[size_t(k)] = rect;
    }
}

void GuiUpgradeStars::SetData(SimUnit* unit)
{
    m_SimUnit = unit;
    // Two units can be on the same level, so comparing levels alone would keep the former unit's
    // stars; -1 forces a new lookup.
    m_TmpCachedStarLevel = -1;
}

void GuiUpgradeStars::EnsureCache()
{
    const int32_t level = m_SimUnit != nullptr ? m_SimUnit->Level() : -1;
    // With no unit the level is -1, just what SetData left in the cache, so the null check is
    // needed to get the old unit's stars cleared.
    if (m_TmpCachedStarLevel != level || m_SimUnit == nullptr)
        RefreshMinorStarCache();
}

void GuiUpgradeStars::RefreshMinorStarCache()
{
    if (m_SimUnit == nullptr)
    {
        m_TmpCachedStarLevel = -1;
        m_TmpNextBigStar = -1;
        m_TmpPrevBigStar = -1;
        m_TmpMinorStars.clear();
        return;
    }
    const int32_t level = m_SimUnit->Level();
    m_TmpNextBigStar = SimUtils::NextBigStarLevel(m_SimUnit->Settings(), level, &m_TmpMinorStars);
    m_TmpPrevBigStar = SimUtils::PrevBigStarLevel(m_SimUnit->Settings(), level);
    m_TmpCachedStarLevel = level;
}

int32_t GuiUpgradeStars::NextBigStarLevel()
{
    EnsureCache();
    return m_TmpNextBigStar;
}

int32_t GuiUpgradeStars::PrevBigStarLevel()
{
    EnsureCache();
    return m_TmpPrevBigStar;
}

const std::vector<int32_t>& GuiUpgradeStars::MinorStarLevels()
{
    // The caller gets a reference to the cached list, so a later refresh changes what it sees.
    EnsureCache();
    return m_TmpMinorStars;
}

bool GuiUpgradeStars::NewBigStarAvailable()
{
    return m_SimUnit != nullptr && NextBigStarLevel() == m_SimUnit->Level() + 1;
}

Engine::Vector2 GuiUpgradeStars::TrackPosition(int32_t minor, int32_t prev, int32_t next) const
{
    const Engine::Vector2 begin =
        m_Parts.MiniStarBegin ? m_Parts.MiniStarBegin->AnchoredPosition() : Engine::Vector2{};
    const Engine::Vector2 end =
        m_Parts.MiniStarEnd ? m_Parts.MiniStarEnd->AnchoredPosition() : Engine::Vector2{};
    const float span = float(next - prev);
    // With prev 10 and next 30, a star at 15 sits a quarter of the way along. An empty or negative
    // span would break the division, so it places the star at the end.
    const float t = span <= 0.0f ? 1.0f : std::clamp(float(minor - prev) / span, 0.0f, 1.0f);
    return {begin.x + (end.x - begin.x) * t, begin.y + (end.y - begin.y) * t};
}

void GuiUpgradeStars::UpdateVisualStars()
{
    // This query must come first: it also brings up to date the two big-star members that are read
    // directly below.
    const std::vector<int32_t>& minor = MinorStarLevels();
    const int32_t level = m_SimUnit != nullptr ? m_SimUnit->Level() : 0;
    int32_t next = m_TmpNextBigStar;
    // No big star ahead is -1, which the level has already passed, so the track then ends at the
    // maximum level: with prev 75 and maximum 100, a star at 95 sits at 0.8.
    if (m_SimUnit != nullptr && level >= next)
        next = m_SimUnit->MaxLevel();
    for (int32_t k = 0; k < MINISTAR_NUMBER; ++k)
    {
        Engine::RectTransform* star = m_MiniStarImageCache[size_t(k)];
        if (star == nullptr)
            continue;
        // A star disappears once its level is reached, and minor stars beyond the tenth get no
        // picture.
        const bool shown = size_t(k) < minor.size() && level < minor[size_t(k)];
        if (star->GetGameObject().ActiveSelf() != shown)
            star->GetGameObject().SetActive(shown);
        if (shown)
            star->SetAnchoredPosition(TrackPosition(minor[size_t(k)], m_TmpPrevBigStar, next));
    }
}

void GuiUpgradeStars::AnimateMinistar(const ProductionSetup& settings, int32_t unitLevel)
{
    std::vector<int32_t> minor;
    // The lookup returns only levels above the one given, so it starts one level lower; from
    // unitLevel itself the star just reached would be missing.
    int32_t next = SimUtils::NextBigStarLevel(settings, unitLevel - 1, &minor);
    const int32_t prev = SimUtils::PrevBigStarLevel(settings, unitLevel - 1);
    if (m_SimUnit != nullptr && unitLevel - 1 >= next)
        next = m_SimUnit->MaxLevel();
    for (size_t k = 0; k < minor.size(); ++k)
    {
        if (minor[k] != unitLevel)
            continue;
        if (m_Parts.MinistarFlySound != nullptr)
            m_Parts.MinistarFlySound->PlayOneShot(m_Parts.MinistarFlySound->Clip());
        if (Engine::RectTransform* star = m_Parts.MiniStarTemplate)
        {
            star->SetAnchoredPosition(TrackPosition(minor[k], prev, next));
            star->GetTransform().SetLocalScale(Engine::Vector3::One());
            m_AnimateMinistarInfo = star;
            GuiGameMain* main = GuiGameMain::Instance();
            if (main != nullptr && main->Flyovers() != nullptr)
                main->Flyovers()->Generate(GuiFlyovers::EType::UpgradeStar, star->GetTransform(), "",
                                           Engine::Color::White(), FlyScale(int32_t(k)));
        }
        break;
    }
    // Runs even if no minor star matched, and reads the level from the unit, not from unitLevel.
    RefreshMinorStarCache();
}

} // namespace Ostrel::Game

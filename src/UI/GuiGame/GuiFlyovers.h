#pragma once

#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiBehaviour.h"
#include "UI/GuiGame/GuiFlyover.h"
#include "Utils/ResourceCache.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Vector2.h"
#include "engine/Core/Vector3.h"
#include "engine/Render/Color.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

namespace Ostrel::Game
{

// The flying reward objects of the main GUI: one pool of pre-made flyovers per kind, from which
// single flyovers and timed bursts start at a GUI or world object and either fly to the HUD counter
// that receives them or play in place. Coins and gems ask their counter to sound; coal does not.
// Flights run on unscaled time, so they keep moving whatever the game's time scale.
class GuiFlyovers : public GuiBehaviour
{
public:
    enum class EType : int32_t
    {
        SoftCurrency = 0,
        HardCurrency = 1,
        UpgradeStar = 2,
        Text = 3,
        LevelUp = 4,
        MultiSoftCurrency = 5,
        FameBonus = 6,
        OnlineBonus = 7,
        MultiCoalCurrency = 8,
        OnlineCoalBonus = 9,
    };
    static constexpr int32_t TYPE_COUNT = 10;
    // The kinds' names in enumeration order (a template belongs to the first its name starts with).
    static constexpr std::array<std::string_view, TYPE_COUNT> TYPE_NAMES = {
        "SoftCurrency", "HardCurrency", "UpgradeStar",       "Text",           "LevelUp", "MultiSoftCurrency",
        "FameBonus",    "OnlineBonus",  "MultiCoalCurrency", "OnlineCoalBonus"};
    // The scale of every Text flyover.
    static constexpr float TEXT_SCALE = 1.2f;

    // The pool size of each kind.
    const std::map<EType, int32_t> CACHE_SIZES = {
        {EType::SoftCurrency, 10},   {EType::HardCurrency, 20}, {EType::UpgradeStar, 5},
        {EType::Text, 10},           {EType::LevelUp, 2},       {EType::MultiSoftCurrency, 14},
        {EType::FameBonus, 3},       {EType::OnlineBonus, 2},   {EType::MultiCoalCurrency, 14},
        {EType::OnlineCoalBonus, 2},
    };

    // The templates are children of the object (one per kind, named after it).
    explicit GuiFlyovers(std::vector<GuiFlyover*> templates) : m_Flyovers(std::move(templates)) {}
    GuiFlyovers(const GuiFlyovers&) = delete;

    // One flyover from a GUI object, with no random offset.
    void Generate(EType type, Engine::Transform& sourceTransform, std::string_view text, Engine::Color color,
                  float scale);
    // One flyover from sourceTransform's position plus a random offset within +-randomPos; a world
    // object (isGuiTransform false) is seen through the game camera.
    void Generate(EType type, Engine::Transform& sourceTransform, Engine::Vector2 randomPos,
                  std::string_view text, Engine::Color color, float scale, bool isGuiTransform);
    // A Text flyover from a GUI object, always at TEXT_SCALE and in the template's colour.
    void Text(std::string_view text, Engine::Transform& sourceTransform, Engine::Color color, float scale);
    // A burst of count flyovers, successive ones between delay and 1.5 delay apart.
    void GenerateMulti(EType type, Engine::Transform& sourceTransform, Engine::Vector2 randomPos,
                       int32_t count, float delay, bool isGuiTransform);
    void GenerateMulti(EType type, Engine::Transform& sourceTransform, Engine::Vector2 randomPos, float scale,
                       int32_t count, float delay, bool isGuiTransform);
    // The burst itself, for callers that run it as their own routine.
    Engine::Routine GenerateMultiInternal(EType type, Engine::Transform& sourceTransform,
                                          Engine::Vector2 randomPos, float scale, int32_t count, float delay,
                                          bool isGuiTransform);
    // The wait after a burst's flyover for a draw r in [0, 1): delay + r * delay * 0.5, below 1.5 delay.
    static float BurstInterval(float delay, float r);

    // "+ {0}" with the number's own text.
    static std::string FormatPlusCurrency(const LargeNumber& number);
    // A world position seen by the main camera, in the flyovers' local GUI coordinates.
    Engine::Vector2 GetLocalPosition(Engine::Vector3 worldPosition) const;

    // The kind of a template's object name, or -1.
    static int32_t TypeOfName(std::string_view name);
    // The pool of a kind, or nullptr when the kind has no template.
    Shared::ResourceCache<GuiFlyover>* Pool(EType type) const;
    // Flyovers out of their pools now.
    int32_t ActiveCount() const;

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;

private:
    static bool IsInPlace(EType type);
    Engine::Camera* GuiCamera() const;
    Engine::Routine InPlace(GuiFlyover* flyover, EType type);
    Engine::Routine Flight(GuiFlyover* flyover, EType type);
    void Release(GuiFlyover* flyover, EType type);

    std::vector<GuiFlyover*> m_Flyovers;
    std::map<EType, std::unique_ptr<Shared::ResourceCache<GuiFlyover>>> m_FlyoverCaches;
};

} // namespace Ostrel::Game

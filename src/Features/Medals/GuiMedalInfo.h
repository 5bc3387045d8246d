#pragma once

#include "UI/GuiGame/GuiBehaviour.h"

#include <cstdint>

namespace Engine
{
class CloneMap;
class Image;
class Slider;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class IMedal;
class IUserData;
class UserMedals;

// One medal on the medals screen: its picture, name and description (a riddle while a secret
// medal is not earned), the copies owned, the progress toward the next copy, the reward, and the
// claim button while copies are unclaimed. A claim pays every unclaimed copy at once, lets the
// reward fly to its counter and fills the card again.
class GuiMedalInfo : public GuiBehaviour
{
public:
    // The source of the earnings of a claim.
    static constexpr std::string_view CLAIM_SOURCE = "MedalClaimed";

    struct Parts
    {
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Title = nullptr;
        Shared::LocalizedText* Description = nullptr;
        Shared::LocalizedText* Count = nullptr;
        Engine::Slider* Progress = nullptr;
        Shared::LocalizedText* ProgressText = nullptr;
        GuiButton* ClaimButton = nullptr;
        Engine::Image* RewardImage = nullptr;
        Shared::LocalizedText* RewardAmount = nullptr;
    };

    explicit GuiMedalInfo(const Parts& parts) : m_Parts(parts) {}
    GuiMedalInfo(const GuiMedalInfo& other) : GuiBehaviour(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    const IMedal* Medal() const { return m_Medal; }

    // Adds the claim action: claims pay into data and are booked with medals.
    void Init(UserMedals& medals, IUserData& data);
    // Removes it.
    void Deinit();
    void SetData(const IMedal* medal);
    void OnClaim();

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Parts m_Parts;
    const IMedal* m_Medal = nullptr;
    UserMedals* m_Medals = nullptr;
    IUserData* m_Data = nullptr;
    int32_t m_ClaimHandle = 0;
};

} // namespace Ostrel::Game

#pragma once

#include "User/Components/IUserComponent.h"
#include "User/Components/MedalsHost.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Game
{

class User;
class UserData;
class UserStatistics;

// The player's medals: achievements read from the game's counters. Every whole multiple of a
// medal's target reached earns one more copy (a one-time medal earns at most one) and one more
// unclaimed reward. All medals are refreshed together every 2 s; newly earned ones are announced
// with a small popup while no screen is open and no mini-game runs; the medals screen claims the
// rewards. A user component of the save root, saved as "User.Medals.json" (the progress of every
// medal that has any). Main thread only.
class UserMedals final : public IUserComponent
{
public:
    static constexpr std::string_view FILE_NAME = "User.Medals.json";
    static constexpr float UPDATE_INTERVAL = 2.0f;
    static constexpr float FIRST_NOTICE_DELAY = 15.0f;
    static constexpr float NEXT_NOTICE_DELAY = 10.0f;
    static constexpr float OFF = std::numeric_limits<float>::infinity();
    // The text shown for a secret medal not yet earned.
    static constexpr int32_t SECRET_DESCRIPTION = 25000580;

    class Medal final : public IMedal
    {
    public:
        explicit Medal(const MedalSettings& settings, int32_t index) : m_Settings(&settings), m_Index(index)
        {
        }

        const MedalSettings& Settings() const override { return *m_Settings; }
        const std::string& Description() const override { return m_Description; }
        const std::string& Progress() const override { return m_Progress; }
        float ProgressValue() const override { return m_ProgressValue; }
        int32_t OwnedCount() const override { return m_OwnedCount; }
        int32_t Unclaimed() const override { return m_Unclaimed; }
        Currency Reward() const override;

        // The medal's number from its id: it selects the counter.
        int32_t Index() const { return m_Index; }
        // The highest counter / target ratio ever reached.
        float Finished() const { return m_Finished; }
        int64_t CurrentValue() const { return m_CurrentValue; }

    private:
        friend class UserMedals;

        const MedalSettings* m_Settings;
        const IMedalsHost* m_Host = nullptr;
        std::string m_Description;
        std::string m_Progress;
        float m_ProgressValue = 0.0f;
        int32_t m_OwnedCount = 0;
        int32_t m_Unclaimed = 0;
        int32_t m_Index;
        float m_Finished = 0.0f;
        int64_t m_CurrentValue = 0;
    };

    // What is saved of one medal.
    class MedalSaveData
    {
    public:
        std::string ID;
        float Finished = 0.0f;
        int32_t Unclaimed = 0;

        friend bool operator==(const MedalSaveData&, const MedalSaveData&) = default;
        static void DescribeType(Shared::Json::TypeBuilder<MedalSaveData>& t);
    };

    UserMedals();
    ~UserMedals() override;
    UserMedals(const UserMedals&) = delete;
    UserMedals& operator=(const UserMedals&) = delete;

    std::string_view FileName() const override { return FILE_NAME; }
    // Reads the document when it exists; a missing one is normal and not reported.
    void Load(const Shared::IStorage& storage) override;
    // The progress of every medal with progress or unclaimed copies (before game-init: as loaded).
    void Save(Shared::IStorage& storage) override;

    // Builds one medal per enabled, valid medal setting (a target of 0 or less, or an id without
    // its two-digit number, is a logged error and the medal is left out), sorted by number, with
    // the saved progress; the first refresh runs on the next frame.
    void GameInit(User& user, IMedalsHost& host);
    void GameDone();
    // The refresh pass every 2 s and the notice timer.
    void GameUpdate(float deltaTime);
    // One refresh pass over every medal in number order (forced: every medal recomputed, as the
    // first pass after start does), summing the copies owned.
    void RefreshAll(bool forced);

    // The tutorial has no step left (medal 1 counts it).
    void OnTutorialFinished() { m_TutorialFinished = true; }
    // Called by the medals screen once it has paid the medal's reward: every unclaimed copy is
    // claimed at once. Nothing when no copy is unclaimed.
    void OnMedalRewardClaimed(const IMedal& medal);
    // The notice timer is switched off.
    void OnMedalsDialogClosed() { m_Time2Notify = OFF; }

    // The medal at an index (out of range throws std::out_of_range).
    const Medal& operator[](int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(m_Medals.size()); }
    int32_t TotalOwnedCount() const { return m_TotalOwnedCount; }
    bool AnyUnclaimedMedal() const { return !m_UnclaimedList.empty(); }
    // The notice timer (OFF when none is due).
    float NoticeTimer() const { return m_Time2Notify; }
    const std::vector<MedalSaveData>& SaveData() const { return m_SaveData; }

    // The medal's number from its id text: the two digits right after "Medal." (characters 6 and
    // 7); none when they are not two digits.
    static std::optional<int32_t> MedalNumber(std::string_view id);
    // The counter of a medal number in the current pass (-1: a number that never progresses).
    int64_t Counter(int32_t number) const;
    // "{0} / {1}" of the progress toward the next copy, with group separators.
    static std::string ProgressText(float progressValue, int64_t target);

    static void DescribeType(Shared::Json::TypeBuilder<UserMedals>& t);

private:
    void UpdateMedal(Medal& medal, bool forced);
    void ShowNotification();
    void OnLanguageChanged();
    void RebuildSaveData();
    Medal* Find(const IMedal& medal);

    User* m_User = nullptr;
    UserData* m_Data = nullptr;
    UserStatistics* m_Statistics = nullptr;
    IMedalsHost* m_Host = nullptr;
    std::vector<Medal> m_Medals;
    std::vector<MedalSaveData> m_SaveData;
    bool m_Built = false;
    bool m_TutorialFinished = false;
    float m_Time2Update = -1.0f;
    float m_Time2Notify = OFF;
    bool m_1stUpdate = true;
    std::vector<Medal*> m_UnclaimedList;
    std::vector<Medal*> m_NotificationList;
    int32_t m_TotalOwnedCount = 0;
    int32_t m_LanguageHandle = 0;
};

} // namespace Ostrel::Game

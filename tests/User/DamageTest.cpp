// Damage: every byte of a small save flipped in turn and every truncation, in the encrypted local
// file and in the plain bytes of the preference copy. The load never takes a damaged player: it
// refuses the copy and takes the next one, or, for a flip in a header field that carries no player
// data (the format number, the times, the version, the device), takes the intact player itself.
#include "Support/UserFixture.h"

#include "Shared/Storage/Base64Storage.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;
using Ostrel::Game::User;
using Bytes = std::vector<uint8_t>;

struct Player
{
    uint64_t Counter;
    std::string Data;
    std::string World;
    friend bool operator==(const Player&, const Player&) = default;
    friend void PrintTo(const Player& player, std::ostream* out)
    {
        *out << player.Counter << " " << player.Data << " / " << player.World;
    }
};

class DamageTest : public UserTest::UserFixture
{
protected:
    void SetUp() override
    {
        UserFixture::SetUp();
        SaveCopies::UseCloudSave = false;
        std::unique_ptr<User> user = MakeUser();
        for (const Player& player : {m_First, m_Second})
        {
            UserTest::SetValue(*user, "User.Data.json", player.Data);
            UserTest::SetValue(*user, "User.World.json", player.World);
            Frame(0.1);
            ASSERT_TRUE(user->Save());
        }
        user.reset();
        for (const SaveCopies::LocalSave& save : SaveCopies::LocalSaves(Folder()))
            (save.Counter == 2 ? m_SecondName : m_FirstName) = save.StoredName;
        ASSERT_FALSE(m_SecondName.empty());
        m_Encrypted = Folder().ReadBytes(m_SecondName);
        m_Plain =
            SaveFile::FromBase64String(Engine::Prefs::GetString("User.LastSaveData"), "x")->ToByteArray();
        // The plain header: everything before the first fragment count.
        m_HeaderEnd = m_Plain.size();
        const std::unique_ptr<SaveFile> second = SaveFile::FromByteArray(m_Plain, "x");
        for (const auto& [name, fragment] : second->Fragments)
            m_HeaderEnd -= 2 * (1 + name.size()) + 32 + 4 + fragment.Bytes.size();
        m_HeaderEnd -= 8; // the two counts
    }

    Player Load()
    {
        Log.Clear();
        Restart();
        std::unique_ptr<User> user = MakeUser();
        return {user->SaveCounter(), UserTest::ValueOf(*user, "User.Data.json"),
                UserTest::ValueOf(*user, "User.World.json")};
    }

    // Loads with the damaged bytes in place and checks the outcome; index is the damaged byte,
    // or none for a truncation.
    void Check(const Player& loaded, std::optional<size_t> index, size_t acceptedBelow,
               const std::string& label)
    {
        if (loaded == m_Second)
        {
            ++m_Accepted;
            ASSERT_TRUE(index.has_value()) << label << ": a truncated copy was taken";
            EXPECT_LT(*index, acceptedBelow) << label << ": a flip of player data was taken";
            return;
        }
        EXPECT_EQ(loaded, m_Fallback) << label;
    }

    Player m_First{1, "one", "first world"};
    Player m_Second{2, "two", "second world"};
    Player m_Fallback = m_First;
    std::string m_FirstName;
    std::string m_SecondName;
    Bytes m_Encrypted;
    Bytes m_Plain;
    size_t m_HeaderEnd = 0;
    int32_t m_Accepted = 0;
};

TEST_F(DamageTest, ADamagedLocalFileIsRefusedAndTheOlderOneLoads)
{
    // Only the two numbered files: the next candidate after file 2 is file 1.
    SaveCopies::UsePlayerPrefsSave = false;
    SaveCopies::UseLastLoadSave = false;
    Ostrel::Shared::FileStorage folder = Folder();
    // A flip garbles the plain block it lies in (after the 16-byte vector) and one byte of the next.
    const size_t acceptedBelow = 16 + m_HeaderEnd + 16;
    for (size_t i = 0; i < m_Encrypted.size(); ++i)
    {
        Bytes damaged = m_Encrypted;
        damaged[i] ^= uint8_t(1u << (i % 8));
        folder.WriteBytes(m_SecondName, damaged);
        Check(Load(), i, acceptedBelow, "flip " + std::to_string(i));
    }
    for (size_t length = 0; length < m_Encrypted.size(); ++length)
    {
        folder.WriteBytes(m_SecondName, Bytes(m_Encrypted.begin(), m_Encrypted.begin() + length));
        Check(Load(), std::nullopt, 0, "truncated to " + std::to_string(length));
    }
    EXPECT_LT(m_Accepted, int32_t(m_Encrypted.size() / 4));
    std::printf("[ damage ] encrypted file of %zu bytes: %d flips left the player intact and were taken\n",
                m_Encrypted.size(), m_Accepted);
}

// While a test runs that must never open the pipe at path for reading: after a few seconds, a
// reader that waits on it anyway is given a writer that goes at once, so that the test fails
// instead of hanging.
class PipeRescue
{
public:
    explicit PipeRescue(std::filesystem::path path)
        : m_Thread(
              [this, path = std::move(path)]
              {
                  for (int32_t i = 0; i < 50 && !m_Done.load(); ++i)
                      std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0)
                      ::close(writer);
              })
    {
    }
    ~PipeRescue()
    {
        m_Done.store(true);
        m_Thread.join();
    }

private:
    std::atomic<bool> m_Done{false};
    std::thread m_Thread;
};

TEST_F(DamageTest, AStoredNameThatIsNoRegularFileIsRefusedWithoutBeingOpened)
{
    SaveCopies::UsePlayerPrefsSave = false;
    const std::filesystem::path second = SaveFolder() / m_SecondName;
    const std::filesystem::path lastGood = SaveFolder() / "xDfa.as";
    for (const char* kind : {"a pipe", "a link to a device"})
    {
        for (const std::filesystem::path& path : {second, lastGood})
        {
            std::filesystem::remove(path);
            if (std::string_view(kind) == "a pipe")
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
            else
                std::filesystem::create_symlink("/dev/zero", path);
        }
        const PipeRescue rescue(second);
        const PipeRescue rescueLastGood(lastGood);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Load(), m_First) << kind;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
            << kind << " was waited on";
        EXPECT_TRUE(Log.Has("is not a regular file; it is passed over like a damaged copy")) << kind;
        EXPECT_FALSE(Log.Has("New user")) << kind;
    }
}

TEST_F(DamageTest, ADamagedPreferenceCopyIsRefusedAndTheLastGoodLoadLoads)
{
    // Only the preference copy and the last-good-load copy (file 1).
    SaveCopies::UseLocalSave = false;
    Ostrel::Shared::FileStorage folder = Folder();
    const Bytes lastGood = folder.ReadBytes(m_FirstName);
    for (size_t i = 0; i < m_Plain.size() + m_Plain.size(); ++i)
    {
        const bool flip = i < m_Plain.size();
        Bytes damaged = m_Plain;
        if (flip)
            damaged[i] ^= uint8_t(1u << (i % 8));
        else
            damaged.resize(i - m_Plain.size());
        folder.WriteBytes("xDfa.as", lastGood);
        Engine::Prefs::SetString("User.LastSaveData", Ostrel::Shared::Base64Storage::ToBase64(damaged));
        ASSERT_TRUE(Engine::Prefs::Save());
        Check(Load(), flip ? std::optional<size_t>(i) : std::nullopt, m_HeaderEnd,
              (flip ? "flip " : "truncated to ") + std::to_string(flip ? i : i - m_Plain.size()));
    }
    EXPECT_LT(m_Accepted, int32_t(m_Plain.size() / 4));
    std::printf(
        "[ damage ] plain copy of %zu bytes: %d flips in the header left the player intact and were taken\n",
        m_Plain.size(), m_Accepted);
}

} // namespace

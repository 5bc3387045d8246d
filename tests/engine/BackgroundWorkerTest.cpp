// The background worker runs its jobs in order on a thread of its own; for a run that must play
// the same frames every time it runs them at once on the posting thread instead.
#include "engine/Platform/BackgroundWorker.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{

class BackgroundWorkerTest : public TestSupport::GlobalsFixture
{
};

TEST_F(BackgroundWorkerTest, RunsTheJobsInOrderOnItsOwnThread)
{
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    Engine::BackgroundWorker worker;
    for (int i = 0; i < 3; ++i)
        worker.Post(
            [&, i]
            {
                std::lock_guard lock(mutex);
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    ASSERT_TRUE(worker.Flush());
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const std::thread::id id : threads)
        EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(BackgroundWorkerTest, RunInlineRunsEachJobInPostOnThePostingThread)
{
    Engine::BackgroundWorker::SetRunInline(true);
    Engine::BackgroundWorker worker;
    std::vector<int> order;
    std::thread::id ranOn;
    worker.Post([&] { order.push_back(1); });
    EXPECT_EQ(order, std::vector<int>{1}) << "done before Post returns";
    worker.Post([] { throw std::runtime_error("a failing job"); });
    worker.Post(
        [&]
        {
            order.push_back(2);
            ranOn = std::this_thread::get_id();
        });
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "a job that throws is logged and the next runs";
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(worker.Flush(std::chrono::milliseconds(0)));
}

} // namespace

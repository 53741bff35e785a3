// The two loader loops, run on their own threads against a device's sheet cache.

#include "core3/Loader.h"

#include "RenderTestHelpers.h"
#include "core3/Device.h"
#include "core3/TextureResource.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace Core;
using namespace RenderTest;

namespace {

// The loader's thread may write this plain float while a test polls it, so the read goes through
// an atomic view of it.
float ReadProgress(float& progress) { return std::atomic_ref<float>(progress).load(); }

// Polls every 2 ms and returns false once the time is up, so a loop that never finishes its pass
// shows as a failed check. The condition is tested before the clock, so it runs at least once even
// with a limit of 0.
template <class Condition> bool WaitFor(Condition condition, int milliseconds = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A loader with its thread, stopped and joined at the end as the device does.
class RunningLoader {
public:
    RunningLoader(CDevice& device, bool preload)
        : loader(device)
        , m_thread([this, preload] { preload ? loader.RunPreload() : loader.Run(); })
    {
    }
    ~RunningLoader() { Stop(); }
    // The flag has to be set before the join, or the join would wait for a loop that has no reason
    // to end. A second call, such as the destructor's after an explicit Stop, finds the thread no
    // longer joinable and does nothing more.
    void Stop()
    {
        loader.stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    Loader loader;

private:
    // Declared after loader because members are built in declaration order: the thread uses the
    // loader at once, so the loader must already exist.
    std::thread m_thread;
};

class LoaderTest : public ::testing::Test {
protected:
    // Pictures that take a while to decode.
    std::list<std::string> SlowPictures(int count)
    {
        Picture p = Picture::Filled(768, 768, sf::Color(1, 2, 3, 255));
        // The product wraps at 32 bits and its top byte is kept, giving 0, 158, 60 for i = 0, 1,
        // 2.
        for (unsigned i = 0; i < p.rgba.size(); ++i)
            p.rgba[i] = std::uint8_t(i * 2654435761u >> 24); // noise compresses badly
        std::list<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(folder.File("slow" + std::to_string(i) + ".png"));
            WritePng(names.back(), p);
            // The preloading loop skips names the cache does not hold, so the sheet is registered
            // here first.
            device.GetSheet(names.back());
        }
        return names;
    }

    TempFolder folder;
    // The running loaders are locals of the test bodies, so their threads are joined before this
    // device goes.
    CDevice device;
};

} // namespace

TEST_F(LoaderTest, RegisteringLoopCreatesListsAndReportsProgress)
{
    // One name is cached beforehand, so the pass meets both a known sheet and new ones.
    device.GetSheet("one");
    float progress = -1.0f;
    RunningLoader running(device, false);
    running.loader.SetProgressOutput(&progress);
    running.loader.AddSheets({ "one", "two", "three" });
    ASSERT_TRUE(WaitFor([&] { return running.loader.done.load(); }));
    EXPECT_FLOAT_EQ(ReadProgress(progress), 1.0f);
    std::vector<THolder<CSheet>> loaded;
    {
        // The list is shared with the loader's thread; it is copied under the lock and checked
        // after the lock is released.
        std::lock_guard<std::mutex> lock(running.loader.loadedLock);
        loaded.assign(running.loader.loaded.begin(), running.loader.loaded.end());
    }
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0], device.FindSheet("one"));
    EXPECT_EQ(loaded[1], device.FindSheet("two")) << "a missing name gets a sheet";
    EXPECT_EQ(loaded[2], device.FindSheet("three"));
    EXPECT_FALSE(loaded[1]->IsLoaded()) << "registering decodes nothing";
    running.Stop();
}

TEST_F(LoaderTest, PreloadingLoopDecodesCachedSheetsAndSkipsOthers)
{
    WritePng(folder.File("p.png"), Picture::Filled(2, 2, sf::Color::Red));
    THolder<CSheet> sheet = device.GetSheet(folder.File("p.png"));
    float progress = -1.0f;
    RunningLoader running(device, true);
    running.loader.SetProgressOutput(&progress);
    running.loader.AddSheets({ folder.File("p.png"), "not cached", "also not" });
    ASSERT_TRUE(WaitFor([&] { return running.loader.done.load(); }));
    // The preloading loop writes index / count before a name: 0/3, 1/3, then 2/3, and nothing
    // after the last.
    EXPECT_FLOAT_EQ(ReadProgress(progress), 2.0f / 3.0f) << "the value written before the last name";
    EXPECT_TRUE(sheet->IsLoaded());
    EXPECT_FALSE(sheet->HasTexture()) << "textures are made on the main thread";
    EXPECT_FALSE(device.FindSheet("not cached"));
    // Declared after running, so it is released before running's destructor joins the thread.
    std::lock_guard<std::mutex> lock(running.loader.loadedLock);
    EXPECT_TRUE(running.loader.loaded.empty());
}

TEST_F(LoaderTest, WithoutProgressOutputNothingIsWritten)
{
    // A registering pass over one name would end at 1, so a surviving 0.25 shows that the cleared
    // pointer was not used.
    float progress = 0.25f;
    RunningLoader running(device, false);
    running.loader.SetProgressOutput(&progress);
    running.loader.SetProgressOutput(nullptr);
    running.loader.AddSheets({ "q" });
    ASSERT_TRUE(WaitFor([&] { return running.loader.done.load(); }));
    EXPECT_EQ(ReadProgress(progress), 0.25f);
}

TEST_F(LoaderTest, NamesAddedDuringAPassWaitForItAndFormTheNext)
{
    const std::list<std::string> slow = SlowPictures(4);
    float progress = -1.0f;
    RunningLoader running(device, true);
    running.loader.SetProgressOutput(&progress);
    running.loader.AddSheets(slow);
    // Progress is 0/4 before the first name and 1/4 before the second, so a value above 0 means
    // one picture is decoded and the pass is still busy with the rest.
    ASSERT_TRUE(WaitFor([&] { return ReadProgress(progress) > 0.0f; }));
    // The first pass leaves 3/4 behind, so the 0 awaited below can only come from the pass for
    // this name.
    running.loader.AddSheets({ "late" });
    // AddSheets waited for the pass to end.
    EXPECT_TRUE(running.loader.done.load());
    for (const std::string& name : slow)
        EXPECT_TRUE(device.FindSheet(name)->IsLoaded()) << name;
    // The second pass has one name: the preloading loop writes 0 / 1 before it.
    EXPECT_TRUE(WaitFor([&] { return ReadProgress(progress) == 0.0f; }));
}

TEST_F(LoaderTest, StopDuringAPassEndsBeforeTheNextName)
{
    const std::list<std::string> slow = SlowPictures(12);
    float progress = -1.0f;
    RunningLoader running(device, true);
    running.loader.SetProgressOutput(&progress);
    running.loader.AddSheets(slow);
    ASSERT_TRUE(WaitFor([&] { return ReadProgress(progress) > 0.0f; }));
    // Stop joins the thread, so the sheets counted below no longer change.
    running.Stop();
    // An interrupted pass does not report itself as done.
    EXPECT_FALSE(running.loader.done.load());
    int loadedCount = 0;
    for (const std::string& name : slow)
        loadedCount += device.FindSheet(name)->IsLoaded() ? 1 : 0;
    EXPECT_LT(loadedCount, 12);
    // Progress had passed 0, which happens only once the first name is finished, so at least one
    // sheet is loaded.
    EXPECT_GE(loadedCount, 1);
}

// The lock-file hand-over between a relaunching process and the one it starts.
#include "TempDir.h"
#include "platform/CLockFile.h"
#include "platform/CRestartHandOver.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Zell::Platform;
using namespace ZellTest;

namespace
{
// A process of its own that holds the lock for a while; the constructor returns once it does.
// Just before it lets go it leaves a marker file.
class LockHolder
{
  public:
    // Forks a child that takes the lock and reports through a pipe, so that the lock is really
    // held by another process. If the pipe or the fork fails, Holding() stays false, and tests
    // must check it first.
    LockHolder(const std::string& path, int holdMs) : m_Marker(path + ".released")
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_Pid = fork();
        if (m_Pid == 0)
        {
            CLockFile lock;
            const char done = lock.Open(path) && lock.Lock() ? 'y' : 'n';
            if (write(ready[1], &done, 1) != 1)
                _exit(2);
            usleep(static_cast<useconds_t>(holdMs) * 1000);
            // The marker is written before the unlock, so whoever gets the lock next is sure to
            // find it.
            WriteFile(m_Marker, "");
            lock.Unlock();
            // _exit ends the child without running the test program's exit handlers or flushing
            // its inherited buffers a second time.
            _exit(0);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies without
        // reporting, instead of blocking for good.
        close(ready[1]);
        char done = 'n';
        m_Holding = read(ready[0], &done, 1) == 1 && done == 'y';
        close(ready[0]);
    }
    // A copy would wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder()
    {
        if (m_Pid > 0)
            waitpid(m_Pid, nullptr, 0);
    }

    bool Holding() const { return m_Holding; }
    bool HasLetGo() const { return FileExists(m_Marker); }

  private:
    std::string m_Marker;
    pid_t m_Pid = -1;
    bool m_Holding = false;
};

// The probe opens the file anew, so it is refused even when the holder is in this same process.
bool IsLockFree(const std::string& path)
{
    CLockFile probe;
    return probe.Open(path) && probe.TryLock();
}

// A program that writes its argument vector, one entry a line, beside itself.
std::string WriteArgumentRecorder(const std::string& folder)
{
    boost::filesystem::create_directories(folder);
    const std::string script = folder + "/relaunch";
    // The list is written under another name and then moved, so a reader waiting for args.txt does
    // not see half of it.
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$(dirname \"$0\")/args.part\"\n"
                      "mv \"$(dirname \"$0\")/args.part\" \"$(dirname \"$0\")/args.txt\"\n");
    chmod(script.c_str(), 0700);
    return script;
}

std::string WaitForFile(const std::string& path)
{
    // Waits about 10 seconds at most. On a timeout the empty result makes the caller's comparison
    // fail instead of hanging the test.
    for (int waited = 0; waited < 10000 && !FileExists(path); waited += 10)
        usleep(10000);
    return FileExists(path) ? ReadFile(path) : std::string();
}
} // namespace

TEST(RestartLock, LivesInTheRuntimeFolderElseTheFallback)
{
    TempDir runtime;
    const std::string name = "/ZELL_RESTART_10609208ece146c9a9eb0defc17f9672";
    {
        ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path());
        EXPECT_EQ(RestartLockPath("/fallback"), runtime.Path() + name);
    }
    // A relative path, a missing folder and an empty value each lead to the fallback.
    for (const std::string& value : {std::string("relative/run"), runtime.File("missing"), std::string()})
    {
        ScopedEnv env("XDG_RUNTIME_DIR", value);
        EXPECT_EQ(RestartLockPath("/fallback"), "/fallback" + name) << value;
    }
}

TEST(RestartLock, LockFileIsPrivateAndNeverFollowsALink)
{
    TempDir dir;
    CLockFile lock;
    ASSERT_TRUE(lock.Open(dir.File("lock")));
    struct stat info
    {
    };
    ASSERT_EQ(stat(dir.File("lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_TRUE(lock.TryLock());
    EXPECT_FALSE(IsLockFree(dir.File("lock")));
    lock.Unlock();
    EXPECT_TRUE(IsLockFree(dir.File("lock")));

    WriteFile(dir.File("target"), "keep");
    ASSERT_EQ(symlink(dir.File("target").c_str(), dir.File("link").c_str()), 0);
    CLockFile viaLink;
    EXPECT_FALSE(viaLink.Open(dir.File("link")));
    // Something other than a regular file is refused as well, without blocking on a fifo that has
    // no other end.
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
    CLockFile fifo;
    EXPECT_FALSE(fifo.Open(dir.File("fifo")));
    EXPECT_EQ(ReadFile(dir.File("target")), "keep");
}

TEST(RestartLock, WaitReturnsAtOnceWithoutHolderAndOtherwiseWhenTheHolderEnds)
{
    TempDir dir;
    const std::string path = dir.File("lock");
    // Nobody holds the lock yet, so this must return, and it must leave the lock free for the
    // holder below.
    WaitForRestartMutex(path);
    LockHolder holder(path, 300);
    ASSERT_TRUE(holder.Holding());
    WaitForRestartMutex(path);
    // The marker proves that the wait lasted until the holder was about to unlock; the next check
    // shows that the waiter did not keep the lock.
    EXPECT_TRUE(holder.HasLetGo());
    EXPECT_TRUE(IsLockFree(path));
}

TEST(RestartHandOver, StartsTheExecutableWithRestartAndKeepsTheLock)
{
    TempDir dir;
    const std::string script = WriteArgumentRecorder(dir.File("folder with spaces"));
    CRestartHandOver handOver(script);
    const std::string lock = dir.File("lock");
    ASSERT_TRUE(handOver.RestartProcess(lock));
    // The first line is the script's own path and the second its one argument. The spaces in the
    // folder show that the path reaches the new process unsplit.
    EXPECT_EQ(WaitForFile(dir.File("folder with spaces/args.txt")), script + "\n--restart\n");
    EXPECT_TRUE(handOver.HoldsLock());
    EXPECT_FALSE(IsLockFree(lock));
    // A second relaunch by the same process never waits on its own lock.
    EXPECT_FALSE(handOver.RestartProcess(lock));
    handOver.ReleaseRestartMutex();
    EXPECT_TRUE(IsLockFree(lock));
}

TEST(RestartHandOver, WaitsForARunningHandOverThenGivesUp)
{
    TempDir dir;
    const std::string script = WriteArgumentRecorder(dir.Path());
    const std::string lock = dir.File("lock");
    // The holder lets go after 300 ms. The call below waits for that, then returns false without
    // starting the program or keeping the lock.
    LockHolder holder(lock, 300);
    ASSERT_TRUE(holder.Holding());
    CRestartHandOver handOver(script);
    EXPECT_FALSE(handOver.RestartProcess(lock));
    EXPECT_TRUE(holder.HasLetGo());
    EXPECT_FALSE(handOver.HoldsLock());
    // Gives a script started by mistake time to write its list before its absence is checked.
    usleep(100000);
    EXPECT_FALSE(FileExists(dir.File("args.txt")));
}

TEST(RestartHandOver, FailedStartKeepsTheLockUntilReleased)
{
    TempDir dir;
    CRestartHandOver handOver(dir.File("no-such-program"));
    const std::string lock = dir.File("lock");
    EXPECT_FALSE(handOver.RestartProcess(lock));
    // The start failed, yet the lock is still held, so the caller has to release it.
    EXPECT_FALSE(IsLockFree(lock));
    handOver.ReleaseRestartMutex();
    EXPECT_TRUE(IsLockFree(lock));
    // Releasing again with nothing held must do no harm.
    handOver.ReleaseRestartMutex();
}

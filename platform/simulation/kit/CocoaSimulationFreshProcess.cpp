// The child process of runInFreshProcess(): this program again, with one case
// selected and a marker naming it; for runNextLaunch(), also the launch's
// number and a file of what the platform kept.
#include "CocoaSimulationFreshProcess.h"

#include "CocoaSimulation.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__APPLE__)
#    include <mach-o/dyld.h>
#endif

// Runs one test case again by spawning this same executable with a filter, then judges the run
// from the child's wait status and a small report file. Parent and child share no memory: the
// parent passes environment variables and file paths, and the child answers by writing a mark into
// the report. Both public run functions end in runChild(), which builds the environment, spawns,
// waits and turns the outcome into a failure text. In the child, isFreshProcessFor() recognises
// the case, writes the mark and then restores any kept platform state.
extern char **environ;

namespace CocoaSimulation {
namespace {

// The four variable names share the prefix that passedOn() drops. A new one needs it too, or a
// child would inherit its parent's value beside its own.
const char kCaseVariable[] = "VOSKARCOCOA_FRESH_PROCESS_CASE";
const char kReportVariable[] = "VOSKARCOCOA_FRESH_PROCESS_REPORT";
const char kLaunchVariable[] = "VOSKARCOCOA_FRESH_PROCESS_LAUNCH";
const char kKeptVariable[] = "VOSKARCOCOA_FRESH_PROCESS_KEPT";
const char kStartedMark[] = "started";

std::string executablePath()
{
#if defined(__APPLE__)
    // The first call, without a buffer, only stores the needed size; the second fills a buffer of
    // that size.
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> path(size + 1, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0)
        return std::string();
    return std::string(path.data());
#else
    std::vector<char> path(4096, '\0');
    // readlink() writes no terminating zero, so the returned length bounds the string.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), std::size_t(length)) : std::string();
#endif
}

bool passedOn(const char *entry)
{
    // What would make the child run another selection, or overwrite the
    // parent's report.
    static const char *const dropped[]
        = {"GTEST_FILTER=", "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX=",        "GTEST_SHARD_STATUS_FILE=",
           "GTEST_OUTPUT=", "XML_OUTPUT_FILE=",    "VOSKARCOCOA_FRESH_PROCESS_"};
    // The last prefix has no equals sign, so it matches each of this file's markers. A child that
    // starts a further child therefore hands on no old launch number or kept file.
    for (const char *prefix : dropped) {
        if (std::strncmp(entry, prefix, std::strlen(prefix)) == 0)
            return false;
    }
    return true;
}

std::vector<std::string> childEnvironment(const std::string &testName, const std::string &reportPath,
                                          const std::vector<std::string> &markers)
{
    std::vector<std::string> entries;
    for (char **entry = environ; entry && *entry; ++entry) {
        if (passedOn(*entry))
            entries.emplace_back(*entry);
    }
    entries.push_back(std::string(kCaseVariable) + "=" + testName);
    entries.push_back(std::string(kReportVariable) + "=" + reportPath);
    entries.insert(entries.end(), markers.begin(), markers.end());
    return entries;
}

// The pointers lead into the strings of `texts`, which must outlive them and stay unchanged until
// the spawn. The closing null is how posix_spawn() finds the end of each array.
std::vector<char *> pointersTo(std::vector<std::string> &texts)
{
    std::vector<char *> pointers;
    for (std::string &text : texts)
        pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    return pointers;
}

// A new empty file for what passes to the child, or an empty path.
std::string createFileForChild()
{
    const char *folder = std::getenv("TMPDIR");
    std::string path = std::string(folder && *folder ? folder : "/tmp") + "/voskarcocoa-fresh-XXXXXX";
    // mkstemp() replaces the X's in `path` itself and creates the file, so the name is already
    // taken when the child opens it. Removing the file is left to the caller.
    const int descriptor = mkstemp(&path[0]);
    if (descriptor < 0)
        return std::string();
    close(descriptor);
    return path;
}

// False for a report still empty, as it is when the child ended before isFreshProcessFor() wrote
// the mark.
bool childStarted(const std::string &reportPath)
{
    std::ifstream report(reportPath);
    std::string word;
    return std::getline(report, word) && word == kStartedMark;
}

// The child's wait status, or nothing (and the child ended) past the deadline.
bool waitFor(pid_t child, int timeoutSeconds, int *status)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    for (;;) {
        // With WNOHANG the call returns 0 while the child runs, so the loop can check the deadline
        // between polls.
        const pid_t done = waitpid(child, status, WNOHANG);
        if (done == child)
            return true;
        if (done < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            // Collects the killed child so that no zombie remains, and fills `status`: after
            // SIGKILL (9), runChild() reports exit code -9.
            waitpid(child, status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Puts back, once, what the launch before this one left of the platform.
void continueLaunch()
{
    static bool continued = false;
    const char *keptPath = std::getenv(kKeptVariable);
    if (continued || !keptPath)
        return;
    // Set before the restore, so a later call neither repeats it over what the case has changed
    // since nor retries a failed one.
    continued = true;
    std::ifstream file(keptPath, std::ios::binary);
    std::ostringstream kept;
    kept << file.rdbuf();
    if (!restoreKeptPlatformState(kept.str()))
        std::fprintf(stderr, "VoskarCocoa: what the launch before kept could not be read from %s\n", keptPath);
}

FreshProcessResult runChild(const std::string &testName, int timeoutSeconds, const std::vector<std::string> &markers)
{
    FreshProcessResult result;
    const std::string program = executablePath();
    const std::string reportPath = createFileForChild();
    if (program.empty() || reportPath.empty()) {
        result.failure = "could not find this program or make a report file";
        return result;
    }
    std::vector<std::string> arguments{program, "--gtest_filter=" + testName};
    std::vector<std::string> environment = childEnvironment(testName, reportPath, markers);
    std::vector<char *> argv = pointersTo(arguments);
    std::vector<char *> envp = pointersTo(environment);
    std::fflush(nullptr); // the child shares the output: nothing buffered twice
    pid_t child = 0;
    // posix_spawn() returns an error number, not -1, so any nonzero value is a failure.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
        std::remove(reportPath.c_str());
        result.failure = "could not start " + program;
        return result;
    }
    int status = 0;
    result.timedOut = !waitFor(child, timeoutSeconds, &status);
    result.started = childStarted(reportPath);
    std::remove(reportPath.c_str());
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = -WTERMSIG(status);

    // The order matters: a child killed at the deadline also has a nonzero exit code, and one that
    // exits with 0 without reaching the case must still fail. If no branch applies the text stays
    // empty, which passed() reads as success.
    std::ostringstream failure;
    if (result.timedOut)
        failure << "the child process ran longer than " << timeoutSeconds << " s and was ended";
    else if (!result.started)
        failure << "the child process never reached the case (exit code " << result.exitCode << ")";
    else if (result.exitCode != 0)
        failure << "the case failed in the child process (exit code " << result.exitCode << ")";
    result.failure = failure.str();
    return result;
}

} // namespace

FreshProcessResult runInFreshProcess(const std::string &testName, int timeoutSeconds)
{
    return runChild(testName, timeoutSeconds, {});
}

FreshProcessResult runNextLaunch(const std::string &testName, int timeoutSeconds)
{
    const std::string keptPath = createFileForChild();
    if (keptPath.empty()) {
        FreshProcessResult result;
        result.failure = "could not make a file of what the platform keeps";
        return result;
    }
    {
        // The inner block closes the stream, so the state is written out before the child is
        // started.
        std::ofstream file(keptPath, std::ios::binary | std::ios::trunc);
        file << keptPlatformState();
    }
    // runChild() returns only after its wait for the child, so the kept file is there while the
    // child reads it and can be removed afterwards. From launch 1 the child gets "2".
    const FreshProcessResult result = runChild(testName, timeoutSeconds,
                                               {std::string(kLaunchVariable) + "=" + std::to_string(launchNumber() + 1),
                                                std::string(kKeptVariable) + "=" + keptPath});
    std::remove(keptPath.c_str());
    return result;
}

int launchNumber()
{
    const char *launch = std::getenv(kLaunchVariable);
    // A missing variable or text that is no number gives 0, which becomes launch 1; "3" stays 3.
    const int number = launch ? std::atoi(launch) : 0;
    return number > 1 ? number : 1;
}

bool isFreshProcessFor(const std::string &testName)
{
    const char *selected = std::getenv(kCaseVariable);
    if (!selected || testName != selected)
        return false;
    if (const char *reportPath = std::getenv(kReportVariable)) {
        // The stream closes at the end of this block, so the mark is in the file before the case
        // goes on, and a later crash still counts as started.
        std::ofstream report(reportPath, std::ios::trunc);
        report << kStartedMark << '\n';
    }
    continueLaunch();
    return true;
}

} // namespace CocoaSimulation

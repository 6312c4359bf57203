/// \file
/// Running one test case again in a child process of the test program, so
/// that process state the simulation's reset does not reach (the framework's
/// cached language, statics of the host's own) starts afresh.
///
/// \ingroup testkit
#ifndef COCOASIMULATIONFRESHPROCESS_H
#define COCOASIMULATIONFRESHPROCESS_H

#include <string>

namespace CocoaSimulation {

/// How the child process of runInFreshProcess() went.
struct FreshProcessResult
{
    bool started = false; ///< The child reached the case.
    bool timedOut = false; ///< The child ran past the time limit and was ended.
    int exitCode = -1; ///< The child's exit status, or the signal's number, negated, when one ended it.
    std::string failure; ///< Why the run failed; empty when it passed.

    /// Whether the child reached the case, ended in time and passed it.
    bool passed() const { return failure.empty(); }
};

/// Runs this program again with GoogleTest's filter set to `testName`
/// ("Suite.Case") and a marker in its environment naming the case.
///
/// Waits at most `timeoutSeconds` for the child, ending it after that. The
/// child shares the parent's output; GoogleTest's sharding and report
/// variables are not passed on, so that the child runs exactly that case and
/// writes no report.
FreshProcessResult runInFreshProcess(const std::string &testName, int timeoutSeconds = 120);

/// True in the child started for `testName`, which it tells the parent too;
/// false everywhere else.
bool isFreshProcessFor(const std::string &testName);

} // namespace CocoaSimulation

#endif // COCOASIMULATIONFRESHPROCESS_H

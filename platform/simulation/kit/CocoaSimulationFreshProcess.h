/// \file
/// Running one test case again in a child process of the test program, so
/// that process state the simulation's reset does not reach (the framework's
/// cached language, statics of the host's own) starts afresh; and the next
/// launch of the host's application so, with the platform as the launch
/// before left it.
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

/// Runs this program again for `testName` as runInFreshProcess() does, as
/// the next launch of the application: in the child, launchNumber() is one
/// more than here, and the platform is as this launch leaves it.
///
/// What the platform keeps (keptPlatformState() of CocoaSimulation.h, which
/// lists it) is written to a file the child reads when it reaches the case
/// (isFreshProcessFor()), after its fixture's reset; nothing of this
/// process's own state goes with it: the child starts with none of its
/// objects, a shared document controller of its own (whose maximum is then
/// the platform's to ask), and the framework's language read anew. The child
/// has this process's environment as it is at the call, so that a host can
/// name there where its own files are (its settings). End first what the
/// application would end when it quits: its windows, its document
/// controller, its settings written out. Waits at most `timeoutSeconds` for
/// the child; this process's platform is left as it was.
FreshProcessResult runNextLaunch(const std::string &testName, int timeoutSeconds = 120);

/// Which launch of the application this process is: 1, and one more in
/// each child of runNextLaunch().
int launchNumber();

/// True in the child started for `testName`, which it tells the parent too;
/// false everywhere else.
///
/// In the child of runNextLaunch(), the first call also puts back what the
/// platform kept from the launch before (restoreKeptPlatformState()), so
/// that a case reads it after its fixture's reset.
bool isFreshProcessFor(const std::string &testName);

} // namespace CocoaSimulation

#endif // COCOASIMULATIONFRESHPROCESS_H

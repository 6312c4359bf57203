// The first pool of a process over GNUstep makes the shared application,
// whose X11 back end takes SIGTERM and SIGINT for itself: the host's
// dispositions are put back, so that the application ends on either as any
// Qt application does. A program of its own, in which nothing of GNUstep's
// has run before the case.
#include "CocoaAutoReleasePool.h"

#include "NativeAccounting.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

void hostsHandler(int) { }

using Handler = void (*)(int);

Handler handlerOf(int signal)
{
    struct sigaction now;
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

} // namespace

TEST(ApplicationLoad, TheFirstPoolLeavesSigintAndSigtermToTheHost)
{
    struct sigaction handled = {};
    handled.sa_handler = hostsHandler;
    sigemptyset(&handled.sa_mask);
    ASSERT_EQ(sigaction(SIGTERM, &handled, nullptr), 0);
    ASSERT_NE(signal(SIGINT, SIG_DFL), SIG_ERR);
    {
        CocoaAutoReleasePool first;
    }
    EXPECT_EQ(handlerOf(SIGINT), Handler(SIG_DFL));
    EXPECT_EQ(handlerOf(SIGTERM), Handler(hostsHandler));

    nativeResetAccounting();
    {
        CocoaAutoReleasePool later;
    }
    EXPECT_EQ(handlerOf(SIGINT), Handler(SIG_DFL));
    EXPECT_EQ(nativeLiveObjects(), std::vector<std::string>()) << "native objects left alive";
    EXPECT_EQ(nativeFaults(), std::vector<std::string>());
}

#include "EventLoopPools.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <algorithm>
#include <vector>

namespace EventLoopPools {
namespace {

struct Open
{
    Pool pool;
    int loopLevel;
};

// The pools opened here and not yet ended, innermost last; main thread only.
// Never destroyed: a pool may end during the process's exit.
std::vector<Open> &s_open = *new std::vector<Open>;

// Ends ours from the top, as long as the top one is innermost and belongs to
// a loop at `level` or deeper.
void closeFrom(int level)
{
    while (!s_open.empty() && s_open.back().loopLevel >= level && isInnermost(s_open.back().pool)) {
        const Pool pool = s_open.back().pool;
        close(pool);
        ended(pool); // in case the backend reported nothing
    }
}

int currentLoopLevel() { return QThread::currentThread()->loopLevel(); }

void connectToEventLoop()
{
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    if (!dispatcher)
        return;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [] { awake(currentLoopLevel()); },
        Qt::DirectConnection);
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] { aboutToBlock(currentLoopLevel()); },
        Qt::DirectConnection);
    qAddPostRoutine(applicationEnds);
}

// Registered at load; runs when the application is made, in its thread.
Q_COREAPP_STARTUP_FUNCTION(connectToEventLoop)

} // namespace

void ended(Pool pool)
{
    s_open.erase(std::remove_if(s_open.begin(), s_open.end(), [pool](const Open &open) { return open.pool == pool; }),
                 s_open.end());
}

void awake(int loopLevel)
{
    if (loopLevel > 0 && s_open.empty())
        s_open.push_back(Open{open(), loopLevel});
}

void aboutToBlock(int loopLevel)
{
    if (loopLevel <= 0)
        return;
    closeFrom(loopLevel);
    s_open.push_back(Open{open(), loopLevel});
}

void applicationEnds() { closeFrom(0); }

} // namespace EventLoopPools

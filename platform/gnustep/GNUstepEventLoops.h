// Qt's event loop and GNUstep's in one process, on the main thread. The loop
// that runs is Qt's, and it serves GNUstep's events too
// (GNUstepEventsInQtLoop.mm); while a GNUstep panel runs modally, GNUstep's
// loop runs instead, and serves Qt's (GNUstepQtEventsInModalRuns.mm).
#ifndef GNUSTEPEVENTLOOPS_H
#define GNUSTEPEVENTLOOPS_H

namespace GNUstepEventLoops {

// While GNUstep's loop runs further up the stack, or GNUstep's events are
// being served already, Qt's loop must not serve them: a modal run would see
// its events taken from it. Holds nest; the last release lets it serve again.
void holdServingGNUstep();
void releaseServingGNUstep();

} // namespace GNUstepEventLoops

#endif // GNUSTEPEVENTLOOPS_H

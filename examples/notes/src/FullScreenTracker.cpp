/*
 * Turns the delegate's full-screen callback into a Qt signal.
 */
#include "FullScreenTracker.h"

void FullScreenTracker::fullScreenChanged(bool isFullScreen) { emit changed(isFullScreen); }

// Hears the platform's full-screen changes and passes them on as a signal.
#ifndef FULLSCREENTRACKER_H
#define FULLSCREENTRACKER_H

#include <CocoaFullScreenDelegate.h>

#include <QtCore/QObject>

class FullScreenTracker : public QObject, public CocoaFullScreenDelegate
{
    Q_OBJECT

public:
    using QObject::QObject;

    void fullScreenChanged(bool isFullScreen) override;

signals:
    void changed(bool isFullScreen);
};

#endif // FULLSCREENTRACKER_H

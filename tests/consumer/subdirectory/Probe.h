// A class of the host's own that moc reads, beside the framework.
#ifndef PROBE_H
#define PROBE_H

#include <VoskarCocoa/CocoaString.h>

#include <QtCore/QObject>

class Probe : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    CocoaString echo(const QString &text);

signals:
    void echoed(const QString &text);
};

#endif // PROBE_H

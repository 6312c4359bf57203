/*
 * Runs Qt's event loop for a bounded time and queues input for it. Both loop runners listen to the
 * application's event dispatcher, so a QCoreApplication must exist first. Their lambdas refer to
 * locals while the dispatcher lives on, so each disconnects before it returns. Queued input waits
 * until a loop runs: queue first, then run.
 */
#include "QtLoop.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

bool runQtLoopUntil(const std::function<bool()> &done)
{
    if (done())
        return true;
    QEventLoop loop;
    bool held = false;
    bool timedOut = false;
    const auto look = [&] {
        // The signals may fire again between quit() and the return of exec(); the flags stop
        // `done` being called once the outcome is settled.
        if (!timedOut && !held && done()) {
            held = true;
            loop.quit();
        }
    };
    QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
    const QMetaObject::Connection looking[]
        = {QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, look),
           QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, look)};
    // With `loop` as its context the timer dies with it, so an early success leaves no late call
    // into dead locals.
    QTimer::singleShot(10000, &loop, [&] {
        timedOut = !held;
        loop.quit();
    });
    loop.exec();
    for (const QMetaObject::Connection &connection : looking)
        QObject::disconnect(connection);
    return held;
}

int wakesOfQtLoopDuring(int milliseconds)
{
    int wakes = 0;
    const QMetaObject::Connection counting
        = QObject::connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::awake, [&] { ++wakes; });
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);
    return wakes;
}

void queueClickAndKey(QWidget &widget)
{
    // Null until the widget has a native window, so show it first.
    QWindow *window = widget.windowHandle();
    const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(centre.toPoint());
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, centre, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    // The buttons still down after the event: none, as the left one is up again.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, centre, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
}

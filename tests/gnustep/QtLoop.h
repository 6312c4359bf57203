// Qt's side of the tests where Qt's event loop and GNUstep's meet: a window
// that counts what reaches it, the loop run until something holds, and the
// user's input as the window system queues it.
#ifndef QTLOOP_H
#define QTLOOP_H

#include <QtWidgets/QWidget>

#include <functional>

// A Qt window that counts its paints and the user's input it received.
class CountingWidget : public QWidget
{
public:
    int paints = 0;
    int mousePresses = 0;
    int keyPresses = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
    void mousePressEvent(QMouseEvent *) override { ++mousePresses; }
    void keyPressEvent(QKeyEvent *) override { ++keyPresses; }
};

// Runs Qt's own loop until `done` holds, looked at whenever the loop wakes or
// is about to wait, so that nothing here wakes it; false if it still did not
// after ten seconds.
bool runQtLoopUntil(const std::function<bool()> &done);

// Runs Qt's loop for `milliseconds` and counts how often it woke.
int wakesOfQtLoopDuring(int milliseconds);

// A click and a key press on the widget as the window system queues them,
// handled at the next turn of Qt's loop.
void queueClickAndKey(QWidget &widget);

#endif // QTLOOP_H

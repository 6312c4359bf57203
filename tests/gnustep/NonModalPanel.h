// A GNUstep panel that is not modal, as a notification would show one while
// Qt's event loop runs: a button, and a swatch above it that the button's
// action turns from blue to green. Nothing here runs GNUstep's loop; whatever
// the panel does happens only if something serves its events.
#ifndef NONMODALPANEL_H
#define NONMODALPANEL_H

#include <QtGui/QColor>

class NonModalPanel
{
public:
    // Made and shown at once, without activating the application, as a
    // notification is.
    NonModalPanel();
    // Closed and released.
    ~NonModalPanel();
    NonModalPanel(const NonModalPanel &) = delete;
    NonModalPanel &operator=(const NonModalPanel &) = delete;

    // A click on the button as the end-to-end driver delivers one: from a
    // timer of GNUstep's own loop, due after `milliseconds`, the mouse is
    // pressed and released over the button through the application's queue.
    void clickButtonAfter(int milliseconds);
    // What the host's own code may do to a panel: the swatch turns green and
    // is to be drawn again.
    void turnSwatchGreen();
    // What only the window server carries, sent after `milliseconds` from a
    // connection and a thread of the test's own: the request to close the
    // panel that a window manager sends, or a message GNUstep reads and
    // ignores. False if the panel has no window there.
    enum class Message { CloseRequest, Ignored };
    bool sendThroughWindowServerAfter(int milliseconds, Message message);
    bool isVisible() const;

    int clicks() const;
    // How often the swatch drew itself.
    int swatchDraws() const;
    // The swatch's centre as the window holds it now.
    QColor swatchShown() const;

private:
    struct Objects;
    Objects *m_objects;
};

#endif // NONMODALPANEL_H

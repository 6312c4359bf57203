// Voskar Notes.
//
//   voskar-notes [--open] [--quit-after-load] [--print-about] [FILE]
//
// FILE is loaded at start; --open runs the open panel at start;
// --quit-after-load prints "loaded: PATH" once a note is loaded and quits
// (status 1 when the panel was cancelled, 2 when a named file could not be
// read); --print-about prints the About box's text.
#include "AboutText.h"
#include "AppKitMenus.h"
#include "NotesWindow.h"

#include <CocoaAutoReleasePool.h>
#include <CocoaOpenRequests.h>
#include <CocoaUtils.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QSettings>
#include <QtCore/QTextStream>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

void print(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    prepareAppKitMenus();
    QApplication application(argc, argv);
    // Before the event loop's first turn, which brings the notes opened from
    // the Finder to start the application.
    CocoaOpenRequests requests;
    QApplication::setOrganizationName(QStringLiteral("VoskarCocoa"));
    QApplication::setApplicationName(QStringLiteral("Voskar Notes"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small notes application over VoskarCocoa."));
    parser.addHelpOption();
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Run the open panel at start."));
    const QCommandLineOption quitAfterLoad(QStringLiteral("quit-after-load"),
                                           QStringLiteral("Print the loaded note's path and quit."));
    const QCommandLineOption printAbout(QStringLiteral("print-about"), QStringLiteral("Print the About text."));
    parser.addOptions({open, quitAfterLoad, printAbout});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A note to load at start."));
    parser.process(application);

    QSettings settings;
    NotesWindow window(settings);
    QObject::connect(&window, &NotesWindow::noteLoaded,
                     [](const QString &path) { print(QStringLiteral("loaded: ") + path); });
    window.show();

    {
        // Start-up runs before the event loop, which drains nothing yet.
        CocoaAutoReleasePool pool;
        CocoaUtils::applyOSXDefaultStylesheets();
        CocoaUtils::activateAppIgnoringOtherApps(true);
        if (parser.isSet(printAbout))
            print(aboutText());
    }
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty() && !window.loadNote(files.first())) {
        std::fprintf(stderr, "voskar-notes: could not read %s\n", qPrintable(files.first()));
        return 2;
    }
    if (parser.isSet(open) && !window.openNote() && parser.isSet(quitAfterLoad)) {
        print(QStringLiteral("nothing opened"));
        return 1;
    }
    if (parser.isSet(quitAfterLoad))
        return 0;
    window.followOpenRequests(&requests);
    return application.exec();
}

// A host program, as a host would write one, that gnustep-run-check.sh runs
// through the installed run script:
//   gnustep_run_host note PATH  notes PATH in the platform's recent documents
//   gnustep_run_host list       prints the recent documents, newest first
//   gnustep_run_host exit N     ends with status N
// Each first prints the home and the temporary folder it was given.
#include <CocoaAutoReleasePool.h>
#include <CocoaDocumentController.h>

#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    std::printf("home: %s\ntemporary folder: %s\n", qgetenv("HOME").constData(), qgetenv("TMP").constData());
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    CocoaAutoReleasePool pool; // GNUstep's AppKit is set up here
    CocoaDocumentController *documents = CocoaDocumentController::instance();
    if (command == QLatin1String("note") && arguments.size() == 2) {
        documents->noteNewRecentDocument(arguments[1]);
    } else if (command == QLatin1String("list")) {
        for (const QString &path : documents->recentDocuments())
            std::printf("recent: %s\n", qPrintable(path));
    } else if (command == QLatin1String("exit") && arguments.size() == 2) {
        return arguments[1].toInt();
    } else {
        std::fprintf(stderr, "usage: gnustep_run_host note PATH | list | exit N\n");
        return 2;
    }
    return 0;
}

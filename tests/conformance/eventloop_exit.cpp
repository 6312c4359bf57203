// A Qt application whose last event autoreleases what the framework made and
// quits: the event's pool is still open when the loop returns, and is ended as
// the application goes. Once it has gone, nothing made since the loop began is
// left alive and no fault was recorded; the process says what was and exits 1.
#include "CocoaRuntime.h"
#include "CocoaString.h"

#include "NativeAccounting.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

int report(const char *what, const std::vector<std::string> &found)
{
    for (const std::string &item : found)
        std::fprintf(stderr, "%s: %s\n", what, item.c_str());
    return found.empty() ? 0 : 1;
}

void runTheApplication(int argc, char **argv)
{
    QApplication application(argc, argv);
    nativeResetAccounting();
    QTimer::singleShot(10, &application, [&application] {
        objc::autorelease(objc::bridge(CocoaString::toCFStringRef(QStringLiteral("the last event's"))));
        application.quit();
    });
    application.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    runTheApplication(argc, argv);
    return report("left alive", nativeLiveObjects()) | report("fault", nativeFaults());
}

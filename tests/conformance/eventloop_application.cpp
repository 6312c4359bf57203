// A Qt application as a host writes it: work posted before the loop runs and
// a timer call the framework for a few ticks, with no autorelease pool of its
// own anywhere, then it quits. Over a platform whose event loop gives each
// event a pool it says nothing about pools and exits 0; its test fails on a
// warning about one, and a hang (GNUstep deadlocks in its own warning) ends
// at the test's time limit.
#include "CocoaFileDialog.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaUtils.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// One piece of a host's work: a few calls of the framework, which autorelease.
bool callTheFramework()
{
    CocoaFileDialog dialog(QString(), nullptr);
    const QString text = QStringLiteral("tick \U0001F600");
    CFStringRef native = CocoaString::toCFStringRef(text);
    objc::autorelease(objc::bridge(native));
    return objc::count(dialog.allowdFileTypes(QStringLiteral("Text (*.txt *.md)"))) == 2
        && !CocoaUtils::osxSystemInfo().isEmpty() && CocoaString::toQString(native) == text;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int ticks = 0;
    int failures = 0;
    // Work posted before the loop runs is handled as soon as it starts, before
    // it first waits.
    for (int posted = 0; posted < 3; ++posted) {
        QMetaObject::invokeMethod(
            &application,
            [&failures, posted] {
                if (!callTheFramework()) {
                    std::fprintf(stderr, "posted event %d: a wrong answer\n", posted);
                    ++failures;
                }
            },
            Qt::QueuedConnection);
    }
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks > 20) {
            application.exit(failures);
            return;
        }
        if (!callTheFramework()) {
            std::fprintf(stderr, "tick %d: a wrong answer\n", ticks);
            ++failures;
        }
    });
    timer.start(2);
    return application.exec();
}

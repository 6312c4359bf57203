// Recent documents and security-scoped bookmarks.
#include "Commands.h"

#include "CocoaDocumentController.h"
#include "CocoaDocuments.h"
#include "CocoaSimulation.h"

namespace {

// Takes "--name VALUE" out of the arguments; false when the value is missing.
bool takeOption(QStringList &arguments, const QString &name, QString *value)
{
    const int at = arguments.indexOf(name);
    if (at < 0)
        return true;
    if (at + 1 >= arguments.size())
        return false;
    *value = arguments.at(at + 1);
    arguments.erase(arguments.begin() + at, arguments.begin() + at + 2);
    return true;
}

bool takeFlag(QStringList &arguments, const QString &name) { return arguments.removeAll(name) > 0; }

void printRecent(CocoaDocumentController *controller, QTextStream &out)
{
    const QStringList paths = controller->recentDocuments();
    if (paths.isEmpty())
        out << "  (none)\n";
    for (int i = 0; i < paths.size(); ++i)
        out << "  " << i + 1 << ". " << paths.at(i) << '\n';
}

int recent(const QStringList &given, QTextStream &out)
{
    QStringList arguments = given;
    QString maximum;
    if (!takeOption(arguments, QStringLiteral("--max"), &maximum)) {
        out << "recent: --max needs a number\n";
        return 2;
    }
    const bool clear = takeFlag(arguments, QStringLiteral("--clear"));
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    if (!maximum.isEmpty()) {
        bool ok = false;
        const int count = maximum.toInt(&ok);
        if (!ok) {
            out << "recent: --max needs a number, not " << maximum << '\n';
            return 2;
        }
        controller->setMaximumRecentDocumentCount(count);
    }
    out << "maximum: " << controller->maximumRecentDocumentCount() << " (the platform is told "
        << objc::maximumRecentDocumentCount(objc::NSDocumentController_sharedDocumentController()) << ")\n";
    for (const QString &path : arguments) {
        controller->noteNewRecentDocument(path);
        out << "noted " << path << '\n';
    }
    out << "recent documents, newest first:\n";
    printRecent(controller, out);
    if (clear) {
        controller->clearRecentDocuments();
        out << "after clearing:\n";
        printRecent(controller, out);
    }
    CocoaDocumentController::registerInstance(nullptr);
    return 0;
}

QString outstanding(const QString &path)
{
    return QString::number(CocoaSimulation::securityScopeCounts(path.toStdU16String()).outstanding());
}

int bookmark(const QStringList &given, QTextStream &out)
{
    QStringList arguments = given;
    const bool denyAccess = takeFlag(arguments, QStringLiteral("--deny"));
    const bool damage = takeFlag(arguments, QStringLiteral("--damage"));
    if (arguments.size() != 1) {
        out << "bookmark: give one absolute path\n";
        return 2;
    }
    const QString path = arguments.first();

    QString text = CocoaDocumentController::instance()->createAppScopedBoookmark(path);
    out << "bookmark text:        " << (text.isNull() ? QStringLiteral("(none)") : text) << '\n';
    if (text.isNull())
        return 1;
    if (damage) {
        text[text.size() / 2] = text.at(text.size() / 2) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        out << "damaged text:         " << text << '\n';
    }

    // A later launch: a fresh controller knows only the stored text.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    CocoaSimulation::setSecurityScopedAccessRefused(path.toStdU16String(), denyAccess);
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    const bool registered = controller->resolveAppScopedBoookmark(path, text);
    out << "resolve:              " << (registered ? "registered" : "not registered") << '\n';
    const bool started = controller->startAccessingSecurityScopedResource(path);
    out << "start access:         " << (started ? "started" : "not started")
        << " (outstanding at the platform: " << outstanding(path) << ")\n";
    controller->stopAccessingSecurityScopedResource(path);
    out << "stop access:          outstanding " << outstanding(path) << '\n';
    controller->startAccessingSecurityScopedResource(path);
    out << "start access again:   outstanding " << outstanding(path) << '\n';
    CocoaDocumentController::registerInstance(nullptr);
    CocoaSimulation::drainEventLoopPool();
    out << "registration cleared: outstanding " << outstanding(path) << ", native objects alive "
        << CocoaSimulation::liveObjectCount() << '\n';
    return registered && started ? 0 : 1;
}

} // namespace

void addDocumentCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("recent"), QStringLiteral("[--max N] [--clear] PATHS"),
                     QStringLiteral("note paths as recent documents and list them"), recent});
    table.push_back({QStringLiteral("bookmark"), QStringLiteral("[--damage] [--deny] PATH"),
                     QStringLiteral("bookmark a path, reopen it in a later launch"), bookmark});
}

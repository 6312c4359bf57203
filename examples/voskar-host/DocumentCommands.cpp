// Recent documents and security-scoped bookmarks.
#include "Commands.h"

#include "CocoaDocumentController.h"
#include "Machine.h"

#include <algorithm>

namespace {

// The order the platform lists them in, as far as the paths just noted (oldest
// first) show it: newest first, as the framework promises on every backend.
QString orderOf(const QStringList &listed, const QStringList &noted)
{
    // Collects where each noted path stands in the list, in the order of noting. With A, B, C
    // noted and C, B, A listed this gives 2, 1, 0, which falls, so the answer is "newest first". A
    // path that is not listed, for instance because the maximum pushed it out, is skipped.
    QList<int> positions;
    for (const QString &path : noted) {
        const int position = listed.indexOf(path);
        if (position >= 0 && !positions.contains(position))
            positions << position;
    }
    // One position or none shows no direction: it would count as both rising and falling.
    if (positions.size() < 2)
        return QStringLiteral("in the platform's order");
    const bool rising = std::is_sorted(positions.begin(), positions.end());
    // Reading the positions backwards turns the test for ascending order into one for descending
    // order. With two or more distinct positions at most one of the two tests holds.
    const bool falling = std::is_sorted(positions.rbegin(), positions.rend());
    return rising ? QStringLiteral("oldest first")
        : falling ? QStringLiteral("newest first")
                  : QStringLiteral("in the platform's order");
}

void printRecent(const QStringList &paths, QTextStream &out)
{
    if (paths.isEmpty())
        out << "  (none)\n";
    for (int i = 0; i < paths.size(); ++i)
        out << "  " << i + 1 << ". " << paths.at(i) << '\n';
}

// What the platform makes of the maximum it is told, in words.
QString maximumMeaning(int maximum, quint64 told)
{
    // The number printed is the unsigned one the platform holds, while the case is chosen by the
    // signed maximum, since a negative value can no longer be recognised once it is unsigned.
    const QString number = QString::number(told);
    if (maximum < 0)
        return number
            + QStringLiteral(": a negative maximum reaches the platform sign-extended, as a count so large"
                             " that the list has no cap in effect");
    if (maximum == 0)
        return number + QStringLiteral(": the platform keeps no recent documents");
    return number + QStringLiteral(": the platform keeps the newest ") + number;
}

int recent(const Arguments &arguments, QTextStream &out)
{
    const QString maxOption = QStringLiteral("--max");
    // All paths are checked before the controller is touched, so one bad path means that none is
    // noted.
    QStringList paths;
    for (const QString &path : arguments.list(QStringLiteral("PATH")))
        paths << Check::absolutePath(QStringLiteral("PATH"), path);
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    // The maximum is set before any path is noted, so that it already applies to the documents of
    // this run.
    if (arguments.isSet(maxOption))
        controller->setMaximumRecentDocumentCount(Check::wholeNumber(maxOption, arguments.value(maxOption)));

    const int maximum = controller->maximumRecentDocumentCount();
    // Where the platform's own value cannot be read, it is worked out from the controller's: -1
    // widened to 64 bits and taken as unsigned is 18446744073709551615.
    const quint64 told = Machine::recentDocumentsMaximum().value_or(quint64(qint64(maximum)));
    out << "maximum: " << maximum << " (the platform is told " << maximumMeaning(maximum, told) << ")\n";
    for (const QString &path : paths) {
        controller->noteNewRecentDocument(path);
        out << "noted " << path << '\n';
    }
    // Read back from the controller rather than printed from `paths`, so the list shows what was
    // really kept, possibly with documents noted earlier.
    const QStringList listed = controller->recentDocuments();
    out << "recent documents, " << orderOf(listed, paths) << ":\n";
    printRecent(listed, out);
    if (arguments.isSet(QStringLiteral("--clear"))) {
        controller->clearRecentDocuments();
        out << "after clearing:\n";
        printRecent(controller->recentDocuments(), out);
    }
    // Unregisters the controller at the end of the command; the `controller` pointer must not be
    // used after this.
    CocoaDocumentController::registerInstance(nullptr);
    return 0;
}

QString outstanding(const QString &path)
{
    const std::optional<int> count = Machine::outstandingAccesses(path);
    return count ? QString::number(*count) : QStringLiteral("unknown");
}

// One unit of the text swapped for another Base64 character.
QString damaged(QString text)
{
    // The text must not be empty. The middle character becomes A, or B if it was A already, so the
    // result always differs while its length stays the same: of 8 characters, the one at index 4
    // changes.
    const int middle = text.size() / 2;
    text[middle] = text.at(middle) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return text;
}

int bookmark(const Arguments &arguments, QTextStream &out)
{
    const QString path = Check::absolutePath(QStringLiteral("PATH"), arguments.positional(QStringLiteral("PATH")));
    // The refusal is set up before the bookmark is made, so it is in force for the whole command.
    if (arguments.isSet(QStringLiteral("--deny")))
        Machine::refuseSecurityScopedAccess(path);

    QString text = CocoaDocumentController::instance()->createAppScopedBoookmark(path);
    out << "bookmark text:        " << (text.isNull() ? QStringLiteral("(none: the platform made no bookmark)") : text)
        << '\n';
    // Without a bookmark there is nothing to reopen, and the command ends before a second
    // controller is made.
    if (text.isNull())
        return 1;
    if (arguments.isSet(QStringLiteral("--damage"))) {
        text = damaged(text);
        out << "damaged text:         " << text << '\n';
    }

    // A later launch: a fresh controller knows only the stored text.
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    // Fetched after the new controller is registered, because the one that made the bookmark is no
    // longer the current instance.
    CocoaDocumentController *controller = CocoaDocumentController::instance();
    const bool registered = controller->resolveAppScopedBoookmark(path, text);
    out << "resolve:              " << (registered ? "registered" : "not registered") << '\n';
    // Tried even when resolving failed, so that the output also shows what a start does for a path
    // that was not registered.
    const bool started = controller->startAccessingSecurityScopedResource(path);
    out << "start access:         " << (started ? "started" : "not started")
        << " (outstanding at the platform: " << outstanding(path) << ")\n";
    controller->stopAccessingSecurityScopedResource(path);
    out << "stop access:          outstanding " << outstanding(path) << '\n';
    // This second start has no matching stop, so the count printed after the registration is
    // cleared shows what becomes of an access that was still open.
    controller->startAccessingSecurityScopedResource(path);
    out << "start access again:   outstanding " << outstanding(path) << '\n';
    CocoaDocumentController::registerInstance(nullptr);
    // This command opens no autorelease scope of its own, so the event has to end before the live
    // objects are counted; otherwise those merely waiting for release would be included.
    Machine::endOfEvent();
    out << "registration cleared: outstanding " << outstanding(path);
    if (const std::optional<int> alive = Machine::liveObjectCount())
        out << ", native objects alive " << *alive;
    out << '\n';
    // Success needs both the registration and the first start, so a refused access or a bookmark
    // that does not resolve gives exit code 1.
    return registered && started ? 0 : 1;
}

} // namespace

void addDocumentCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("recent"), QStringLiteral("[--max N] [--clear] [PATH...]"),
                     QStringLiteral("note absolute paths as recent documents and list them; any whole N is taken"),
                     recent});
    table.push_back({QStringLiteral("bookmark"), QStringLiteral("[--damage] [--deny] PATH"),
                     QStringLiteral("bookmark an absolute path, reopen it in a later launch (--deny: the platform "
                                    "refuses access)"),
                     bookmark});
}

// Native file dialogs: filter translation, and the open panels answered by a
// simulated user.
#include "Commands.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaFileDialog.h"
#include "Machine.h"

namespace {

// "\n", "\r", "\t" and "\\" in an argument, for filters the shell passes badly.
QString unescaped(const QString &text)
{
    // Works in one pass from left to right. A backslash before a character other than n, r or t is
    // dropped and the character kept, so "\x" becomes "x" and "\\" becomes a single backslash.
    QString result;
    for (int i = 0; i < text.length(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is; this test also
        // keeps the read of the next character within the text.
        if (c != QLatin1Char('\\') || i + 1 == text.length()) {
            result += c;
            continue;
        }
        // The advance consumes the escaped character, so it cannot start an escape of its own:
        // backslash, backslash, n gives a backslash and an n, not a backslash and a line break.
        const QChar next = text.at(++i);
        if (next == QLatin1Char('n'))
            result += QLatin1Char('\n');
        else if (next == QLatin1Char('r'))
            result += QLatin1Char('\r');
        else if (next == QLatin1Char('t'))
            result += QLatin1Char('\t');
        else
            result += next;
    }
    return result;
}

// The reverse of unescaped(), so that a filter with control characters prints on one line and can
// be passed back as an argument.
QString shown(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first. Done last, this step would also double those that the other
    // replacements insert, and a line break would print as "\\n".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString shownList(const QStringList &items)
{
    QStringList quoted;
    for (const QString &item : items)
        quoted << shown(item);
    return quoted.isEmpty() ? QStringLiteral("none") : quoted.join(QLatin1String(", "));
}

// The allowed types as a host reads them from the native array.
QString typesText(NSArray *types)
{
    // A null array, an array the example cannot read and a readable array without entries are
    // three different answers. The null test has to come before stringsOf(), which goes straight
    // to the array's elements.
    if (!types)
        return QStringLiteral("no restriction (null)");
    const std::optional<QStringList> names = Machine::stringsOf(types);
    if (!names)
        return QStringLiteral("a native array");
    return names->isEmpty() ? QStringLiteral("an empty list (the panel gets no restriction)") : shownList(*names);
}

int printFilter(const Arguments &arguments, QTextStream &out)
{
    const QString filter = unescaped(arguments.positional(QStringLiteral("FILTER")));
    // Opened before the dialog is used, so that the autoreleased array of allowed types belongs to
    // this scope, and declared first so that it ends last, after typesText() has read the array.
    CocoaAutoReleasePool pool;
    CocoaFileDialog dialog(QString(), nullptr);
    const QStringList filters = dialog.createFilterList(filter);
    out << "filter string: " << shown(filter) << '\n';
    out << "filters:       " << filters.size() << '\n';
    // The patterns are derived from one filter at a time, whereas the allowed types printed after
    // the loop come from the whole filter string.
    for (int i = 0; i < filters.size(); ++i) {
        out << "  " << i + 1 << ". " << shown(filters.at(i)) << '\n';
        out << "     patterns: " << shownList(dialog.createFileTypesList(filters.at(i))) << '\n';
    }
    out << "allowed types: " << typesText(dialog.allowdFileTypes(filter)) << '\n';
    return 0;
}

// The panel's answer: 1 confirms, 0 cancels; the framework takes no other
// code as a confirmation.
QString resultMeaning(NSInteger result)
{
    // Compared by value rather than as true or false: a code such as 2 or -1 is non-zero and still
    // does not confirm the choice.
    if (result == 1)
        return QStringLiteral("1, OK: the user confirmed the choice");
    if (result == 0)
        return QStringLiteral("0, Cancel: the user dismissed the panel");
    return QString::number(result) + QStringLiteral(", neither OK (1) nor Cancel (0): the choice is not confirmed");
}

// These names are tested at several places below, in the checks of openPanel() and in the choice
// of panel, and are spelled once so that the places agree.
const QString kFolder = QStringLiteral("--folder");
const QString kSingle = QStringLiteral("--single");
const QString kCancel = QStringLiteral("--cancel");
const QString kResult = QStringLiteral("--result");

// Brings the three kinds of panel to one form, a list of paths that is empty when nothing was
// chosen. The folder test comes first; openPanel() has already refused --folder together with
// --single.
QStringList runPanel(const Arguments &arguments, const QString &start)
{
    const QString caption = arguments.value(QStringLiteral("--caption"));
    const QString filter = unescaped(arguments.value(QStringLiteral("--filter")));
    if (arguments.isSet(kFolder)) {
        const QString folder = CocoaFileDialog::getExistingDirectory(nullptr, caption, start);
        // A null string must become an empty list. Wrapped as it is, it would make a list of one
        // entry, and the result line would show "" instead of "nothing chosen".
        return folder.isNull() ? QStringList() : QStringList(folder);
    }
    if (arguments.isSet(kSingle)) {
        const QString file = CocoaFileDialog::getOpenFileName(nullptr, caption, start, filter);
        return file.isNull() ? QStringList() : QStringList(file);
    }
    return CocoaFileDialog::getOpenFileNames(nullptr, caption, start, filter);
}

int openPanel(const Arguments &arguments, QTextStream &out)
{
    // The options and paths are all checked before the machine is given an answer, so a usage
    // error leaves no answer behind and prints nothing.
    if (arguments.isSet(kFolder) && arguments.isSet(kSingle))
        throw UsageError{QStringLiteral("--folder and --single exclude each other")};
    if (arguments.isSet(kCancel) && arguments.isSet(kResult))
        throw UsageError{QStringLiteral("--cancel and --result exclude each other")};
    if (arguments.isSet(kFolder) && arguments.isSet(QStringLiteral("--filter")))
        throw UsageError{QStringLiteral("--filter has no meaning for --folder: the folder panel shows folders only")};
    QStringList paths;
    for (const QString &path : arguments.list(QStringLiteral("PATH")))
        paths << Check::absolutePath(QStringLiteral("PATH"), path);
    // Stays empty unless --result is given, because 0 is a meaningful code (Cancel) and a real
    // platform refuses an answer only when one was actually passed.
    std::optional<NSInteger> result;
    if (arguments.isSet(kResult))
        result = NSInteger(Check::integer(kResult, arguments.value(kResult)));
    const QString start = arguments.isSet(QStringLiteral("--start"))
        ? Check::absolutePath(QStringLiteral("--start"), arguments.value(QStringLiteral("--start")))
        : QString();
    // The answer has to be in place before the panel runs, since the call that opens it returns
    // only once it has been answered. Over a real platform this line throws for --cancel, --result
    // or a PATH.
    Machine::answerOpenPanel(arguments.isSet(kCancel), result, paths);

    // The announcement mirrors what answerOpenPanel() was told, including the default code 1 when
    // --result is absent.
    if (arguments.isSet(kCancel))
        out << "the user will cancel the panel\n";
    else if (Machine::isSimulated())
        out << "the user will choose " << shownList(paths) << " and answer " << resultMeaning(result.value_or(1))
            << '\n';
    // Starts the record right before the panel, so that the messages listed afterwards come from
    // this run; of these, just the calls with NSOpenPanel in their name are printed.
    Machine::recordCalls();
    const QStringList chosen = runPanel(arguments, start);
    if (Machine::isSimulated()) {
        out << "panel messages:\n";
        Machine::printCalls(out, "NSOpenPanel");
    }
    Machine::printOpenPanel(out);
    // An empty choice is a normal outcome, whether the user cancelled or the code did not confirm,
    // and the exit code is 0 for it too.
    out << "result: " << (chosen.isEmpty() ? QStringLiteral("nothing chosen") : shownList(chosen)) << '\n';
    return 0;
}

} // namespace

void addDialogCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("filter"), QStringLiteral("FILTER"),
                     QStringLiteral("a filter string's filters, patterns and allowed types (\\n, \\r, \\t escapes)"),
                     printFilter});
    // The usage text is also what the arguments are parsed by, so an option read in openPanel() or
    // runPanel() has to appear here with the same spelling.
    table.push_back(
        {QStringLiteral("open-panel"),
         QStringLiteral("[--folder] [--single] [--cancel] [--result N] [--filter FILTER] [--caption TEXT] "
                        "[--start DIR] [PATH...]"),
         QStringLiteral("the file or folder panel, the user choosing PATH...; --result N is the code of the "
                        "user's answer: 1 OK (default), 0 Cancel, others no confirmation"),
         openPanel});
}

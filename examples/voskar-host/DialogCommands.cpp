// Native file dialogs: filter translation, and the open panels answered by a
// simulated user.
#include "Commands.h"

#include "CocoaFileDialog.h"
#include "CocoaRuntime.h"
#include "CocoaSimulation.h"
#include "CocoaString.h"

namespace {

// "\n", "\r", "\t" and "\\" in an argument, for filters the shell passes badly.
QString unescaped(const QString &text)
{
    QString result;
    for (int i = 0; i < text.length(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.length()) {
            result += c;
            continue;
        }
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

QString shown(const QString &text)
{
    QString escaped = text;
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

QString shown(const std::u16string &text) { return shown(QString::fromStdU16String(text)); }

// The allowed types as a host reads them from the native array.
QString typesText(NSArray *types)
{
    if (!types)
        return QStringLiteral("no restriction");
    QStringList names;
    for (NSUInteger i = 0; i < objc::count(types); ++i)
        names << CocoaString::toQString(static_cast<NSString *>(objc::objectAtIndex(types, i)));
    return names.isEmpty() ? QStringLiteral("an empty list (the panel gets no restriction)") : shownList(names);
}

int printFilter(const QStringList &arguments, QTextStream &out)
{
    const QString filter = unescaped(arguments.join(QLatin1Char(' ')));
    CocoaFileDialog dialog(QString(), nullptr);
    const QStringList filters = dialog.createFilterList(filter);
    out << "filter string: " << shown(filter) << '\n';
    out << "filters:       " << filters.size() << '\n';
    for (int i = 0; i < filters.size(); ++i) {
        out << "  " << i + 1 << ". " << shown(filters.at(i)) << '\n';
        out << "     patterns: " << shownList(dialog.createFileTypesList(filters.at(i))) << '\n';
    }
    out << "allowed types: " << typesText(dialog.allowdFileTypes(filter)) << '\n';
    return 0;
}

struct PanelRequest
{
    bool folder = false;
    bool single = false;
    bool cancel = false;
    bool hasResult = false;
    NSInteger result = 1;
    QString filter;
    QString caption;
    QString start;
    QStringList paths;
};

bool parsePanelRequest(QStringList arguments, PanelRequest *request, QTextStream &out)
{
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--folder")) {
            request->folder = true;
            continue;
        }
        if (option == QLatin1String("--single")) {
            request->single = true;
            continue;
        }
        if (option == QLatin1String("--cancel")) {
            request->cancel = true;
            continue;
        }
        if (arguments.isEmpty()) {
            out << "open-panel: " << option << " needs a value\n";
            return false;
        }
        const QString value = arguments.takeFirst();
        bool valid = true;
        if (option == QLatin1String("--filter"))
            request->filter = unescaped(value);
        else if (option == QLatin1String("--caption"))
            request->caption = value;
        else if (option == QLatin1String("--start"))
            request->start = value;
        else if (option == QLatin1String("--result"))
            request->result = value.toLong(&valid);
        else
            valid = false;
        request->hasResult = request->hasResult || option == QLatin1String("--result");
        if (!valid) {
            out << "open-panel: unknown option or bad value: " << option << ' ' << value << '\n';
            return false;
        }
    }
    request->paths = arguments;
    return true;
}

void setResponse(const PanelRequest &request)
{
    std::vector<std::u16string> paths;
    for (const QString &path : request.paths)
        paths.push_back(path.toStdU16String());
    if (request.cancel)
        CocoaSimulation::cancelOpenPanel();
    else
        CocoaSimulation::setOpenPanelResponse(request.result, paths);
}

QStringList runPanel(const PanelRequest &request)
{
    if (request.folder) {
        const QString folder = CocoaFileDialog::getExistingDirectory(nullptr, request.caption, request.start);
        return folder.isNull() ? QStringList() : QStringList(folder);
    }
    if (request.single) {
        const QString file = CocoaFileDialog::getOpenFileName(nullptr, request.caption, request.start, request.filter);
        return file.isNull() ? QStringList() : QStringList(file);
    }
    return CocoaFileDialog::getOpenFileNames(nullptr, request.caption, request.start, request.filter);
}

void printPanel(QTextStream &out)
{
    const CocoaSimulation::OpenPanelSettings panel = CocoaSimulation::lastOpenPanel();
    out << "panel messages:\n";
    for (const CocoaSimulation::Call &call : CocoaSimulation::journal()) {
        if (call.name.find("NSOpenPanel") == std::string::npos)
            continue;
        out << "  " << QString::fromStdString(call.name);
        for (const std::string &argument : call.arguments)
            out << ' ' << QString::fromStdString(argument);
        out << '\n';
    }
    out << "panel settings:\n";
    out << "  title:                     " << (panel.title ? shown(*panel.title) : QStringLiteral("not set")) << '\n';
    const QLatin1String kind(panel.directoryURLIsDirectory ? " (folder)" : " (file)");
    out << "  directory URL:             "
        << (panel.directory ? shown(*panel.directory) + kind : QStringLiteral("not set")) << '\n';
    QStringList allowed;
    for (const std::u16string &type : panel.allowedFileTypes.value_or(std::vector<std::u16string>()))
        allowed << QString::fromStdU16String(type);
    out << "  allowed file types:        "
        << (panel.allowedFileTypes ? shownList(allowed) : QStringLiteral("not set (no restriction)")) << '\n';
    out << "  allows multiple selection: " << (panel.allowsMultipleSelection ? "YES" : "NO") << '\n';
    out << "  can choose directories:    " << (panel.canChooseDirectories ? "YES" : "NO") << '\n';
    out << "  can choose files:          " << (panel.canChooseFiles ? "YES" : "NO") << '\n';
    out << "  resolves aliases:          " << (panel.resolvesAliases ? "YES" : "NO") << '\n';
    out << "  modal runs:                " << panel.modalRuns << ", ordered out: " << (panel.orderedOut ? "yes" : "no")
        << '\n';
}

int openPanel(const QStringList &arguments, QTextStream &out)
{
    PanelRequest request;
    if (!parsePanelRequest(arguments, &request, out))
        return 2;
    setResponse(request);
    CocoaSimulation::clearJournal();
    const QStringList chosen = runPanel(request);
    printPanel(out);
    out << "result: " << (chosen.isEmpty() ? QStringLiteral("nothing chosen") : shownList(chosen)) << '\n';
    return 0;
}

} // namespace

void addDialogCommands(CommandTable &table)
{
    table.push_back({QStringLiteral("filter"), QStringLiteral("\"FILTER STRING\""),
                     QStringLiteral("its filters, patterns and allowed types (\\n, \\r, \\t escapes)"), printFilter});
    table.push_back({QStringLiteral("open-panel"), QStringLiteral("[OPTIONS] PATH..."),
                     QStringLiteral("the file panel, the user choosing PATH...; options --folder, --single, "
                                    "--cancel, --result N, --filter F, --caption C, --start DIR"),
                     openPanel});
}

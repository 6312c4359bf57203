// A host of the framework: a text round trip, a native string it releases
// itself, a filter translation and the notifications object's meta-object,
// printed for comparison with expected-output.txt. It includes headers in
// both forms a host may write, by name and below VoskarCocoa/.
#include <CocoaAutoReleasePool.h>
#include <CocoaFileDialog.h>
#include <CocoaUserNotifications.h>
#include <VoskarCocoa/CocoaRelease.h>
#include <VoskarCocoa/CocoaString.h>
#include <VoskarCocoa/VoskarCocoaVersion.h>

#include <QtCore/QMetaMethod>
#include <QtCore/QTextStream>

namespace {

QString unitsText(const QString &text)
{
    QStringList units;
    for (QChar unit : text)
        units << QString::number(unit.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return units.join(QLatin1Char(' '));
}

void printRoundTrip(QTextStream &out)
{
    const QString text = QString::fromUtf16(u"A\U0001F600B\0C", 6);
    const CocoaString sent(text);
    const QString back = CocoaString::toQString(sent);
    out << "round trip: " << unitsText(back) << (back == text ? " (unchanged)" : " (changed)") << '\n';
}

void printReleased(QTextStream &out)
{
    CFStringRef native = CocoaString::toCFStringRef(QStringLiteral("released"));
    out << "created and released: " << CocoaString::toQString(native) << '\n';
    CFRelease(native);
}

void printFilter(QTextStream &out)
{
    const QString filter = QStringLiteral("Images (*.png *.jpg);;Text (*.txt);;Anything (*)");
    CocoaAutoReleasePool pool;
    CocoaFileDialog dialog(QString(), nullptr);
    for (const QString &one : dialog.createFilterList(filter))
        out << "filter: " << one << " -> " << dialog.createFileTypesList(one).join(QLatin1Char(',')) << '\n';
    out << "restricted: " << (dialog.allowdFileTypes(QStringLiteral("Images (*.png *.jpg)")) ? "yes" : "no") << ", "
        << (dialog.allowdFileTypes(filter) ? "yes" : "no") << '\n';
}

// The meta-object and a signal come from the library, which ran moc itself.
void printMetaObject(QTextStream &out)
{
    const QMetaMethod signal = QMetaMethod::fromSignal(&CocoaUserNotifications::responded);
    out << "meta-object: " << CocoaUserNotifications::staticMetaObject.className() << ", signal "
        << signal.methodSignature() << '\n';
}

} // namespace

int main()
{
    QTextStream out(stdout);
    out << "VoskarCocoa " << VOSKARCOCOA_VERSION_STRING << " (" << VOSKARCOCOA_VERSION_MAJOR << '.'
        << VOSKARCOCOA_VERSION_MINOR << '.' << VOSKARCOCOA_VERSION_PATCH << ")\n";
    printRoundTrip(out);
    printReleased(out);
    printFilter(out);
    printMetaObject(out);
    return 0;
}

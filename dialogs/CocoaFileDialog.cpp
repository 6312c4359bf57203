// CocoaFileDialog: the native open and folder panels.
#include "CocoaFileDialog.h"

#include "CocoaOpenPanel.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaURL.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtWidgets/QFileDialog>

namespace {

const NSInteger kConfirmed = 1;

// Hands the panel a text through the setter, when there is one. A native
// string the platform could not make is no text at all: the panel would
// raise on nil, and nil must not be released.
void setText(NSOpenPanel *panel, const QString &text, void (*setter)(NSSavePanel *, NSString *))
{
    if (text.isEmpty())
        return;
    if (CFStringRef native = CocoaString::toCFStringRef(text)) {
        setter(panel, objc::bridge(native));
        CFRelease(native);
    }
}

// Opens the panel in the start folder, when there is one.
void setStartFolder(NSOpenPanel *panel, const QString &directory)
{
    if (directory.isEmpty())
        return;
    if (CFStringRef path = CocoaString::toCFStringRef(directory)) {
        objc::setDirectoryURL(panel, objc::NSURL_fileURLWithPath_isDirectory(objc::bridge(path), YES));
        CFRelease(path);
    }
}

// The panel, set up with what both kinds share. Pending toolkit events go
// first, so that nothing the host has queued waits behind the modal run.
NSOpenPanel *openPanel(const QString &caption, const QString &directory)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    NSOpenPanel *panel = objc::NSOpenPanel_openPanel();
    setText(panel, caption, objc::setTitle);
    setStartFolder(panel, directory);
    return panel;
}

QString pathAt(NSArray *urls, NSUInteger index)
{
    return CocoaString::toQString(objc::bridge(objc::path(static_cast<NSURL *>(objc::objectAtIndex(urls, index)))));
}

// Runs a panel set up for one folder; the chosen folder's path, or a null
// string.
QString chosenFolder(NSOpenPanel *panel)
{
    QString result;
    objc::setAllowsMultipleSelection(panel, NO);
    objc::setCanChooseDirectories(panel, YES);
    objc::setCanChooseFiles(panel, NO);
    objc::setResolvesAliases(panel, YES);
    if (objc::runModal(panel) == kConfirmed) {
        NSArray *urls = objc::URLs(panel);
        if (objc::count(urls) != 0)
            result = pathAt(urls, 0);
    }
    objc::orderOut(panel, nullptr);
    return result;
}

} // namespace

CocoaFileDialog::CocoaFileDialog(const QString &caption, QWidget *parent)
    : m_caption(caption), m_parentWidget(parent), m_selectedFilter(-1)
{
}

NSWindow *CocoaFileDialog::nativeWindow() { return nullptr; }

int CocoaFileDialog::selectFilter() const { return m_selectedFilter; }

QString CocoaFileDialog::existingDirectory(const QString &directory)
{
    return chosenFolder(openPanel(m_caption, directory));
}

QStringList CocoaFileDialog::openFileNames(const QString &directory, const QString &filter, bool multiple)
{
    QStringList result;
    NSOpenPanel *panel = openPanel(m_caption, directory);
    NSArray *types = allowdFileTypes(filter);
    if (types && objc::count(types) != 0)
        objc::setAllowedFileTypes(panel, types);
    objc::setAllowsMultipleSelection(panel, multiple ? YES : NO);
    objc::setCanChooseDirectories(panel, NO);
    objc::setCanChooseFiles(panel, YES);
    objc::setResolvesAliases(panel, YES);
    if (objc::runModal(panel) == kConfirmed) {
        NSArray *urls = objc::URLs(panel);
        for (NSUInteger i = 0; i < objc::count(urls); ++i)
            result << pathAt(urls, i);
    }
    objc::orderOut(panel, nullptr);
    return result;
}

QString CocoaFileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    CocoaFileDialog dialog(caption, parent);
    return dialog.existingDirectory(directory);
}

QString CocoaFileDialog::requestDirectoryAccess(QWidget *, const QString &directory, const QString &message)
{
    NSOpenPanel *panel = openPanel(QString(), directory);
    setText(panel, message, objc::setMessage);
    return chosenFolder(panel);
}

QStringList CocoaFileDialog::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                              const QString &filter, QString *)
{
    CocoaFileDialog dialog(caption, parent);
    return dialog.openFileNames(directory, filter, true);
}

QString CocoaFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QString *)
{
    CocoaFileDialog dialog(caption, parent);
    const QStringList files = dialog.openFileNames(directory, filter, false);
    return files.isEmpty() ? QString() : files.first();
}

QString CocoaFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter, QFileDialog::Options());
}

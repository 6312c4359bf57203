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

// Hands the panel a title made from the caption, when there is one.
void setCaption(NSOpenPanel *panel, const QString &caption)
{
    if (caption.isEmpty())
        return;
    // A native string the platform could not make is no title at all: the
    // panel would raise on nil, and nil must not be released.
    if (CFStringRef title = CocoaString::toCFStringRef(caption)) {
        objc::setTitle(panel, objc::bridge(title));
        CFRelease(title);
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
    setCaption(panel, caption);
    setStartFolder(panel, directory);
    return panel;
}

// Shows the message in the panel, when there is one.
void setMessage(NSOpenPanel *panel, const QString &message)
{
    if (message.isEmpty())
        return;
    if (CFStringRef text = CocoaString::toCFStringRef(message)) {
        objc::setMessage(panel, objc::bridge(text));
        CFRelease(text);
    }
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
    setMessage(panel, message);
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

// CocoaUtils::revealInFileViewer: the file viewer brought forward with files
// and folders selected. Each URL takes its directory flag from the disk, not
// the framework's usual "every path is a folder", which would select the
// wrong item here.
#include "CocoaUtils.h"

#include "CocoaApplication.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaURL.h"

#include <QtCore/QFileInfo>

#include <vector>

namespace {

// Every path as found on disk, or nothing when one is missing. No file's
// path holds a NUL, and Qt's file calls warn at one (fatally under
// QT_FATAL_WARNINGS): such a path is missing before they see it.
bool findAll(const QStringList &paths, std::vector<QFileInfo> &found)
{
    for (const QString &path : paths) {
        if (path.contains(QChar::Null))
            return false;
        QFileInfo info(path);
        if (!info.exists())
            return false;
        found.push_back(info);
    }
    return !found.empty();
}

// An autoreleased file URL, or null when the path cannot be made native. The
// platform takes a relative path against the current directory.
NSURL *fileURLOf(const QFileInfo &info)
{
    CFStringRef path = CocoaString::toCFStringRef(info.filePath());
    if (!path)
        return nullptr;
    NSURL *url = objc::NSURL_fileURLWithPath_isDirectory(objc::bridge(path), info.isDir() ? YES : NO);
    CFRelease(path);
    return url;
}

// The URLs of all, autoreleased, or none when one cannot be made.
bool fileURLsOf(const std::vector<QFileInfo> &items, std::vector<NSObject *> &urls)
{
    for (const QFileInfo &info : items) {
        NSURL *url = fileURLOf(info);
        if (!url)
            return false;
        urls.push_back(url);
    }
    return true;
}

} // namespace

bool CocoaUtils::revealInFileViewer(const QStringList &paths)
{
    std::vector<QFileInfo> items;
    if (!findAll(paths, items))
        return false;
    std::vector<NSObject *> urls;
    if (!fileURLsOf(items, urls))
        return false;
    NSArray *selection = objc::NSArray_arrayWithObjects_count(urls.data(), NSUInteger(urls.size()));
    objc::activateFileViewerSelectingURLs(objc::NSWorkspace_sharedWorkspace(), selection);
    return true;
}

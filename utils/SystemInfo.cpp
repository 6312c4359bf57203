// CocoaUtils: OS version, preferred language and the default style sheet.
#include "CocoaUtils.h"

#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaSystem.h"
#include "CocoaText.h"
#include "PreferredLanguage.h"
#include "SystemRules.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>

#include <cstdlib>

namespace {

const char kDefaultStyleSheet[] = "QPushButton:pressed, QPushButton:focus:pressed, QPushButton:default:enabled:active"
                                  "{   color: white;}"
                                  "QPushButton:default::enabled:!active{   color: black;}";

// The kernel's release text, autoreleased, or null when it cannot be read.
NSString *readKernelRelease()
{
    const char *name = objc::UTF8String(objc::bridge(CFSTR("kern.osrelease")));
    std::size_t size = 0;
    if (sysctlbyname(name, nullptr, &size, nullptr, 0) == -1)
        return nullptr;
    // One byte more than asked for keeps the text terminated inside the block
    // even when the read fills all the size it was given.
    char *block = static_cast<char *>(std::calloc(1, size + 1));
    if (!block)
        return nullptr;
    sysctlbyname(name, block, &size, nullptr, 0);
    NSString *text = objc::NSString_stringWithCString_encoding(block, objc::NSString_defaultCStringEncoding());
    std::free(block);
    return text;
}

std::optional<SystemRules::ReleaseParts> splitRelease(NSString *text)
{
    if (!text)
        return std::nullopt;
    NSArray *parts = objc::componentsSeparatedByCharactersInSet(text, objc::NSCharacterSet_punctuationCharacterSet());
    SystemRules::ReleaseParts release{int(objc::count(parts)), 0, 0};
    if (release.count >= 2) {
        release.first = objc::integerValue(static_cast<NSString *>(objc::objectAtIndex(parts, 0)));
        release.second = objc::integerValue(static_cast<NSString *>(objc::objectAtIndex(parts, 1)));
    }
    return release;
}

} // namespace

CocoaUtils::CocoaUtils() = default;

QList<int> CocoaUtils::osxSystemInfo() { return SystemRules::versionList(splitRelease(readKernelRelease())); }

int CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXInfoKey key)
{
    const QList<int> version = osxSystemInfo();
    switch (key) {
    case OSXMajorVersion:
    case OSXMinorVersion:
    case OSXBugfixVersion: return version.at(key);
    }
    return -1;
}

bool CocoaUtils::isYosemiteOrLater()
{
    const QList<int> version = osxSystemInfo();
    return version.at(0) > 9 && version.at(1) > 9;
}

const QString &CocoaUtils::systemLanguage()
{
    static QString code;
    return SystemRules::keptLanguageCode(
        code, [] { return SystemRules::languageCode(PreferredLanguage::first(), QLocale::system().name()); });
}

void CocoaUtils::applyOSXDefaultStylesheets()
{
    QString sheet;
    if (isYosemiteOrLater())
        sheet = QLatin1String(kDefaultStyleSheet);
    // Without a GUI application there is no style sheet to set.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!sheet.isEmpty() && application)
        application->setStyleSheet(sheet);
}

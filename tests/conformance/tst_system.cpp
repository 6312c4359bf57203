// System facts as the running platform gives them: the version list from the
// kernel release and the preferred language, checked against what the
// platform itself says through the seam.
#include "CocoaUtils.h"

#include "CocoaAutoReleasePool.h"
#include "CocoaSystem.h"
#include "NativeObjectsTest.h"
#include "NativeReading.h"
#include "PlatformDifferences.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

namespace {

// The kernel release text, or none.
std::optional<QString> kernelRelease()
{
    // Asked twice: without a buffer the call only reports the size needed, and the second call
    // fills a buffer of that size.
    std::size_t size = 0;
    if (sysctlbyname("kern.osrelease", nullptr, &size, nullptr, 0) == -1)
        return std::nullopt;
    QByteArray text(int(size), '\0');
    sysctlbyname("kern.osrelease", text.data(), &size, nullptr, 0);
    // Read as a C string, so the text ends at the first NUL and the terminator counted in the size
    // stays out of it.
    return QString::fromLocal8Bit(text.constData());
}

// The value of a part as the platform reads it: white space, a sign, digits.
int leadingInteger(const QString &part)
{
    // Text after the digits is ignored and a part without leading digits counts as 0: "5-rc" gives
    // 5, "rc" gives 0.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^\\s*([+-]?\\d+)")).match(part);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Release 14.5.0 is 10.10.5.
QList<int> versionOf(const std::optional<QString> &release)
{
    // -1 stands for a number that could not be found out; only the leading 10 is certain.
    QList<int> version{10, -1, -1};
    if (!release)
        return version;
    // Splits at any punctuation, not just dots, and keeps empty parts. "14" has one part and
    // leaves both numbers at -1, while "14." has two and gives 10.10.0.
    const QStringList parts = release->split(QRegularExpression(QStringLiteral("\\p{P}")));
    if (parts.size() < 2)
        return version;
    version[1] = leadingInteger(parts[0]) - 4;
    version[2] = leadingInteger(parts[1]);
    return version;
}

// The first entry of the user's "AppleLanguages", or none.
std::optional<QString> firstPreferredLanguage()
{
    CocoaAutoReleasePool scope;
    NSObject *value
        = objc::objectForKey(objc::NSUserDefaults_standardUserDefaults(), objc::bridge(CFSTR("AppleLanguages")));
    NSArray *languages = reinterpret_cast<NSArray *>(value);
    // Checked first, because asking an empty array for index 0 raises an exception.
    if (objc::count(languages) == 0)
        return std::nullopt;
    return unitsOf(objc::objectAtIndex(languages, 0));
}

// The exact tag zh-Hans, in any case, becomes zh_CN; other tags are cut to two letters, so en-US
// gives en and zh-Hans-CN gives zh. An empty preference counts like none and falls back to Qt's
// system locale, where de_DE gives de.
QString expectedCode(const std::optional<QString> &preferred)
{
    if (preferred && !preferred->isEmpty()) {
        const QString lower = preferred->toLower();
        return lower == QLatin1String("zh-hans") ? QStringLiteral("zh_CN") : lower.left(2);
    }
    return QLocale::system().name().left(2);
}

} // namespace

class SystemTest : public NativeObjectsTest
{
};

TEST_F(SystemTest, VersionComesFromTheRunningKernel)
{
    platformDiffers(Difference::KernelReleaseFromUname);
    const QList<int> version = CocoaUtils::osxSystemInfo();
    // Fatal, because the lines below index all three numbers.
    ASSERT_EQ(version.size(), 3);
    EXPECT_EQ(version[0], 10) << "the first number is always 10";
    EXPECT_EQ(version, versionOf(kernelRelease())) << kernelRelease().value_or(QStringLiteral("<none>")).toStdString();

    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMajorVersion), version[0]);
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXMinorVersion), version[1]);
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXBugfixVersion), version[2]);
    // Keys just outside the three known ones, on either side, give -1.
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXInfoKey(3)), -1);
    EXPECT_EQ(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXInfoKey(-1)), -1);
    // Kernel release 14 gives 10 and passes the threshold, 13 gives 9 and does not. An unknown
    // version, at -1, counts as earlier.
    EXPECT_EQ(CocoaUtils::isYosemiteOrLater(), version[1] > 9);
}

TEST_F(SystemTest, LanguageFollowsThePreferencesAndIsKept)
{
    const std::optional<QString> preferred = firstPreferredLanguage();
    EXPECT_EQ(preferred.has_value(), !platformDiffers(Difference::NoAppleLanguages))
        << "the user's list of preferred languages";

    // Bound by reference, not copied, because the last check compares its address with that of a
    // second call.
    const QString &code = CocoaUtils::systemLanguage();
    EXPECT_EQ(code, expectedCode(preferred));
    EXPECT_TRUE(code == QLatin1String("zh_CN") || code.size() <= 2) << code.toStdString();
    if (!code.isEmpty()) {
        EXPECT_EQ(&CocoaUtils::systemLanguage(), &code) << "the same cached text, by reference";
    }
}

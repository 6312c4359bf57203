// What the GNUstep backend supplies in place of the platform's own: the
// CoreFoundation functions, sysctlbyname, pthread_main_np, the full-screen
// notification names, bookmarks (a moved folder found again), the window
// behind a toolkit window id, process activities, appearances and tabbing of
// the windows GNUstep makes itself, and the notification centre.
#include "CocoaAppearanceServices.h"
#include "CocoaApplication.h"
#include "CocoaAutoReleasePool.h"
#include "CocoaFullScreenDelegate.h"
#include "CocoaTime.h"
#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaSystem.h"
#include "CocoaTabbing.h"
#include "CocoaText.h"
#include "CocoaURL.h"
#include "CocoaWindows.h"
#include "NativeObjectsTest.h"
#include "PlatformProbe.h"
#include "gnustep/NotificationCentre.h"
#include "gnustep/StandInMessages.h"
#include "gnustep/StringMessages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/utsname.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Copies the whole of the data by its length, so zero bytes inside it survive and two lots of data
// can be compared with ==.
std::string bytesOf(NSData *data)
{
    CFDataRef bytes = objc::bridge(data);
    std::string copied(std::size_t(CFDataGetLength(bytes)), '\0');
    CFDataGetBytes(bytes, CFRangeMake(0, CFIndex(copied.size())), reinterpret_cast<UInt8 *>(&copied[0]));
    return copied;
}

// Copies by length and not up to a terminator, so a NUL or an unpaired surrogate inside the string
// reaches the comparison unchanged. The caller keeps its reference to the string.
std::u16string unitsOf(CFStringRef string)
{
    std::u16string units(std::size_t(CFStringGetLength(string)), u'\0');
    // UniChar and char16_t are both 16 bits wide, so the units go straight into the buffer. For an
    // empty string the range has length 0 and nothing is written.
    CFStringGetCharacters(string, CFRangeMake(0, CFIndex(units.size())), reinterpret_cast<UniChar *>(&units[0]));
    return units;
}

// The caller owns the result and must CFRelease it. The length goes along with the units, so a NUL
// among them does not end the string early.
CFStringRef newString(const std::u16string &units)
{
    return CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(units.data()),
                                        CFIndex(units.size()));
}

TEST(KernelRelease, IsTheRunningKernelsAndOnlyThatNameIsKnown)
{
    struct utsname system;
    ASSERT_EQ(uname(&system), 0);
    // With no buffer the call only reports the bytes needed, counting the terminating NUL, hence
    // strlen plus one below.
    std::size_t size = 0;
    ASSERT_EQ(sysctlbyname("kern.osrelease", nullptr, &size, nullptr, 0), 0);
    EXPECT_EQ(size, std::strlen(system.release) + 1);

    // A buffer of exactly the reported size must be enough. The size is passed by address because
    // the call reads the room from it and may write back the length used.
    std::vector<char> buffer(size);
    ASSERT_EQ(sysctlbyname("kern.osrelease", buffer.data(), &size, nullptr, 0), 0);
    EXPECT_STREQ(buffer.data(), system.release);

    // One byte has no room for a release name and its terminator, so the call must fail instead of
    // cutting the text short.
    std::size_t tooSmall = 1;
    EXPECT_EQ(sysctlbyname("kern.osrelease", buffer.data(), &tooSmall, nullptr, 0), -1);
    // An unknown name is refused even when only its size is asked for.
    EXPECT_EQ(sysctlbyname("kern.ostype", nullptr, &size, nullptr, 0), -1);
}

class StandIns : public NativeObjectsTest
{
};

// Any units, unpaired surrogates included, as the platform's CFString holds
// them; GNUstep's own constructors refuse those.
TEST_F(StandIns, StringsKeepEveryUnitAndHandThemOutDirectly)
{
    // The count 5 takes the a, the e with its accent, the two units of the emoji and the NUL, so
    // that string ends in a NUL; without a count it would stop before it. The other cases are a
    // high surrogate at the end, a low one at the start, a pair in the wrong order and a long run
    // of high ones. "abc" stands in a literal of its own because its letters are hex digits and
    // would be read as part of the escape.
    const std::u16string kUnits[] = {
        u"",
        std::u16string(u"a\u00e9\U0001F600\0b", 5),
        u"\U0001F600 x \xD800",
        u"\xDC00"
        u"abc",
        u"\xDE00\xD83D",
        std::u16string(300, u'\xD800'),
    };
    for (const std::u16string &units : kUnits) {
        CFStringRef string = newString(units);
        ASSERT_NE(string, nullptr) << units.size() << " units";
        EXPECT_EQ(unitsOf(string), units);
        // The pointer leads into the string's own storage, so it is read before the release below.
        const UniChar *direct = CFStringGetCharactersPtr(string);
        ASSERT_NE(direct, nullptr) << "made from units, as the platform answers them directly";
        // Built with a count, since the units may hold a NUL and the pointer says nothing of where
        // they end.
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t *>(direct), units.size()), units);
        CFRelease(string);
    }
}

TEST_F(StandIns, StringsGNUstepMakesKeepTheirUnitsToThemselves)
{
    CocoaAutoReleasePool scope;
    CFStringRef made = newString(u"/tmp/\u00e9t\u00e9.txt");
    // The path splits into "/", "tmp" and the file name, so the count is 3 and the name is at
    // index 2.
    NSArray *components = objc::pathComponents(objc::bridge(made));
    ASSERT_EQ(objc::count(components), 3u);
    // Borrowed from the array, so only the string made here is released at the end.
    CFStringRef last = reinterpret_cast<CFStringRef>(objc::objectAtIndex(components, 2));
    EXPECT_EQ(unitsOf(last), u"\u00e9t\u00e9.txt");
    // Null is a proper answer here: a reader must then copy the units out with
    // CFStringGetCharacters, as unitsOf() does from the start.
    EXPECT_EQ(CFStringGetCharactersPtr(last), nullptr) << "GNUstep's own string, copied by readers";
    CFRelease(made);
}

// GNUstep's own code reads a string unit by unit; past the end the platform
// raises, as it does for any NSString.
TEST_F(StandIns, StringsAnswerEachUnitAndRefuseAnIndexPastTheEnd)
{
    struct Case
    {
        std::u16string units;
        CFIndex index;
        UniChar unit;
        // Name of the exception expected, or empty when the unit is to be returned; where one is
        // raised the unit is expected to be 0.
        const char *raised;
    };
    // Three units have the indexes 0 to 2, so 3 is the first that must raise; the empty string has
    // none, and 0 raises already. The unpaired surrogate at index 2 must come back as it is.
    const Case kCases[] = {
        {u"ab\xD800", 0, u'a', ""},
        {u"ab\xD800", 2, 0xD800, ""},
        {u"ab\xD800", 3, 0, "NSRangeException"},
        {u"ab\xD800", 4, 0, "NSRangeException"},
        {u"", 0, 0, "NSRangeException"},
    };
    for (const Case &c : kCases) {
        CFStringRef string = newString(c.units);
        ASSERT_NE(string, nullptr);
        // The helper hands an exception back as its name, so one loop can check the cases that
        // raise beside those that answer.
        const CharacterAnswer answer = characterAtIndex(string, c.index);
        EXPECT_EQ(answer.raised, c.raised) << "index " << c.index << " of " << c.units.size() << " units";
        EXPECT_EQ(answer.unit, c.unit) << "index " << c.index << " of " << c.units.size() << " units";
        CFRelease(string);
    }
}

// The units live in a buffer of their own, not in an object: the accounting
// of objects cannot see it, the heap's own figures can.
TEST_F(StandIns, AReleasedStringGivesBackItsUnits)
{
    const std::u16string units(4096, u'x');
    // Signed, like the two heap figures, so that a heap that shrank in between gives a negative
    // growth and not a huge one.
    const long long unitBytes = static_cast<long long>(units.size() * sizeof(UniChar));
    const int strings = 256;
    // Made and released before the first figure is taken, so that what is allocated once and kept
    // does not count as growth.
    CFRelease(newString(units)); // whatever the first string makes once
    const long long before = static_cast<long long>(mallinfo2().uordblks);
    for (int i = 0; i < strings; ++i)
        CFRelease(newString(units));
    const long long grown = static_cast<long long>(mallinfo2().uordblks) - before;
    // A string's units take 4096 * 2 = 8192 bytes, so 256 strings that kept theirs would leave 2
    // MiB behind. The limit is an eighth of that, 256 KiB, which leaves room for small allocations
    // elsewhere in the process.
    EXPECT_LT(grown, unitBytes * strings / 8) << "bytes still taken after " << strings << " strings went";
}

TEST_F(StandIns, ConstantStringsAreOnePerTextAndOutliveReleases)
{
    CFStringRef constant = CFSTR("kern.osrelease");
    // The same text must give the same pointer, not merely an equal string.
    EXPECT_EQ(CFSTR("kern.osrelease"), constant);
    // One retain against two releases: an ordinary string held by a single reference would be gone
    // before its units are read below.
    CFRetain(constant);
    CFRelease(constant);
    CFRelease(constant); // a constant ignores releases, as the platform's do
    EXPECT_EQ(unitsOf(constant), u"kern.osrelease");
}

TEST_F(StandIns, DataHandsOutItsBytesDirectly)
{
    // Holds a zero and the largest byte values, so a copy that stopped at a NUL or mangled high
    // bytes would show.
    const UInt8 bytes[] = {0, 1, 254, 255};
    CFDataRef data = CFDataCreate(nullptr, bytes, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(CFDataGetLength(data), 4);
    ASSERT_NE(CFDataGetBytePtr(data), nullptr);
    EXPECT_EQ(std::memcmp(CFDataGetBytePtr(data), bytes, 4), 0);
    UInt8 copy[2] = {};
    // The range is a start and a length, not a start and an end: bytes 2 and 3, which are 254 and
    // 255.
    CFDataGetBytes(data, CFRangeMake(2, 2), copy);
    EXPECT_EQ(copy[0], 254);
    EXPECT_EQ(copy[1], 255);
    CFRelease(data);
}

// Gives each test a formatter of its own with a fixed pattern. The test must call setZone() before
// it relies on a time of day, as SetUp() chooses no zone.
class Formatter : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // Both styles are none because the pattern set below decides the whole text.
        m_formatter = CFDateFormatterCreate(nullptr, nullptr, kCFDateFormatterNoStyle, kCFDateFormatterNoStyle);
        ASSERT_NE(m_formatter, nullptr);
        CFDateFormatterSetFormat(m_formatter, CFSTR("yyyy-MM-dd HH:mm:ss"));
    }
    void TearDown() override
    {
        // Released before the base class's TearDown, so the formatter is already gone when that
        // runs.
        CFRelease(m_formatter);
        NativeObjectsTest::TearDown();
    }

    // The formatter reads and writes `seconds` east of GMT from now on.
    void setZone(CFTimeInterval seconds)
    {
        CFTimeZoneRef zone = CFTimeZoneCreateWithTimeIntervalFromGMT(nullptr, seconds);
        ASSERT_NE(zone, nullptr);
        CFDateFormatterSetProperty(m_formatter, kCFDateFormatterTimeZone, zone);
        // Drops the reference made here; the formatter goes on using the zone, so it has to hold
        // one of its own.
        CFRelease(zone);
    }

    // Returns the text as plain units and releases the string, so callers have nothing to free. A
    // null result becomes "(null)", which fails a comparison legibly instead of crashing in
    // unitsOf().
    std::u16string format(CFDateRef date)
    {
        CFStringRef text = CFDateFormatterCreateStringWithDate(nullptr, m_formatter, date);
        const std::u16string units = text ? unitsOf(text) : u"(null)";
        if (text)
            CFRelease(text);
        return units;
    }

    CFDateFormatterRef m_formatter = nullptr;
};

TEST_F(Formatter, WritesAndReadsInTheZoneItIsGiven)
{
    setZone(0);
    // CFDate counts seconds from the start of 2001 in GMT, so 0 is midnight on 1 January; 3600
    // seconds east the same instant reads 01:00:00.
    CFDateRef epoch = CFDateCreate(nullptr, 0);
    EXPECT_EQ(format(epoch), u"2001-01-01 00:00:00");
    setZone(3600);
    EXPECT_EQ(format(epoch), u"2001-01-01 01:00:00");

    CFStringRef text = newString(u"2001-01-01 01:00:00");
    // Goes in as the stretch to read and comes back as the stretch that was read, so the check
    // below shows that the whole text was used.
    CFRange range = CFRangeMake(0, CFStringGetLength(text));
    // The zone is still 3600 seconds east here, so 01:00:00 is read as midnight GMT. Only then is
    // the zone set back to 0, which shows that the date itself is right and not just the same text
    // repeated.
    CFDateRef read = CFDateFormatterCreateDateFromString(nullptr, m_formatter, text, &range);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(range.length, CFStringGetLength(text));
    setZone(0);
    EXPECT_EQ(format(read), u"2001-01-01 00:00:00");
    CFRelease(read);
    CFRelease(text);
    CFRelease(epoch);
}

TEST_F(Formatter, UnreadableTextGivesNull)
{
    CFStringRef text = newString(u"the first of January");
    CFRange range = CFRangeMake(0, CFStringGetLength(text));
    // A failed read gives no date, so only the text is left to release.
    EXPECT_EQ(CFDateFormatterCreateDateFromString(nullptr, m_formatter, text, &range), nullptr);
    CFRelease(text);
}

// Counts the reports of a change, whether into full screen or out of it.
class HeardDelegate : public CocoaFullScreenDelegate
{
public:
    void fullScreenChanged(bool) override { ++heard; }
    int heard = 0;
};

// The stand-in may outlive its Qt window (the platform may hold a window a
// while); once the Qt window is deleted it forgets it, and switches nothing.
TEST_F(StandIns, AStandInKeptPastItsQtWindowDoesNothingOnToggleFullScreen)
{
    HeardDelegate delegate;
    auto *widget = new QWidget;
    widget->show();
    NSWindow *standIn = nullptr;
    {
        CocoaAutoReleasePool scope;
        NSView *view = objc::viewForWinId(widget->winId());
        ASSERT_NE(view, nullptr);
        standIn = objc::retain(objc::window(view));
    }
    // Checked while the widget lives, so that null after the deletion means the link was cut and
    // not that it was missing from the start.
    ASSERT_NE(qtWindowOf(standIn), nullptr);
    delete widget;
    ASSERT_EQ(qtWindowOf(standIn), nullptr);
    objc::toggleFullScreen(standIn, nullptr);
    // Lets a change that was queued arrive before the count is read; without it a late report
    // would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(delegate.heard, 0);
    objc::release(standIn);
}

TEST_F(StandIns, NoToolkitWindowIdIsAView)
{
    // These values are window ids of no widget made here. They must be answered with null, not
    // taken for pointers and followed.
    for (std::uintptr_t winId : {std::uintptr_t(0), std::uintptr_t(1), std::uintptr_t(0x1a00007)})
        EXPECT_EQ(objc::viewForWinId(winId), nullptr);
    // The text of these constants is their own name.
    EXPECT_EQ(unitsOf(objc::bridge(NSWindowDidEnterFullScreenNotification)), u"NSWindowDidEnterFullScreenNotification");
    EXPECT_EQ(unitsOf(objc::bridge(NSWindowDidExitFullScreenNotification)), u"NSWindowDidExitFullScreenNotification");
}

// Keeps one pool open for the whole of a test, so the URLs, data and errors the calls return stay
// valid until TearDown() without being released one by one.
class Bookmarks : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        // On the heap because it has to open in SetUp() and close in TearDown(), ahead of the base
        // class's TearDown.
        m_scope = new CocoaAutoReleasePool;
    }
    void TearDown() override
    {
        delete m_scope; // what the test made goes with it
        NativeObjectsTest::TearDown();
    }

    NSURL *fileURL(const QString &path)
    {
        CFStringRef nativePath = newString(path.toStdU16String());
        NSURL *url = objc::NSURL_fileURLWithPath_isDirectory(objc::bridge(nativePath), YES);
        // The URL was made from the path string, which is not needed afterwards. The URL itself is
        // not the caller's to release: it goes with the pool.
        CFRelease(nativePath);
        return url;
    }

    CocoaAutoReleasePool *m_scope = nullptr;
    // A fresh folder for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir m_folder;
};

TEST_F(Bookmarks, AnExistingItemIsFoundAgainAndMayBeAccessed)
{
    const QString path = m_folder.filePath(QStringLiteral("granted.txt"));
    // Opening for writing creates the file; the temporary QFile closes it again at the end of the
    // statement.
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    NSError *error = nullptr;
    NSData *data = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        fileURL(path), NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr, &error);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(error, nullptr);

    // Starts as the opposite of the expected answer, so that NO proves the call wrote it.
    BOOL stale = YES;
    NSURL *resolved = objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
        data, NSURLBookmarkResolutionWithSecurityScope, nullptr, &stale, &error);
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(stale, NO);
    EXPECT_EQ(unitsOf(objc::bridge(objc::path(resolved))), path.toStdU16String());
    EXPECT_EQ(objc::startAccessingSecurityScopedResource(resolved), YES);
    // Balances the successful start above.
    objc::stopAccessingSecurityScopedResource(resolved);
}

TEST_F(Bookmarks, AMarkedPathResolvesStaleWhileMarked)
{
    const QString path = m_folder.filePath(QStringLiteral("granted.txt"));
    const QString other = m_folder.filePath(QStringLiteral("other.txt"));
    for (const QString &item : {path, other})
        ASSERT_TRUE(QFile(item).open(QIODevice::WriteOnly));
    NSError *error = nullptr;
    NSData *data = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        fileURL(path), NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr, &error);
    NSData *otherData = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        fileURL(other), NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr, &error);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(otherData, nullptr);
    // Resolves the bookmark, requires that to succeed, and returns the stale flag; a marked
    // bookmark must therefore still resolve.
    const auto staleness = [&](NSData *bookmark) {
        // Neither YES nor NO, so a call that leaves the flag alone fails both comparisons.
        BOOL stale = 2; // neither answer
        EXPECT_NE(objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
                      bookmark, NSURLBookmarkResolutionWithSecurityScope, nullptr, &stale, &error),
                  nullptr);
        return stale;
    };

    probe::setBookmarkStale(path, true);
    EXPECT_EQ(staleness(data), YES);
    EXPECT_EQ(staleness(otherData), NO) << "only the marked path";
    // Clearing the mark turns the same data fresh again, so the staleness comes from the mark and
    // is not stored in the bookmark.
    probe::setBookmarkStale(path, false);
    EXPECT_EQ(staleness(data), NO);
    EXPECT_EQ(error, nullptr);
}

TEST_F(Bookmarks, AMissingItemOrForeignDataFailsWithAnError)
{
    NSError *error = nullptr;
    EXPECT_EQ(objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
                  fileURL(m_folder.filePath(QStringLiteral("missing"))), NSURLBookmarkCreationWithSecurityScope,
                  nullptr, nullptr, &error),
              nullptr);
    EXPECT_NE(error, nullptr);

    const UInt8 foreign[] = {'n', 'o', 't', ' ', 'a', ' ', 'b', 'o', 'o', 'k', 'm', 'a', 'r', 'k'};
    CFDataRef data = CFDataCreate(nullptr, foreign, sizeof foreign);
    // Cleared so that the error left by the first half cannot satisfy the check of the second.
    error = nullptr;
    EXPECT_EQ(objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
                  objc::bridge(data), NSURLBookmarkResolutionWithSecurityScope, nullptr, nullptr, &error),
              nullptr);
    EXPECT_NE(error, nullptr);
    CFRelease(data);
}

TEST_F(Bookmarks, EachBookmarkOfAnItemHasBytesOfItsOwn)
{
    const QString path = m_folder.filePath(QStringLiteral("granted.txt"));
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    NSError *error = nullptr;
    NSData *first = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        fileURL(path), NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr, &error);
    NSData *second = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        fileURL(path), NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr, &error);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two bookmarks of one file differ in their bytes and yet both lead to it, so equal bytes are
    // no test for the same item; resolve them and compare the paths.
    EXPECT_NE(bytesOf(first), bytesOf(second));
    for (NSData *data : {first, second}) {
        NSURL *resolved = objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
            data, NSURLBookmarkResolutionWithSecurityScope, nullptr, nullptr, &error);
        ASSERT_NE(resolved, nullptr);
        EXPECT_EQ(unitsOf(objc::bridge(objc::path(resolved))), path.toStdU16String());
    }
    EXPECT_EQ(error, nullptr);
}

// Where the stand-in finds a bookmarked folder once the disk has changed:
// by its device and inode, up to two levels below the nearest folder of its
// old path that is still there.
struct MovedFolderCase
{
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char *name;
    const char *movedTo; // null: not moved
    bool deletedFirst; // whatever stood at the old path is gone
    bool newAtOldPath; // another folder made at the old path afterwards
    const char *found; // null: resolving fails with an error
};

// googletest finds this by the type's namespace, so it must stay beside MovedFolderCase; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const MovedFolderCase &c, std::ostream *os) { *os << c.name; }

class MovedFolder : public Bookmarks, public ::testing::WithParamInterface<MovedFolderCase>
{
};

TEST_P(MovedFolder, IsFoundByItsIdentity)
{
    const MovedFolderCase &c = GetParam();
    const QDir folder(m_folder.path());
    // The folder bookmarked is not empty, and the folders of Archive exist beforehand, as a rename
    // does not create the parents of its target.
    ASSERT_TRUE(folder.mkpath(QStringLiteral("Notes/inside")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral("Archive/a/b")));
    NSError *error = nullptr;
    // Taken before the disk changes, while Notes is still at its old path.
    NSData *data = objc::bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(
        fileURL(folder.filePath(QStringLiteral("Notes"))), NSURLBookmarkCreationWithSecurityScope, nullptr, nullptr,
        &error);
    ASSERT_NE(data, nullptr);
    // The order counts: the original is moved or deleted first, which frees the old path for the
    // new folder made last.
    if (c.movedTo) {
        ASSERT_TRUE(QDir().rename(folder.filePath(QStringLiteral("Notes")), folder.filePath(QLatin1String(c.movedTo))));
    }
    if (c.deletedFirst) {
        ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("Notes"))).removeRecursively());
    }
    if (c.newAtOldPath) {
        ASSERT_TRUE(folder.mkdir(QStringLiteral("Notes")));
    }

    NSURL *resolved = objc::NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(
        data, NSURLBookmarkResolutionWithSecurityScope, nullptr, nullptr, &error);
    if (!c.found) {
        EXPECT_EQ(resolved, nullptr);
        // The pointer was still null after the bookmark was made, as far as the test goes on to a
        // null result, so what is here tells why resolving failed.
        EXPECT_NE(error, nullptr);
        return;
    }
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(unitsOf(objc::bridge(objc::path(resolved))), folder.filePath(QLatin1String(c.found)).toStdU16String());
}

// The nearest folder left of the old path is the temporary one. Archive/Notes lies two levels
// below it and is found; Archive/a/b/Notes lies four below and is not. A new folder at the old
// path loses to the original as long as that can be found, but is the answer once the original is
// deleted.
INSTANTIATE_TEST_SUITE_P(
    Disk, MovedFolder,
    ::testing::Values(MovedFolderCase{"Unmoved", nullptr, false, false, "Notes"},
                      MovedFolderCase{"Renamed", "Old Notes", false, false, "Old Notes"},
                      MovedFolderCase{"MovedIntoAFolder", "Archive/Notes", false, false, "Archive/Notes"},
                      MovedFolderCase{"MovedAndAnotherMadeInItsPlace", "Archive/Notes", false, true, "Archive/Notes"},
                      MovedFolderCase{"MovedTooDeep", "Archive/a/b/Notes", false, false, nullptr},
                      MovedFolderCase{"Deleted", nullptr, true, false, nullptr},
                      MovedFolderCase{"DeletedAndAnotherMadeInItsPlace", nullptr, true, true, "Notes"}),
    [](const ::testing::TestParamInfo<MovedFolderCase> &info) { return std::string(info.param.name); });

TEST_F(StandIns, ApplicationLoadGivesTheSharedApplication) { EXPECT_EQ(NSApplicationLoad(), YES); }

// The platform requires a reason, and raises without one.
TEST_F(StandIns, AnActivityWithoutAReasonRaisesAsThePlatformDoes)
{
    EXPECT_EQ(raisedBeginningAnActivityWithoutAReason(0x00FFFFFF), "NSInvalidArgumentException");
}

TEST(MainThread, IsTheProcessFirstThreadAlone)
{
    EXPECT_EQ(pthread_main_np(), 1);
    // Neither answer of the function, so the 0 expected below shows that the worker ran.
    int onAWorker = -1;
    std::thread worker([&onAWorker] { onAWorker = pthread_main_np(); });
    // The join must come before the read: it makes the worker's write visible here.
    worker.join();
    EXPECT_EQ(onAWorker, 0);
}

// The notification centre's panels stack from the screen's top right corner
// down, oldest first, ten points from its edges and eight apart.
TEST_F(StandIns, NotificationPanelsStackFromTheScreensTopRight)
{
    const Frame screen = screenFrame();
    const std::vector<Frame> panels = panelFramesAfterPosting(2);
    ASSERT_EQ(panels.size(), 2u);
    for (const Frame &panel : panels)
        EXPECT_EQ(panel.x + panel.width, screen.x + screen.width - 10);
    // y grows upwards, so a panel's top is y plus height. On a screen 800 high from y 0, with
    // panels 100 high, the first has its top at 790 and its bottom at 690, and the second has its
    // top at 682.
    EXPECT_EQ(panels[0].y + panels[0].height, screen.y + screen.height - 10);
    EXPECT_EQ(panels[1].y + panels[1].height, panels[0].y - 8);
}

// GNUstep's _Block_copy hands a stack block back as it is: the stand-in's
// copy holds copies of the block's C++ values, and gives them back.
TEST(KeptBlock, OutlivesItsFrameAndGivesBackWhatItHolds)
{
    const KeptBlockSeen seen = keepBlockBeyondItsFrame(42);
    // One copy of the captured value exists while the block is kept, the answer 42 is still right
    // after the frame has ended, and the count is back to 0 once the block is let go.
    EXPECT_EQ(seen.copiesWhileKept, 1);
    EXPECT_EQ(seen.answer, 42);
    EXPECT_EQ(seen.copiesAfter, 0);
}

TEST_F(StandIns, ANotificationsDelegateHearsAClickOnAThreadOfTheCentres)
{
    const ClickHeard heard = clickAPanel();
    // Checked as well as the thread, since onMainThread would say nothing if no click had been
    // heard. A delegate must expect the call off the main thread.
    EXPECT_TRUE(heard.heard);
    EXPECT_FALSE(heard.onMainThread);
}

} // namespace

// An appearance is matched to the family its name tells, as the platform
// matches a variant to Aqua or DarkAqua.
struct MatchCase
{
    const char *appearance;
    const char *match; // null: none
};

class AppearanceMatch : public NativeObjectsTest, public ::testing::WithParamInterface<MatchCase>
{
};

// Autoreleased.
NSArray *aquaAndDarkAqua()
{
    // Constant strings, so there is nothing to release; the count passed below must match the
    // number of names here.
    NSObject *const names[]
        = {objc::bridge(CFSTR("NSAppearanceNameAqua")), objc::bridge(CFSTR("NSAppearanceNameDarkAqua"))};
    return objc::NSArray_arrayWithObjects_count(names, 2);
}

TEST_P(AppearanceMatch, GoesByTheFamilyOfTheName)
{
    // Holds the array of names and whatever else the calls autorelease until the match has been
    // compared.
    CocoaAutoReleasePool scope;
    CFStringRef name = newString(QString::fromLatin1(GetParam().appearance).toStdU16String());
    NSAppearance *appearance = objc::NSAppearance_appearanceNamed(objc::bridge(name));
    CFRelease(name);
    NSString *match = objc::bestMatchFromAppearancesWithNames(appearance, aquaAndDarkAqua());
    // A name of no family must give null, not fall back to the first name offered.
    if (!GetParam().match) {
        EXPECT_EQ(match, nullptr);
        return;
    }
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(unitsOf(objc::bridge(match)), QString::fromLatin1(GetParam().match).toStdU16String());
}

// A name need not contain Aqua to belong to a family: VibrantDark goes to DarkAqua and
// VibrantLight to Aqua. The high contrast names go with the plain one they end in.
INSTANTIATE_TEST_SUITE_P(
    Names, AppearanceMatch,
    ::testing::Values(MatchCase{"NSAppearanceNameAqua", "NSAppearanceNameAqua"},
                      MatchCase{"NSAppearanceNameDarkAqua", "NSAppearanceNameDarkAqua"},
                      MatchCase{"NSAppearanceNameVibrantDark", "NSAppearanceNameDarkAqua"},
                      MatchCase{"NSAppearanceNameVibrantLight", "NSAppearanceNameAqua"},
                      MatchCase{"NSAppearanceNameAccessibilityHighContrastDarkAqua", "NSAppearanceNameDarkAqua"},
                      MatchCase{"NSAppearanceNameAccessibilityHighContrastAqua", "NSAppearanceNameAqua"},
                      MatchCase{"NSAppearanceNameOfNoFamily", nullptr}));

// The framework reaches windows through the toolkit's, whose stand-ins keep
// these values; a window of GNUstep's own keeps none and answers the
// platform's defaults.
TEST_F(StandIns, AWindowOfGNUstepsOwnKeepsNoAppearanceOrTabbing)
{
    CocoaAutoReleasePool scope;
    NSWindow *window = probe::createNativeWindow();
    // The three setters must be accepted without harm though nothing is kept: the dark appearance
    // reads back as Aqua, the mode 2 as 0, and the identifier "notes" as "NSWindow".
    objc::setAppearance(window, objc::NSAppearance_appearanceNamed(objc::bridge(CFSTR("NSAppearanceNameDarkAqua"))));
    objc::setTabbingMode(window, 2);
    objc::setTabbingIdentifier(window, objc::bridge(CFSTR("notes")));

    NSString *match = objc::bestMatchFromAppearancesWithNames(objc::effectiveAppearance(window), aquaAndDarkAqua());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(unitsOf(objc::bridge(match)), u"NSAppearanceNameAqua") << "the application's, not the one set";
    EXPECT_EQ(objc::tabbingMode(window), 0);
    EXPECT_EQ(unitsOf(objc::bridge(objc::tabbingIdentifier(window))), u"NSWindow");
    // The window came from the probe and goes back through it, after the last read of its values.
    probe::releaseNativeWindow(window);
}

// CocoaUtils::revealInFileViewer over the simulated platform: the selection
// as the viewer receives it, each URL's directory flag read from the disk,
// and nothing shown for an empty list or a missing path.
#include "CocoaUtils.h"

#include "CocoaApplication.h"
#include "CocoaRuntime.h"
#include "SimulatedPlatformTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <ostream>

using CocoaSimulation::FileViewerItem;

// A folder with a file, a subfolder and links to each, and one link that
// leads nowhere.
class RevealInFileViewer : public SimulatedPlatformTest
{
protected:
    // An ASSERT that fails here ends the set-up early, and the test body is then skipped. Nothing
    // creates "gone", so the last link has no target.
    void SetUp() override
    {
        SimulatedPlatformTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        QFile file(path("note.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Archive")));
        // The first argument is the existing target and the second the link to create. Swapped,
        // the call would try to link over the real file.
        ASSERT_TRUE(QFile::link(path("note.txt"), path("note link")));
        ASSERT_TRUE(QFile::link(path("Archive"), path("archive link")));
        ASSERT_TRUE(QFile::link(path("gone"), path("broken link")));
    }

    QString path(const char *name) const { return folder.path() + QLatin1Char('/') + QLatin1String(name); }
    // The same path as UTF-16 units, the form in which the simulated viewer records it.
    std::u16string units(const char *name) const { return path(name).toStdU16String(); }

    std::vector<std::vector<FileViewerItem>> selections() const { return CocoaSimulation::fileViewerSelections(); }

    // Removed from the disk with everything in it when the fixture is destroyed, so each test
    // starts with a folder of its own.
    QTemporaryDir folder;
};

TEST_F(RevealInFileViewer, FileAndFolderTakeTheirFlagFromTheDisk)
{
    EXPECT_TRUE(CocoaUtils::revealInFileViewer({path("note.txt"), path("Archive")}));
    // One outer entry stands for one call. Inside it the items keep the order of the paths passed
    // in, each with its directory flag.
    EXPECT_EQ(selections(), (std::vector<std::vector<FileViewerItem>>{
                                {{units("note.txt"), false}, {units("Archive"), true}}}));
}

TEST_F(RevealInFileViewer, EachCallIsOneSelection)
{
    EXPECT_TRUE(CocoaUtils::revealInFileViewer({path("Archive")}));
    EXPECT_TRUE(CocoaUtils::revealInFileViewer({path("note.txt")}));
    // Two calls give two outer entries with one item each. A viewer that merged them would show
    // one entry with two items.
    EXPECT_EQ(selections(), (std::vector<std::vector<FileViewerItem>>{{{units("Archive"), true}},
                                                                      {{units("note.txt"), false}}}));
}

TEST_F(RevealInFileViewer, LinksAreSelectedThemselvesWithTheirTargetsFlag)
{
    EXPECT_TRUE(CocoaUtils::revealInFileViewer({path("note link"), path("archive link")}));
    // The path stays that of the link, while the flag follows it: false for the link to the file,
    // true for the link to the folder.
    EXPECT_EQ(selections(), (std::vector<std::vector<FileViewerItem>>{
                                {{units("note link"), false}, {units("archive link"), true}}}));
}

TEST_F(RevealInFileViewer, RelativePathsAreTakenAgainstTheCurrentDirectory)
{
    // The current directory belongs to the whole process, so it is put back before anything is
    // checked. The result is kept in a variable for that reason, and a failed expectation cannot
    // leave later tests in this folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const bool shown = CocoaUtils::revealInFileViewer({QStringLiteral("note.txt"), QStringLiteral("Archive")});
    QDir::setCurrent(before);
    EXPECT_TRUE(shown);
    EXPECT_EQ(selections(), (std::vector<std::vector<FileViewerItem>>{
                                {{units("note.txt"), false}, {units("Archive"), true}}}));
}

TEST_F(RevealInFileViewer, TheViewerReceivesOneArrayOfURLs)
{
    CocoaUtils::revealInFileViewer({path("Archive")});
    const auto calls = argumentsOf("-[NSWorkspace activateFileViewerSelectingURLs:]");
    ASSERT_EQ(calls.size(), 1u);
    const std::string url = calls[0].at(1);
    // Only the end is compared because the temporary folder has a different name in each run. The
    // closing slash is how a file URL marks a directory.
    EXPECT_EQ(url.substr(url.size() - std::string("/Archive/").size()), "/Archive/") << url;
}

// Lists that show nothing: no call reaches the workspace at all.
struct RefusedCase
{
    // Printed as the parameter's value when a case fails.
    const char *what;
    std::vector<const char *> names; // in the fixture's folder; "" is the empty path
};

void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.what; }

class RevealRefused : public RevealInFileViewer, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RevealRefused, ShowsNothing)
{
    QStringList paths;
    // An empty name is passed on as an empty path. Joined with the folder it would give the
    // folder's own path, which exists and would not be refused.
    for (const char *name : GetParam().names)
        paths << (*name ? path(name) : QString());
    EXPECT_FALSE(CocoaUtils::revealInFileViewer(paths));
    EXPECT_TRUE(selections().empty());
    // Neither the workspace nor a URL may have been asked for, so the whole list has to be checked
    // before anything native is made. A check made path by path would already have created URLs
    // for "note.txt" and "Archive".
    EXPECT_EQ(callsNamed("+[NSWorkspace sharedWorkspace]"), 0);
    EXPECT_EQ(callsNamed("+[NSURL fileURLWithPath:isDirectory:]"), 0);
}

// One bad path refuses the whole list wherever it stands, so it is tried after and before existing
// ones. The broken link counts as missing because its target does not exist.
INSTANTIATE_TEST_SUITE_P(
    Table, RevealRefused,
    ::testing::Values(RefusedCase{"an empty list", {}}, RefusedCase{"one missing path", {"missing"}},
                      RefusedCase{"a missing path after existing ones", {"note.txt", "Archive", "missing"}},
                      RefusedCase{"a missing path before existing ones", {"missing", "note.txt"}},
                      RefusedCase{"a link that leads nowhere", {"note.txt", "broken link"}},
                      RefusedCase{"an empty path", {"note.txt", ""}}));

// The simulated workspace is as strict as the platform: a selection that is
// no array of URLs is a recorded fault, and nothing is selected.
class FileViewerPlatform : public SimulatedPlatformTest
{
};

TEST_F(FileViewerPlatform, ASelectionOfNoURLsIsAFault)
{
    CFStringRef text = CocoaSimulation::createString(u"/tmp");
    NSObject *element = objc::bridge(text);
    // The array itself is well formed, but its element is a string, so only the check of the
    // element's class can refuse it.
    NSArray *notURLs = objc::NSArray_arrayWithObjects_count(&element, 1);
    objc::activateFileViewerSelectingURLs(objc::NSWorkspace_sharedWorkspace(), notURLs);
    // Ends the pool that holds the array, so the array is gone before the test gives back its own
    // reference to the string.
    CocoaSimulation::drainEventLoopPool();
    CFRelease(text);
    EXPECT_TRUE(CocoaSimulation::fileViewerSelections().empty());
    EXPECT_EQ(CocoaSimulation::faults(),
              (std::vector<std::string>{"-[NSWorkspace activateFileViewerSelectingURLs:] with no array of URLs"}));
    // Clears the fault that was provoked on purpose, before the fixture's tear-down runs.
    resetPlatform();
}

TEST_F(FileViewerPlatform, AnArrayWithANullObjectIsAFault)
{
    NSObject *none = nullptr;
    // The count says one object, but the slot holds nil. The call gives no array and records the
    // fault at once, so the mistake does not travel on to a later call.
    EXPECT_EQ(objc::NSArray_arrayWithObjects_count(&none, 1), nullptr);
    EXPECT_EQ(CocoaSimulation::faults(),
              (std::vector<std::string>{"+[NSArray arrayWithObjects:count:] with a nil or dead object"}));
    resetPlatform();
}

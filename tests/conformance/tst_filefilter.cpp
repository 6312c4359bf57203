// Filter strings turned into the open panel's allowed types, the last step
// done by the platform's own path-component split.
#include "CocoaFileDialog.h"

#include "CocoaAutoReleasePool.h"
#include "NativeObjectsTest.h"
#include "NativeReading.h"

namespace {

struct FilterCase
{
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char *name;
    QString filter;
    // Unset and an empty list are different answers: an empty list would be a restriction that
    // names no extension.
    std::optional<QStringList> allowed; // unset: no restriction
};

// googletest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.name; }

const std::optional<QStringList> kNoRestriction;

// Only the leading "*." goes, so "*.tar.gz" gives "tar.gz". Order, case and repeats stay as
// written across the filters. One pattern that is no plain extension lifts the restriction for the
// whole string: "*.png" followed by "*" gives no list at all.
const FilterCase kFilters[] = {
    {"TwoFilters", QStringLiteral("Images (*.png *.jpg);;Text (*.txt)"),
     QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("txt")}},
    {"LineFeedSeparated", QStringLiteral("Images (*.png *.jpg)\nText (*.txt)"),
     QStringList{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("txt")}},
    {"Bare", QStringLiteral("*.png *.jpg"), QStringList{QStringLiteral("png"), QStringLiteral("jpg")}},
    {"DotsAndCaseKept", QStringLiteral("Archives (*.tar.gz *.TGZ)"),
     QStringList{QStringLiteral("tar.gz"), QStringLiteral("TGZ")}},
    {"DuplicatesKept", QStringLiteral("Sources (*.c *.h);;Sources (*.c)"),
     QStringList{QStringLiteral("c"), QStringLiteral("h"), QStringLiteral("c")}},
    {"NonAsciiExtension", QStringLiteral("*.\u00e9t\u00e9"), QStringList{QStringLiteral("\u00e9t\u00e9")}},
    {"AllFiles", QStringLiteral("Images (*.png);;All files (*)"), kNoRestriction},
    {"Wildcard", QStringLiteral("Text (*.tx?)"), kNoRestriction},
    {"Empty", QString(), kNoRestriction},
};

std::string filterName(const ::testing::TestParamInfo<FilterCase> &info) { return info.param.name; }

} // namespace

class FileFilter : public NativeObjectsTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(FileFilter, BecomesThePlatformsArrayOfExtensions)
{
    // Opened before the dialog, so that objects autoreleased during the conversion have a pool and
    // go at the end of the test.
    CocoaAutoReleasePool scope;
    CocoaFileDialog dialog(QString(), nullptr);
    EXPECT_EQ(stringsOf(dialog.allowdFileTypes(GetParam().filter)), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Filters, FileFilter, ::testing::ValuesIn(kFilters), filterName);

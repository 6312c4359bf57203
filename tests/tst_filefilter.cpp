/*
 * Checks how CocoaFileDialog turns a filter string into the types a panel allows.
 * createFilterList() splits the string into filters, createFileTypesList() takes the patterns out
 * of one filter, and allowdFileTypes() gives the native array, or null when nothing is to be
 * restricted. The tables go through the whole conversion first, then the two list methods are
 * looked at on their own. RegEx_SplitFileFiler is a global that a parse reads afresh, so a test
 * that points it elsewhere has to put it back, through ExpressionScope or through TearDown().
 */
#include "CocoaFileDialog.h"

#include "SimulatedPlatformTest.h"

#include <cstring>
#include <optional>
#include <utility>

namespace {

using Types = std::optional<std::vector<std::u16string>>;
// Having no list differs from having an empty one: "All files (*)" expects no array at all,
// "Nothing ()" an array with nothing in it.
const Types kNoRestriction = std::nullopt;

} // namespace

// One filter string and the allowed types it gives.
struct FilterCase
{
    const char *name;
    std::u16string filter;
    Types allowed;
};

void PrintTo(const FilterCase &row, std::ostream *out) { *out << row.name; }

class FileFilter : public SimulatedPlatformTest, public ::testing::WithParamInterface<FilterCase>
{
protected:
    CocoaFileDialog dialog{QString(), nullptr};
};

TEST_P(FileFilter, GivesTheAllowedTypes)
{
    const FilterCase &row = GetParam();
    NSArray *types = dialog.allowdFileTypes(QString::fromStdU16String(row.filter));
    // A null array has nothing to read, so these rows end here; the empty journal shows that the
    // decision was reached without the platform.
    if (!row.allowed) {
        EXPECT_EQ(types, nullptr);
        EXPECT_TRUE(CocoaSimulation::journal().empty()) << "no native object is needed for no restriction";
        return;
    }
    ASSERT_TRUE(CocoaSimulation::isArray(types));
    // Compared in order and with repeats, so "*.c *.h" followed by "*.c" must give c, h, c. The
    // array comes from splitting the types joined by "/", which explains two rows: "*.a/b" falls
    // apart into a and b, and "*.png *." becomes "png/", whose final slash comes back as a field
    // of its own.
    EXPECT_EQ(CocoaSimulation::stringsOf(types), *row.allowed);
    EXPECT_EQ(CocoaSimulation::retainCount(types), 1) << "handed out as the platform gave it";
}

// A pattern loses its leading "*." and keeps the rest, so "*.tar.gz" gives tar.gz. Where ";;"
// occurs, a line feed no longer separates: "B (*.b)\nC (*.c)" is then one filter, and only the
// list after its last "(" counts, which leaves c. A filter that the expression does not match is
// taken as bare patterns split at spaces; "Images (*.png) " with its trailing space thus yields
// the word "Images", which has no "*." and lifts the restriction.
INSTANTIATE_TEST_SUITE_P(
    FilterStrings, FileFilter,
    ::testing::Values(
        FilterCase{"TwoFilters", u"Images (*.png *.jpg);;Text (*.txt)", Types({u"png", u"jpg", u"txt"})},
        FilterCase{"LineFeedSeparates", u"Images (*.png *.jpg)\nText (*.txt)", Types({u"png", u"jpg", u"txt"})},
        FilterCase{"LineFeedInsideWhenSemicolonsSeparate", u"A (*.a);;B (*.b)\nC (*.c)", Types({u"a", u"c"})},
        FilterCase{"LineFeedAnywhereWithSemicolonsSeparatesNothing", u"A (*.a)\nB (*.b);;C (*.c)", Types({u"b", u"c"})},
        FilterCase{"Bare", u"*.png *.jpg", Types({u"png", u"jpg"})},
        FilterCase{"EmptyDescription", u"(*.png)", Types({u"png"})},
        FilterCase{"ParenthesesInDescription", u"Photos (big) (*.jpg)", Types({u"jpg"})},
        FilterCase{"CommaInDescription", u"Docs, text (*.txt)", Types({u"txt"})},
        FilterCase{"DotsKept", u"Archives (*.tar.gz *.TGZ)", Types({u"tar.gz", u"TGZ"})},
        FilterCase{"DuplicatesKept", u"Sources (*.c *.h);;Sources (*.c)", Types({u"c", u"h", u"c"})},
        FilterCase{"CaseKept", u"Images (*.png *.PNG)", Types({u"png", u"PNG"})},
        FilterCase{"RunsOfSpaces", u"Headers (  *.h   *.hpp  )", Types({u"h", u"hpp"})},
        FilterCase{"TrailingSeparator", u"Images (*.png);;", Types({u"png"})},
        FilterCase{"TrailingLineFeed", u"Images (*.png)\n", Types({u"png"})},
        FilterCase{"ThirdSemicolonStartsNextFilter", u"A (*.a);;;B (*.b)", Types({u"a", u"b"})},
        FilterCase{"EmptyParentheses", u"Nothing ();;Images (*.png)", Types({u"png"})},
        FilterCase{"BracketsNotInterpreted", u"C sources (*.[ch])", Types({u"[ch]"})},
        FilterCase{"SlashSplitsAnExtension", u"Odd (*.a/b)", Types({u"a", u"b"})},
        FilterCase{"BareStarDotIsAnEmptyField", u"Mixed (*.png *.)", Types({u"png", u"/"})},
        // Nothing to restrict to: the platform's split of the empty text.
        FilterCase{"OnlySeparators", u";;;;", Types(std::vector<std::u16string>{})},
        FilterCase{"OnlySpaces", u"   ", Types(std::vector<std::u16string>{})},
        FilterCase{"OnlyEmptyParentheses", u"Nothing ()", Types(std::vector<std::u16string>{})},
        FilterCase{"OnlyStarDot", u"No extension (*.)", Types(std::vector<std::u16string>{})},
        // One pattern that cannot be told to the panel lifts the restriction.
        FilterCase{"AllFiles", u"All files (*)", kNoRestriction},
        FilterCase{"AllFilesAmongOthers", u"Images (*.png);;All files (*)", kNoRestriction},
        FilterCase{"StarDotStar", u"Any (*.*)", kNoRestriction},
        FilterCase{"QuestionMark", u"Text (*.tx?)", kNoRestriction},
        FilterCase{"NoStarDot", u"Backup (*~)", kNoRestriction},
        FilterCase{"TrailingSpaceMakesItBare", u"Images (*.png) ", kNoRestriction},
        FilterCase{"CommaMakesItBare", u"Docs (*.doc, *.txt)", kNoRestriction},
        FilterCase{"CarriageReturnMakesItBare", u"Images (*.png)\r\nText (*.txt)", kNoRestriction},
        FilterCase{"TrailingCarriageReturn", u"Images (*.png)\r", kNoRestriction},
        FilterCase{"LineFeedEndingAFilterMakesItBare", u"Images (*.png)\n;;Text (*.txt)", kNoRestriction},
        FilterCase{"TabMakesItBare", u"Images (*.png\t*.jpg)", kNoRestriction},
        FilterCase{"QuoteMakesItBare", u"Images (*.png \"x\")", kNoRestriction},
        FilterCase{"NonAsciiMakesItBare", u"Bilder (*.png *.j\u00e9g)", kNoRestriction},
        FilterCase{"Empty", u"", kNoRestriction}),
    [](const auto &info) { return std::string(info.param.name); });

// Pins the text and not just its effect: a default that differed by one character might parse
// alike, yet it would no longer get the reading by hand described below.
TEST(FileFilterExpression, IsTheDocumentedOne)
{
    EXPECT_EQ(std::strlen(RegEx_SplitFileFiler), 57u);
    EXPECT_STREQ(RegEx_SplitFileFiler, R"re(^(.*)\(([a-zA-Z0-9_.*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)re");
}

namespace {

// The standard expression is read by hand, without being compiled; any other
// text goes to QRegExp. The same expression spelled another way (the letters'
// ranges swapped) therefore takes QRegExp's reading, and the two readings are
// held to the same cases, so that they cannot drift apart.
const char kStandardExpression[] = R"re(^(.*)\(([a-zA-Z0-9_.*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)re";
const char kStandardRespelled[] = R"re(^(.*)\(([A-Za-z0-9_.*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)re";

// The expression decides which reading is used; the name only labels a failure.
struct Reader
{
    const char *name;
    const char *expression;
};
const Reader kReaders[] = {{"by hand", kStandardExpression}, {"by QRegExp", kStandardRespelled}};

// Points the expression elsewhere for a while.
class ExpressionScope
{
public:
    // Keeps the pointer, not a copy of the text, so the expression must outlive the scope, as the
    // constants in kReaders do.
    explicit ExpressionScope(const char *expression) : m_saved(RegEx_SplitFileFiler)
    {
        RegEx_SplitFileFiler = expression;
    }
    // Also runs when a failed ASSERT leaves the test early, so the following tests find the
    // previous expression again.
    ~ExpressionScope() { RegEx_SplitFileFiler = m_saved; }
    // A copy would put the pointer back a second time, possibly over a later change.
    ExpressionScope(const ExpressionScope &) = delete;
    ExpressionScope &operator=(const ExpressionScope &) = delete;

private:
    const char *const m_saved;
};

} // namespace

// The pattern list is the text after the last "(" when a ")" ends the filter
// and every character between is one the expression allows.
TEST(FileFilterLists, PatternListLiesBetweenTheLastOpeningAndTheFinalParenthesis)
{
    CocoaFileDialog dialog(QString(), nullptr);
    // The greedy "(.*)" runs to the last "(", line feeds included, so "a (b) (*.c)" gives "*.c".
    // "(*.png))" does not match, as ")" is no pattern character, and is kept whole. The rows with
    // a NUL state their length, 10 units for the first, because the text would otherwise end at
    // the NUL. U+012A shares its low byte, 0x2A, with "*", so a reader that narrowed units to
    // eight bits would wrongly accept it.
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("a (b) (*.c)"), {QStringLiteral("*.c")}},
        {QStringLiteral("((*.png)"), {QStringLiteral("*.png")}},
        {QStringLiteral("(*.png))"), {QStringLiteral("(*.png))")}},
        {QStringLiteral("x (*.a) y"), {QStringLiteral("x"), QStringLiteral("(*.a)"), QStringLiteral("y")}},
        {QStringLiteral(")"), {QStringLiteral(")")}},
        {QStringLiteral("("), {QStringLiteral("(")}},
        {QStringLiteral("()"), {}},
        {QStringLiteral("Photos\n(*.jpg)"), {QStringLiteral("*.jpg")}},
        {QStringLiteral("All (*.!#$%&*+-./:;<=>?@[]^_{|}~)"), {QStringLiteral("*.!#$%&*+-./:;<=>?@[]^_{|}~")}},
        {QStringLiteral("Grave (*.`)"), {QStringLiteral("Grave"), QStringLiteral("(*.`)")}},
        {QStringLiteral("Backslash (*.\\)"), {QStringLiteral("Backslash"), QStringLiteral("(*.\\)")}},
        {QString::fromUtf16(u"Nul (*.a\0)", 10), {QStringLiteral("Nul"), QString::fromUtf16(u"(*.a\0)", 6)}},
        // A NUL unit is no pattern character, even alone between the parentheses.
        {QString::fromUtf16(u"(\0)", 3), {QString::fromUtf16(u"(\0)", 3)}},
        {QStringLiteral("(*.\u0100)"), {QStringLiteral("(*.\u0100)")}},
        {QStringLiteral("(*.\u012a)"), {QStringLiteral("(*.\u012a)")}},
        {QStringLiteral("(*.\x7f)"), {QStringLiteral("(*.\x7f)")}},
        {QStringLiteral("(*.a)\n"), {QStringLiteral("(*.a)\n")}},
        {QStringLiteral("(*.a\n*.b)"), {QStringLiteral("(*.a\n*.b)")}},
    };
    for (const Reader &reader : kReaders) {
        // Made inside the loop, so one reader's expression is taken back before the next is set.
        const ExpressionScope scope(reader.expression);
        for (const auto &[filter, patterns] : cases)
            EXPECT_EQ(dialog.createFileTypesList(filter), patterns) << reader.name << ": " << filter.toStdString();
    }
}

// Every unit alone between the parentheses: exactly the 88 characters the
// expression lists are pattern characters, and "(" starts the list afresh.
TEST(FileFilterLists, ReadersAgreeOnEveryUnitBetweenTheParentheses)
{
    // 26 + 26 letters, 10 digits and 26 other characters, the space among them, make the 88 that
    // are checked next; a slip in this list would otherwise look like a fault of the readers.
    const QString listed
        = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !#$%&*+-./:;<=>?@[]^_{|}~");
    ASSERT_EQ(listed.size(), 88);
    CocoaFileDialog dialog(QString(), nullptr);
    for (const Reader &reader : kReaders) {
        const ExpressionScope scope(reader.expression);
        // An int, because a 16-bit counter would wrap from 0xffff to 0 and the loop would not end.
        for (int unit = 0; unit <= 0xffff; ++unit) {
            const QChar c{ushort(unit)};
            const QString filter = QLatin1Char('(') + c + QLatin1Char(')');
            QStringList expected;
            // Has to come before the lookup in the list. A space is listed, but splitting at
            // spaces leaves no pattern. For "(()" the description takes the first "(" and the list
            // between the second one and ")" is empty.
            if (c == QLatin1Char('(') || c == QLatin1Char(' '))
                expected = QStringList();
            else if (listed.contains(c))
                expected = QStringList(QString(c));
            else
                expected = QStringList(filter);
            // ASSERT stops at the first unit that differs; with EXPECT one mistake could print
            // thousands of failures.
            ASSERT_EQ(dialog.createFileTypesList(filter), expected) << reader.name << ", unit " << unit;
        }
    }
}

// Looks at the two steps directly, because the finished types no longer show empty filters or the
// words of a description.
TEST(FileFilterLists, KeepWhatTheTypesCannotShow)
{
    CocoaFileDialog dialog(QString(), nullptr);
    EXPECT_EQ(dialog.createFilterList(QString()), QStringList());
    // Separators at both ends leave empty filters beside the real one, three in all, whereas the
    // null string above gives none.
    EXPECT_EQ(dialog.createFilterList(QStringLiteral(";;A (*.a);;")),
              QStringList({QString(), QStringLiteral("A (*.a)"), QString()}));
    EXPECT_EQ(dialog.createFilterList(QStringLiteral("A (*.a) \nB;;C")),
              QStringList({QStringLiteral("A (*.a) \nB"), QStringLiteral("C")}));
    // The tab is no pattern character, so the filter is taken as bare; the split is at spaces
    // only, so the tab stays inside the second piece.
    EXPECT_EQ(dialog.createFileTypesList(QStringLiteral("Images (*.png\t*.jpg)")),
              QStringList({QStringLiteral("Images"), QStringLiteral("(*.png\t*.jpg)")}));
    EXPECT_EQ(dialog.createFileTypesList(QStringLiteral("Photos (big) (*.jpg  *.jpeg)")),
              QStringList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}));
}

// A host that points the expression elsewhere; the default comes back after.
class FileFilterHostExpression : public SimulatedPlatformTest
{
protected:
    // Runs after a failed test too. The pointer goes back before the base class cleans up, and
    // before a later test can parse with this one's expression.
    void TearDown() override
    {
        RegEx_SplitFileFiler = m_saved;
        SimulatedPlatformTest::TearDown();
    }

    // Turns the null array into kNoRestriction, so that a test can compare either outcome in one
    // EXPECT_EQ and stringsOf() is not called with null.
    Types allowed(const char *filter)
    {
        NSArray *types = m_dialog.allowdFileTypes(QString::fromLatin1(filter));
        return types ? Types(CocoaSimulation::stringsOf(types)) : kNoRestriction;
    }

    // Taken when the fixture is built, before the test body can move the pointer.
    const char *const m_saved = RegEx_SplitFileFiler;
    CocoaFileDialog m_dialog{QString(), nullptr};
};

TEST_F(FileFilterHostExpression, IsReadAtEveryParse)
{
    // Square brackets now enclose the list. "Images (*.png)" no longer matches and falls into
    // "Images" and "(*.png)"; neither starts with "*.", so the restriction is lifted.
    RegEx_SplitFileFiler = R"(^(.*)\[([^\]]*)\]$)";
    EXPECT_EQ(allowed("Images [*.png *.jpg]"), Types({u"png", u"jpg"}));
    EXPECT_EQ(allowed("Images (*.png)"), kNoRestriction) << "now bare";

    RegEx_SplitFileFiler = m_saved;
    EXPECT_EQ(allowed("Images (*.png)"), Types({u"png"}));
}

// The compiled expression is kept between filters; a host that rewrites the
// text in place, behind the same pointer, is read afresh all the same.
TEST_F(FileFilterHostExpression, RewrittenInPlaceIsReadAgain)
{
    // An array and not a pointer to a literal, because the text is overwritten below. Both
    // expressions have 18 characters, so the second fits with its terminator.
    char expression[] = R"(^(.*)\[([^\]]*)\]$)";
    RegEx_SplitFileFiler = expression;
    EXPECT_EQ(allowed("Images [*.png]"), Types({u"png"}));
    // The global still holds the same address, so a compiled expression looked up by pointer alone
    // would go on matching square brackets here.
    std::strcpy(expression, R"(^(.*)\{([^\}]*)\}$)");
    EXPECT_EQ(allowed("Images [*.png]"), kNoRestriction) << "now bare";
    EXPECT_EQ(allowed("Images {*.png}"), Types({u"png"}));
}

// An expression that does not compile, and none at all, match nothing: every
// filter is taken whole.
class FileFilterUnusableExpression : public FileFilterHostExpression, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FileFilterUnusableExpression, TakesEveryFilterWhole)
{
    RegEx_SplitFileFiler = GetParam();
    EXPECT_EQ(m_dialog.createFileTypesList(QStringLiteral("Images (*.png)")),
              QStringList({QStringLiteral("Images"), QStringLiteral("(*.png)")}));
    EXPECT_EQ(allowed("Images (*.png)"), kNoRestriction);
    // Splitting at ";;" and at spaces does not need the expression, so a string of bare patterns
    // gives its types even without a usable one.
    EXPECT_EQ(allowed("*.png *.jpg;;*.txt"), Types({u"png", u"jpg", u"txt"}));
}

// In the first expression the last parenthesis is escaped, which leaves the second group open. The
// null pointer cannot serve as a test name, so the names are chosen by whether there is a text at
// all.
INSTANTIATE_TEST_SUITE_P(Expressions, FileFilterUnusableExpression, ::testing::Values(R"(^(.*)\(([a-z]*\)$)", nullptr),
                         [](const auto &info) { return info.param ? "DoesNotCompile" : "Null"; });

// Text and data round trips on the backend under test, on both storage paths:
// the platform's direct pointer to a value's content, and the copy into a
// buffer when it hands out none.
#include "CocoaAutoReleasePool.h"
#include "CocoaData.h"
#include "CocoaString.h"

#include "NativeObjectsTest.h"
#include "NativeReading.h"
#include "PlatformDifferences.h"
#include "PlatformProbe.h"

#include <functional>
#include <iostream>

namespace {

// The length is passed on, so a NUL inside the text does not end it. The cast works because QChar
// and char16_t are both one 16-bit unit.
QString fromUtf16(const std::u16string &units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()), int(units.size()));
}

// Reads through the copying call alone, which works whether or not the data offers a direct
// pointer, and uses none of the conversions under test.
QByteArray bytesOf(CFDataRef data)
{
    const CFIndex length = CFDataGetLength(data);
    QByteArray bytes(int(length), '\0');
    CFDataGetBytes(data, CFRangeMake(0, length), reinterpret_cast<UInt8 *>(bytes.data()));
    return bytes;
}

const char *storageName(bool direct) { return direct ? "direct" : "copied"; }

// Texts whose units matter, and lengths on both sides of the copy buffer's
// inline storage of 256 units.
struct Text
{
    const char *name;
    QString text;
};

void PrintTo(const Text &text, std::ostream *os) { *os << text.name; }

// The first fromUtf16 text gives its length of 6 (a, two surrogates, b, NUL, c), since a plain
// literal would stop at the NUL. The lone low surrogate is a literal of its own because the
// letters a, b and c are hex digits and would be read into the escape. 256 units just fill the
// inline storage, and 257 is the first length beyond it.
const Text kTexts[] = {
    {"Ascii", QStringLiteral("Hello")},
    {"SurrogatePairAndNul", fromUtf16(std::u16string(u"a\U0001F600b\0c", 6))},
    // UTF-16 units, not characters: unpaired surrogates are text like any other.
    {"LoneHighSurrogateLast", fromUtf16(u"\U0001F600 x \xD800")},
    {"LoneLowSurrogateFirst",
     fromUtf16(u"\xDC00"
               u"abc")},
    {"SwappedPair", fromUtf16(u"\xDE00\xD83D")},
    {"NonAscii", QStringLiteral("stra\u00dfe \u65e5\u672c")},
    {"Units256", QString(256, QLatin1Char('x'))},
    {"Units257", QString(257, QLatin1Char('y'))},
    {"Units1000", QString(1000, QChar(0x00e9))},
};

// Names become part of the test names, where googletest wants them unique and made of letters,
// digits and underscores.
std::string textName(const ::testing::TestParamInfo<Text> &info) { return info.param.name; }

} // namespace

class TextTest : public NativeObjectsTest
{
};

// Null means no string only on the way in from the platform. A null QString becomes an empty
// native string, so it comes back empty but no longer null.
TEST_F(TextTest, NullAndEmptyAcrossTheSeam)
{
    EXPECT_TRUE(CocoaString::toQString(nullptr).isNull());
    for (const QString &empty : {QString(), QString(QLatin1String(""))}) {
        CFStringRef native = CocoaString::toCFStringRef(empty);
        ASSERT_NE(native, nullptr) << "an empty native string, not none";
        EXPECT_EQ(CFStringGetLength(native), 0);
        const QString back = CocoaString::toQString(native);
        EXPECT_TRUE(back.isEmpty());
        EXPECT_FALSE(back.isNull());
        CFRelease(native);
    }
}

// Made by CFStringCreateWithCharacters, stored however the platform likes.
class TextRoundTrip : public TextTest, public ::testing::WithParamInterface<Text>
{
};

TEST_P(TextRoundTrip, UnitsComeBackUnchanged)
{
    const QString &text = GetParam().text;
    CFStringRef native = CocoaString::toCFStringRef(text);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(CFStringGetLength(native), CFIndex(text.size())) << "UTF-16 units, NUL and surrogates included";
    // Checks the outgoing conversion apart from the way back; in a round trip alone, two opposite
    // mistakes could cancel out.
    EXPECT_EQ(unitsOf(native), text);
    const QString back = CocoaString::toQString(native);
    EXPECT_EQ(back, text);
    EXPECT_FALSE(back.isNull());
    // Printed, not checked: either storage is right here, and the output tells which path this run
    // took.
    std::cout << "[ storage  ] made from units: " << storageName(unitsAreDirect(native)) << std::endl;
    CFRelease(native);
}

// The copy path, whatever the platform does with strings made from units.
TEST_P(TextRoundTrip, UnitsTheConversionMustCopyComeBackUnchanged)
{
    const QString &text = GetParam().text;
    CFStringRef native = probe::createStringWithoutDirectUnits(text);
    ASSERT_NE(native, nullptr);
    // Without this the test could pass on the direct path and say nothing about the copy.
    ASSERT_FALSE(unitsAreDirect(native));
    EXPECT_EQ(CFStringGetLength(native), CFIndex(text.size()));
    EXPECT_EQ(CocoaString::toQString(native), text);
    CFRelease(native);
}

// The table is defined above in the same source, so it is initialised before this registration
// reads it.
INSTANTIATE_TEST_SUITE_P(Texts, TextRoundTrip, ::testing::ValuesIn(kTexts), textName);

// Strings the platform makes by itself, as the framework receives them from
// path splits, case mapping, C strings and constants. How each is stored is
// the platform's affair; the conversion must be right on either path.
struct PlatformString
{
    const char *name;
    // A recipe instead of a finished string: the table is built before main, while autoreleased
    // strings have to be made inside the test's pool.
    std::function<CFStringRef()> make; // autoreleased or constant
    QString expected;
};

void PrintTo(const PlatformString &string, std::ostream *os) { *os << string.name; }

namespace {

const NSStringEncoding kUTF8 = 4;

// Hands the caller's reference over to the pool, so the string passed in must be owned and must
// not be released again.
NSString *autoreleased(CFStringRef string) { return objc::autorelease(objc::bridge(string)); }

// The conversion returns an owned string, which the pool then takes over; callers need an open
// pool.
NSString *made(const QString &text) { return autoreleased(CocoaString::toCFStringRef(text)); }

// "/tmp/notes.txt" splits into "/", "tmp" and "notes.txt", so index 2 is returned. The count is
// unsigned and 0 - 1 would wrap, so an empty array gives null, which the test reports.
CFStringRef lastPathComponent(const QString &path)
{
    NSArray *components = objc::pathComponents(made(path));
    const NSUInteger count = objc::count(components);
    return count ? asCFString(objc::objectAtIndex(components, count - 1)) : nullptr;
}

// The 300 letters go beyond the 256 units of inline storage, so a copied string of that length
// needs the larger buffer.
const PlatformString kPlatformStrings[] = {
    {"Constant", [] { return CFSTR("constant text"); }, QStringLiteral("constant text")},
    {"CString",
     [] {
         return objc::bridge(objc::NSString_stringWithCString_encoding("stra\xc3\x9f"
                                                                       "e",
                                                                       kUTF8));
     },
     QStringLiteral("stra\u00dfe")},
    {"LowercaseAscii", [] { return objc::bridge(objc::lowercaseString(made(QStringLiteral("HELLO World")))); },
     QStringLiteral("hello world")},
    {"LowercaseNonAscii",
     [] { return objc::bridge(objc::lowercaseString(made(QStringLiteral("STRASSE \u65e5\u672c")))); },
     QStringLiteral("strasse \u65e5\u672c")},
    {"LowercaseLong", [] { return objc::bridge(objc::lowercaseString(made(QString(300, QLatin1Char('Q'))))); },
     QString(300, QLatin1Char('q'))},
    {"PathComponentAscii", [] { return lastPathComponent(QStringLiteral("/tmp/notes.txt")); },
     QStringLiteral("notes.txt")},
    {"PathComponentNonAscii", [] { return lastPathComponent(QStringLiteral("/tmp/\u00e9t\u00e9 \U0001F600")); },
     QStringLiteral("\u00e9t\u00e9 \U0001F600")},
};

std::string platformStringName(const ::testing::TestParamInfo<PlatformString> &info) { return info.param.name; }

} // namespace

class PlatformMadeText : public TextTest, public ::testing::WithParamInterface<PlatformString>
{
};

TEST_P(PlatformMadeText, ConvertsOnWhicheverPathThePlatformOffers)
{
    // Opened before make() runs, since the strings it autoreleases need a pool. For the same
    // reason native is not released below.
    CocoaAutoReleasePool scope;
    const PlatformString &string = GetParam();
    CFStringRef native = string.make();
    ASSERT_NE(native, nullptr);
    // Settles first that the platform made the expected text, so a later failure points to the
    // conversion.
    ASSERT_EQ(unitsOf(native), string.expected) << "what the platform made";
    EXPECT_EQ(CocoaString::toQString(native), string.expected);
    // The wrapper has to give the same text as the static function.
    EXPECT_EQ(QString(CocoaString(native)), string.expected);
    std::cout << "[ storage  ] " << string.name << ": " << storageName(unitsAreDirect(native)) << std::endl;
    platformDiffers(Difference::PlatformMadeStringsAreCopied);
    ::testing::Test::RecordProperty("storage", storageName(unitsAreDirect(native)));
}

INSTANTIATE_TEST_SUITE_P(Strings, PlatformMadeText, ::testing::ValuesIn(kPlatformStrings), platformStringName);

// The wrapper's two directions.
TEST_F(TextTest, WrapperOfANativeStringConvertsItOnBothPaths)
{
    for (bool direct : {true, false}) {
        const QString text = QStringLiteral("wrapped \u00e9");
        // On either path the test owns one reference, released at the end of the pass.
        CFStringRef native = direct ? CocoaString::toCFStringRef(text) : probe::createStringWithoutDirectUnits(text);
        {
            // The inner block ends the wrapper's life before the string is read again. Had it
            // released more than it retained, the string could already be gone.
            CocoaString wrapper(native);
            EXPECT_EQ(QString(wrapper), text);
            EXPECT_EQ(QString(wrapper), text) << "answered from its cache";
            // The wrapper hands out the very string it was given, not a copy.
            EXPECT_EQ(static_cast<CFStringRef>(wrapper), native);
        }
        EXPECT_EQ(unitsOf(native), text) << "the wrapper gave back only its own reference";
        CFRelease(native);
    }
}

TEST_F(TextTest, WrapperOfAQStringMakesOneNativeString)
{
    CocoaString wrapper(QStringLiteral("once"));
    // Both conversions must give the same pointer. The string belongs to the wrapper, so nothing
    // is released here and the pointers are good only while the wrapper lives.
    CFStringRef first = wrapper;
    CFStringRef second = wrapper;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(unitsOf(first), QStringLiteral("once"));

    // Braces are needed: with parentheses this line would declare a function.
    CocoaString fromNull{QString()};
    CFStringRef empty = fromNull;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(CFStringGetLength(empty), 0);
    const QString back = fromNull;
    EXPECT_TRUE(back.isEmpty());
    EXPECT_FALSE(back.isNull());
}

// Data.
struct Bytes
{
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Bytes &bytes, std::ostream *os) { *os << bytes.name; }

namespace {

// Covers the zero byte and the values above 127, which are negative where char is signed but keep
// their bits.
QByteArray allByteValues()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

// The first entry starts with a zero byte, so its length of 3 has to be given. EveryValue has 256
// bytes and Bytes257 one more; the 4096 zero bytes would be lost to anything that stops at a NUL.
const Bytes kBytes[] = {
    {"ZeroAndFF", QByteArray("\x00\xff\x00", 3)},
    {"EveryValue", allByteValues()},
    {"Bytes257", QByteArray(257, '\x7f')},
    {"Bytes4096", QByteArray(4096, '\0')},
};

std::string bytesName(const ::testing::TestParamInfo<Bytes> &info) { return info.param.name; }

} // namespace

class DataRoundTrip : public TextTest, public ::testing::WithParamInterface<Bytes>
{
};

TEST_P(DataRoundTrip, BytesComeBackUnchanged)
{
    const QByteArray &bytes = GetParam().bytes;
    CFDataRef native = CocoaData::toCFDataRef(bytes);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(CFDataGetLength(native), CFIndex(bytes.size()));
    // The native content is checked first on its own, then through the static conversion, then
    // through the wrapper, so a failure shows which step went wrong.
    EXPECT_EQ(bytesOf(native), bytes);
    EXPECT_EQ(CocoaData::toQByteArray(native), bytes);
    EXPECT_EQ(QByteArray(CocoaData(native)), bytes);
    // Reported only, as for texts: the platform may store the bytes either way.
    std::cout << "[ storage  ] data made from bytes: " << storageName(bytesAreDirect(native)) << std::endl;
    CFRelease(native);
}

TEST_P(DataRoundTrip, BytesTheConversionMustCopyComeBackUnchanged)
{
    const QByteArray &bytes = GetParam().bytes;
    CFDataRef native = probe::createDataWithoutDirectBytes(bytes);
    ASSERT_NE(native, nullptr);
    // Makes sure that the conversion below has no direct pointer to use.
    ASSERT_FALSE(bytesAreDirect(native));
    EXPECT_EQ(CFDataGetLength(native), CFIndex(bytes.size()));
    EXPECT_EQ(CocoaData::toQByteArray(native), bytes);
    CFRelease(native);
}

INSTANTIATE_TEST_SUITE_P(Bytes, DataRoundTrip, ::testing::ValuesIn(kBytes), bytesName);

// The same rule as for texts: a null CFDataRef gives a null array, while a null QByteArray becomes
// a native object of length 0 and returns empty but not null.
TEST_F(TextTest, NullAndEmptyDataAcrossTheSeam)
{
    EXPECT_TRUE(CocoaData::toQByteArray(nullptr).isNull());
    for (const QByteArray &empty : {QByteArray(), QByteArray("")}) {
        CFDataRef native = CocoaData::toCFDataRef(empty);
        ASSERT_NE(native, nullptr);
        EXPECT_EQ(CFDataGetLength(native), 0);
        const QByteArray back = CocoaData::toQByteArray(native);
        EXPECT_TRUE(back.isEmpty());
        EXPECT_FALSE(back.isNull());
        CFRelease(native);
    }
}

TEST_F(TextTest, DataWrapperMakesOneNativeObject)
{
    CocoaData wrapper(QByteArray("\x01\x02", 2));
    // The first conversion and the second must return one object, which the wrapper owns and the
    // test does not release.
    CFDataRef first = wrapper;
    CFDataRef second = wrapper;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(bytesOf(first), QByteArray("\x01\x02", 2));
}

#include "CocoaUtils.h"
#include "SystemRules.h"

#include "SimulatedPlatformTest.h"

#include <cstdlib>

// The language rule: the first preferred language (lower-cased by the
// platform, or none) and the system locale's name.
struct Language
{
    const char *firstLanguage; // nullptr: no preferred language
    const char *localeName;
    const char *code;
};

class LanguageRule : public ::testing::TestWithParam<Language>
{
};

TEST_P(LanguageRule, GivesTheShortCode)
{
    const Language &row = GetParam();
    const QString first = row.firstLanguage ? QString::fromUtf8(row.firstLanguage) : QString();
    EXPECT_EQ(SystemRules::languageCode(first, QString::fromUtf8(row.localeName)), QString::fromUtf8(row.code));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageRule,
                         ::testing::Values(Language{"en-us", "de_DE", "en"}, Language{"pt-br", "de_DE", "pt"},
                                           Language{"x", "de_DE", "x"}, Language{"zh-hans", "de_DE", "zh_CN"},
                                           Language{"zh-hant", "de_DE", "zh"}, Language{"zh-hans-cn", "de_DE", "zh"},
                                           Language{nullptr, "de_DE", "de"}, Language{"", "de_DE", "de"},
                                           Language{nullptr, "C", "C"}, Language{nullptr, "", ""},
                                           // A surrogate pair is never split: the cut comes before it.
                                           Language{"a\xf0\x9f\x98\x80", "de_DE", "a"},
                                           Language{"\xf0\x9f\x98\x80x", "de_DE", "\xf0\x9f\x98\x80"},
                                           Language{nullptr, "a\xf0\x9f\x98\x80", "a"}));

// The cut at the unit level, where lone surrogates are units like any other:
// only a high surrogate that a low one follows starts a pair.
struct UnitCut
{
    const char *name;
    std::u16string firstLanguage;
    std::u16string code;
};

void PrintTo(const UnitCut &row, std::ostream *out) { *out << row.name; }

class LanguageRuleUnits : public ::testing::TestWithParam<UnitCut>
{
};

TEST_P(LanguageRuleUnits, SplitsNoPair)
{
    const UnitCut &row = GetParam();
    EXPECT_EQ(SystemRules::languageCode(QString::fromStdU16String(row.firstLanguage), QStringLiteral("de_DE")),
              QString::fromStdU16String(row.code));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, LanguageRuleUnits,
    ::testing::Values(UnitCut{"LoneHighSurrogateLast", u"a\xd83d", u"a\xd83d"},
                      UnitCut{"LoneHighSurrogateBeforeALetter", u"a\xd83dx", u"a\xd83d"},
                      UnitCut{"LoneLowSurrogateSecond", u"a\xde00x", u"a\xde00"},
                      UnitCut{"PairAfterTheFirstUnit", u"a\xd83d\xde00", u"a"},
                      UnitCut{"PairFirst", u"\xd83d\xde00x", u"\xd83d\xde00"}),
    [](const auto &info) { return std::string(info.param.name); });

// The cache: filled by the first call that finds a non-empty code, and asked
// again while it is still empty.
TEST(LanguageCache, AsksAgainWhileTheCodeIsEmptyThenKeepsIt)
{
    QString code;
    const QStringList answers = {QStringLiteral(""), QString(), QStringLiteral("fr"), QStringLiteral("de")};
    int asked = 0;
    const auto find = [&] { return answers.at(asked++); };
    EXPECT_EQ(SystemRules::keptLanguageCode(code, find), QString());
    EXPECT_EQ(SystemRules::keptLanguageCode(code, find), QString());
    EXPECT_EQ(SystemRules::keptLanguageCode(code, find), QStringLiteral("fr"));
    EXPECT_EQ(&SystemRules::keptLanguageCode(code, find), &code);
    EXPECT_EQ(code, QStringLiteral("fr"));
    EXPECT_EQ(asked, 3);
}

// The platform side, each in a process of its own: the code is kept for the
// rest of the process once it is not empty.
class SystemLanguageProcess : public SimulatedPlatformTest
{
protected:
    // Runs `body` in a fresh child process with LC_ALL set to `locale`; the
    // child exits 0 when every expectation held.
    template<typename Body>
    static void inFreshProcess(const char *locale, Body body)
    {
        EXPECT_EXIT(
            {
                setenv("LC_ALL", locale, 1);
                resetPlatform();
                body();
                std::exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }
};

TEST_F(SystemLanguageProcess, FirstPreferredLanguageIsLowerCasedAndCut)
{
    inFreshProcess("de_DE", [] {
        CocoaSimulation::setAppleLanguages({u"EN", u"fr"});
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("en"));
    });
}

TEST_F(SystemLanguageProcess, ZhHansInAnyCaseIsSimplifiedChinese)
{
    inFreshProcess("de_DE", [] {
        CocoaSimulation::setAppleLanguages({u"ZH-Hans"});
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("zh_CN"));
    });
}

TEST_F(SystemLanguageProcess, NoPreferenceFallsBackToTheSystemLocale)
{
    inFreshProcess("de_DE", [] {
        CocoaSimulation::removeAppleLanguages();
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("de"));
    });
    inFreshProcess("de_DE", [] {
        CocoaSimulation::setAppleLanguages({});
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("de"));
    });
    inFreshProcess("C", [] {
        CocoaSimulation::setAppleLanguages({u""});
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("C"));
    });
}

TEST_F(SystemLanguageProcess, CodeIsKeptOnceFoundEvenWhenPreferencesChange)
{
    inFreshProcess("de_DE", [] {
        CocoaSimulation::setAppleLanguages({u"pt-BR"});
        const QString &first = CocoaUtils::systemLanguage();
        CocoaSimulation::setAppleLanguages({u"fr"});
        CocoaSimulation::clearJournal();
        EXPECT_EQ(&CocoaUtils::systemLanguage(), &first);
        EXPECT_EQ(CocoaUtils::systemLanguage(), QStringLiteral("pt"));
        EXPECT_EQ(CocoaSimulation::appleLanguagesReads(), 1);
        EXPECT_TRUE(CocoaSimulation::journal().empty());
    });
}

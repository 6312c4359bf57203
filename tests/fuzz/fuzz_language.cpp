// The user's language list through the language rule: the first entry, read
// and lower-cased by the platform as systemLanguage reads it, and a system
// locale name give a code that is "zh_CN" for "zh-hans" and otherwise the
// entry's (or, without one, the locale's) first two units, never cutting a
// surrogate pair in two. systemLanguage itself keeps its first non-empty
// code for the process, so it is only checked for the shape of its answer.
//
// Input: the entries as UTF-16 units, split as FuzzedDataProvider takes
// strings, then one mode byte (bits 0-2: the locale name; bit 3: no
// "AppleLanguages" value at all; bits 4-5: how many entries).
#include "CocoaUtils.h"
#include "FuzzSupport.h"
#include "PreferredLanguage.h"
#include "SystemRules.h"

namespace {

// What QLocale::name() gives for a system locale.
const char *const kLocaleNames[] = {"de_DE", "C", "en_US", "zh_CN", "pt_BR", "", "x", "sr_Latn_RS"};

// The text cut to two units, or to one where two would split a pair.
bool isShortCodeOf(const QString &code, const QString &text)
{
    const bool pairAtCut = text.length() > 2 && text.at(1).isHighSurrogate() && text.at(2).isLowSurrogate();
    return code == text.left(pairAtCut ? 1 : 2);
}

void checkRule(const QString &first, const QString &localeName)
{
    const QString code = SystemRules::languageCode(first, localeName);
    const auto shown = [&] { return "entry " + Fuzz::printable(first) + ", locale " + Fuzz::printable(localeName); };
    if (first == QLatin1String("zh-hans"))
        FUZZ_CHECK(code == QLatin1String("zh_CN"), shown() + " gave " + Fuzz::printable(code));
    else if (!first.isEmpty())
        FUZZ_CHECK(isShortCodeOf(code, first), shown() + " gave " + Fuzz::printable(code));
    else
        FUZZ_CHECK(code == localeName.left(2), shown() + " gave " + Fuzz::printable(code));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    const QString localeName = QLatin1String(kLocaleNames[mode & 7]);
    const int entryCount = (mode >> 4) & 3;
    std::vector<std::u16string> entries;
    for (int i = 0; i < entryCount; ++i) {
        const std::string bytes
            = i + 1 < entryCount ? input.ConsumeRandomLengthString(32) : input.ConsumeRemainingBytesAsString();
        entries.push_back(Fuzz::unitsFromBytes(bytes));
    }

    Fuzz::beginInput();
    if (mode & 8)
        CocoaSimulation::removeAppleLanguages();
    else
        CocoaSimulation::setAppleLanguages(entries);
    checkRule(PreferredLanguage::first(), localeName);
    const QString &cached = CocoaUtils::systemLanguage();
    FUZZ_CHECK(cached.length() <= 2 || cached == QLatin1String("zh_CN"),
               "systemLanguage gave " + Fuzz::printable(cached));
    Fuzz::endInput();
    return 0;
}

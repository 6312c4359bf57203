// The kernel's release text and the size the kernel reports for it, through
// the version list: osxSystemInfo, osxSystemInfoForKey and isYosemiteOrLater
// must agree with each other, and for a text of digits and dots with the
// numbers in it, each taken to the int range rather than wrapped.
//
// Input: the release text (any bytes), then a flag byte (bit 0: the size
// byte that follows is the reported size; bit 1: the query fails; bit 2: the
// read writes nothing), a size byte and four bytes of an arbitrary key.
#include "CocoaUtils.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

struct Kernel
{
    std::string text;
    long reportedSize; // -1: the text's length and its terminator
    bool queryFails;
    bool readWritesNothing;
};

// The text the framework can read: what the kernel writes into a block of the
// size it reported, up to the first zero byte; none when the query fails.
std::optional<std::string> readableText(const Kernel &kernel)
{
    if (kernel.queryFails)
        return std::nullopt;
    if (kernel.readWritesNothing)
        return std::string();
    const std::size_t size = kernel.reportedSize >= 0 ? std::size_t(kernel.reportedSize) : kernel.text.size() + 1;
    const std::string written(kernel.text.c_str(), std::min(size, kernel.text.size() + 1));
    return std::string(written.c_str());
}

// A part's decimal value, as far as a long holds it.
long long partValue(const std::string &part)
{
    long long value = 0;
    for (char digit : part)
        value = value > (LLONG_MAX - 9) / 10 ? LLONG_MAX : value * 10 + (digit - '0');
    return value;
}

std::string listText(const QList<int> &list)
{
    std::string text;
    for (int number : list)
        text += std::to_string(number) + " ";
    return text;
}

// For a text of digits and dots: second number the first part less four,
// third number the second part, each held within the int range.
void checkNumbers(const std::string &text, const QList<int> &version)
{
    if (text.find_first_not_of("0123456789.") != std::string::npos)
        return;
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        FUZZ_CHECK(version == QList<int>({10, -1, -1}), "one part \"" + text + "\" gave " + listText(version));
        return;
    }
    const std::size_t nextDot = text.find('.', dot + 1);
    const long long first = partValue(text.substr(0, dot));
    const long long second
        = partValue(text.substr(dot + 1, nextDot == std::string::npos ? nextDot : nextDot - dot - 1));
    const bool secondHeld = first <= INT_MAX ? version.at(1) == first - 4 : version.at(1) >= INT_MAX - 4;
    FUZZ_CHECK(secondHeld && version.at(2) == std::min<long long>(second, INT_MAX),
               "release \"" + text + "\" gave " + listText(version));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint8_t flags = input.ConsumeIntegral<std::uint8_t>();
    const std::uint8_t sizeByte = input.ConsumeIntegral<std::uint8_t>();
    const int otherKey = input.ConsumeIntegral<int>();
    const Kernel kernel{input.ConsumeRemainingBytesAsString(), flags & 1 ? long(sizeByte) : -1L, bool(flags & 2),
                        bool(flags & 4)};

    Fuzz::beginInput();
    CocoaSimulation::setKernelRelease(kernel.text);
    CocoaSimulation::setKernelReleaseReportedSize(kernel.reportedSize);
    CocoaSimulation::setKernelReleaseQueryFails(kernel.queryFails);
    CocoaSimulation::setKernelReleaseReadWritesNothing(kernel.readWritesNothing);

    const QList<int> version = CocoaUtils::osxSystemInfo();
    FUZZ_CHECK(version.size() == 3 && version.at(0) == 10, "the version list is " + listText(version));
    for (int key = 0; key < 3; ++key) {
        FUZZ_CHECK(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXInfoKey(key)) == version.at(key),
                   "osxSystemInfoForKey disagrees with " + listText(version));
    }
    if (otherKey < 0 || otherKey > 2) {
        FUZZ_CHECK(CocoaUtils::osxSystemInfoForKey(CocoaUtils::OSXInfoKey(otherKey)) == -1,
                   "key " + std::to_string(otherKey) + " gave a number");
    }
    FUZZ_CHECK(CocoaUtils::isYosemiteOrLater() == (version.at(1) > 9),
               "isYosemiteOrLater disagrees with " + listText(version));
    const std::optional<std::string> text = readableText(kernel);
    if (!text)
        FUZZ_CHECK(version == QList<int>({10, -1, -1}), "no release text gave " + listText(version));
    else
        checkNumbers(*text, version);
    Fuzz::endInput();
    return 0;
}

// Text and data both ways, through the static conversions and the wrappers,
// on both of the platform's storage paths: every unit and byte must come back
// exactly (lone surrogates and NUL units are text like any other), null and
// empty must keep their meaning, and the copy path must copy each unit once.
//
// Input: the units or bytes, then one mode byte (bit 0: indirect storage;
// bit 1: data rather than text; bit 2: an empty input stands for a null
// value; bit 3: also a native value reporting more than the toolkit holds).
#include "CocoaData.h"
#include "CocoaRuntime.h"
#include "CocoaString.h"
#include "CocoaText.h"
#include "FuzzSupport.h"

#include <climits>

using CocoaSimulation::Storage;

namespace {

// One past what an int can count, 2147483648, and so past the longest QString or QByteArray. The
// cast comes first so that the sum is done in CFIndex; INT_MAX + 1 in int would overflow.
const CFIndex kBeyondToolkit = CFIndex(INT_MAX) + 1;

std::string unitText(const std::u16string &units) { return Fuzz::printable(Fuzz::fromUnits(units)); }

// Goes from toolkit to native and back, then from a native string of the asked storage, then
// through wrappers, and last through the length refusal. A null text has no units but must still
// give a native string, and that string reads back as empty, not null.
void checkText(const std::u16string &units, Storage storage, bool null, bool oversized)
{
    const QString text = null ? QString() : Fuzz::fromUnits(units);
    const auto shown = [&] { return unitText(units); };

    CFStringRef native = CocoaString::toCFStringRef(text);
    FUZZ_CHECK(native && CocoaSimulation::unitsOf(native) == units, "toCFStringRef changed " + shown());
    // The counter is a running total, so the difference is taken around this one conversion.
    const long long copiedBefore = CocoaSimulation::copiedUnits();
    const QString back = CocoaString::toQString(native);
    const long long copied = CocoaSimulation::copiedUnits() - copiedBefore;
    FUZZ_CHECK(Fuzz::unitsOf(back) == units && !back.isNull(), "toQString changed " + shown());
    // Where the platform hands out a pointer to its units, nothing may go through the counted
    // copy. Otherwise 5 units must count exactly 5; reading them twice would count 10.
    FUZZ_CHECK(copied == (CFStringGetCharactersPtr(native) ? 0 : CFIndex(units.size())),
               "toQString copied " + std::to_string(copied) + " units of " + shown());
    CFRelease(native);

    CFStringRef made = CocoaSimulation::createString(units, storage);
    FUZZ_CHECK(Fuzz::unitsOf(CocoaString::toQString(made)) == units, "toQString of a native string changed " + shown());
    {
        // Through wrappers: one made from the native side, copied and assigned.
        const CocoaString fromNative(made);
        CocoaString copy(fromNative);
        const QString once = copy;
        // The second conversion must not differ from the first, whether or not the wrapper keeps
        // its result.
        const QString twice = copy;
        FUZZ_CHECK(Fuzz::unitsOf(once) == units && once == twice, "a wrapper's QString changed " + shown());
        CocoaString fromToolkit(text);
        // Equal pointers show that the wrapper makes its native string once and lends it out,
        // which is why neither is released here.
        const CFStringRef first = fromToolkit;
        const CFStringRef second = fromToolkit;
        FUZZ_CHECK(first && first == second && CocoaSimulation::unitsOf(first) == units,
                   "a wrapper's CFStringRef changed " + shown());
        // The copy already has a native string and a QString of its own. Assignment must replace
        // them with the other wrapper's, down to the same native object.
        copy = fromToolkit;
        FUZZ_CHECK(static_cast<CFStringRef>(copy) == first, "an assigned wrapper lost its native string");
        const QString assigned = copy;
        FUZZ_CHECK(Fuzz::unitsOf(assigned) == units && !assigned.isNull(),
                   "an assigned wrapper's QString changed " + shown());
    }
    CFRelease(made);

    if (oversized) {
        // Only the reported length is huge: 3 units report 2147483651. The refusal has to come
        // from the length alone, before a unit is copied, since the storage behind it is far
        // shorter.
        CFStringRef huge = CocoaSimulation::createStringReportingLength(units, kBeyondToolkit + CFIndex(units.size()));
        const long long before = CocoaSimulation::copiedUnits();
        FUZZ_CHECK(CocoaString::toQString(huge).isNull() && CocoaSimulation::copiedUnits() == before,
                   "a native string longer than the toolkit holds was not refused");
        CFRelease(huge);
    }
}

// The same course as checkText, for bytes. Comparisons go through std::string, which carries its
// length, so zero bytes inside the data count too.
void checkData(const std::string &bytes, Storage storage, bool null, bool oversized)
{
    const QByteArray data = null ? QByteArray() : QByteArray(bytes.data(), int(bytes.size()));
    const auto shown = [&] { return std::to_string(bytes.size()) + " bytes"; };

    CFDataRef native = CocoaData::toCFDataRef(data);
    FUZZ_CHECK(native && CocoaSimulation::bytesOf(native) == bytes, "toCFDataRef changed " + shown());
    const long long copiedBefore = CocoaSimulation::copiedBytes();
    const QByteArray back = CocoaData::toQByteArray(native);
    const long long copied = CocoaSimulation::copiedBytes() - copiedBefore;
    FUZZ_CHECK(back.toStdString() == bytes && !back.isNull(), "toQByteArray changed " + shown());
    FUZZ_CHECK(copied == (CFDataGetBytePtr(native) ? 0 : CFIndex(bytes.size())),
               "toQByteArray copied " + std::to_string(copied) + " of " + shown());
    CFRelease(native);

    CFDataRef made = CocoaSimulation::createData(bytes, storage);
    FUZZ_CHECK(CocoaData::toQByteArray(made).toStdString() == bytes, "toQByteArray of native data changed " + shown());
    {
        const CocoaData fromNative(made);
        CocoaData copy(fromNative);
        const QByteArray once = copy;
        const QByteArray twice = copy;
        FUZZ_CHECK(once.toStdString() == bytes && once == twice, "a wrapper's QByteArray changed " + shown());
        CocoaData fromToolkit(data);
        const CFDataRef first = fromToolkit;
        const CFDataRef second = fromToolkit;
        FUZZ_CHECK(first && first == second && CocoaSimulation::bytesOf(first) == bytes,
                   "a wrapper's CFDataRef changed " + shown());
        // Moves where checkText copies, so that between them both kinds of assignment are run. The
        // native object must change hands rather than be made anew.
        copy = std::move(fromToolkit);
        FUZZ_CHECK(static_cast<CFDataRef>(copy) == first, "a moved wrapper lost its native data");
    }
    CFRelease(made);

    if (oversized) {
        CFDataRef huge = CocoaSimulation::createDataReportingLength(bytes, kBeyondToolkit + CFIndex(bytes.size()));
        const long long before = CocoaSimulation::copiedBytes();
        FUZZ_CHECK(CocoaData::toQByteArray(huge).isNull() && CocoaSimulation::copiedBytes() == before,
                   "native data longer than the toolkit holds was not refused");
        CFRelease(huge);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    // FuzzedDataProvider takes integers from the end of the input, so the mode is its last byte
    // although it is read first. The bytes "ab" followed by 2 check the data "ab" in direct
    // storage; an empty input gives mode 0.
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const Storage storage = mode & 1 ? Storage::Indirect : Storage::Direct;
    // Bit 2 counts only when no bytes are left, as a null value can't carry content.
    const bool null = (mode & 4) && bytes.empty();
    const bool oversized = mode & 8;

    Fuzz::beginInput();
    CocoaSimulation::setStorage(storage);
    if (mode & 2)
        checkData(bytes, storage, null, oversized);
    else
        checkText(Fuzz::unitsFromBytes(bytes), storage, null, oversized);
    Fuzz::endInput();
    return 0;
}

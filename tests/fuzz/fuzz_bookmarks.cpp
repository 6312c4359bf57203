// Bookmark text through the registry: a run of resolves, starts and stops of
// access, creations and replacements of the registered controller, on texts
// that are valid, Base64 of mutated valid bookmark data, Base64 of random
// bytes, or any text at all. A model of the registry says what each call must
// answer and how many accesses the platform must see outstanding; replacing
// the controller must stop every one of them and release every URL.
//
// Input: a sequence of operations as FuzzedDataProvider takes them.
#include "CocoaDocumentController.h"
#include "FuzzSupport.h"

#include <array>
#include <map>

using CocoaSimulation::BookmarkOutcome;

namespace {

// The paths of the file URLs the platform makes of the known paths below.
const std::array<std::u16string, 5> kUrlPaths
    = {u"/Users/me/report.txt", u"/Users/me/REPORT.TXT", u"/Volumes/Ünï cödé/😀.txt", u"/tmp", u"/"};

// Paths to register under, and the file URL the platform makes of each (an
// index in kUrlPaths); the last key is made from the input and its URL is not
// known here.
struct KnownPath
{
    const char16_t *key;
    int url;
};
const KnownPath kPaths[] = {{u"/Users/me/report.txt", 0},
                            {u"/Users/me/report.txt/", 0},
                            {u"/Users/me/REPORT.TXT", 1},
                            {u"/Volumes/Ünï cödé/😀.txt", 2},
                            {u"/tmp", 3},
                            {u"/", 4}};
constexpr int kKnownPaths = int(sizeof kPaths / sizeof kPaths[0]);

const BookmarkOutcome kOutcomes[] = {BookmarkOutcome::Succeeds, BookmarkOutcome::FailsWithError,
                                     BookmarkOutcome::GivesNothing, BookmarkOutcome::GivesResultAndError};

struct Record
{
    int accessCount = 0;
    int url = -1; // an index in kUrlPaths; unknown (-1) for a text that was not valid
};

class Run
{
public:
    explicit Run(FuzzedDataProvider &input) : m_input(input) { }

    void operate()
    {
        switch (m_input.ConsumeIntegralInRange(0, 7)) {
        case 0: create(); break;
        case 1:
        case 2: resolve(); break;
        case 3: start(); break;
        case 4: stop(); break;
        case 5: toggleRefusal(); break;
        case 6: changeOutcomes(); break;
        default: replaceController(); break;
        }
        checkOutstanding();
    }

    void finish()
    {
        CocoaDocumentController::registerInstance(nullptr);
        m_registry.clear();
        checkOutstanding();
    }

private:
    static const QString &knownKey(int index)
    {
        static const std::array<QString, kKnownPaths> keys = [] {
            std::array<QString, kKnownPaths> made;
            for (int i = 0; i < kKnownPaths; ++i)
                made[std::size_t(i)] = QString::fromStdU16String(kPaths[i].key);
            return made;
        }();
        return keys[std::size_t(index)];
    }

    const QString &key(int index)
    {
        if (index < kKnownPaths)
            return knownKey(index);
        if (m_inputKey.isNull())
            m_inputKey = QString::fromUtf8(m_input.ConsumeRandomLengthString(24).c_str());
        return m_inputKey;
    }

    int pickKey() { return m_input.ConsumeIntegralInRange(0, kKnownPaths); }

    static CocoaDocumentController *controller() { return CocoaDocumentController::instance(); }

    void create()
    {
        const QString path = key(pickKey());
        const QString text = controller()->createAppScopedBoookmark(path);
        if (m_creation == BookmarkOutcome::Succeeds)
            FUZZ_CHECK(!text.isEmpty(), "no bookmark text for " + Fuzz::printable(path));
        else
            FUZZ_CHECK(text.isNull(), "a failed creation gave " + Fuzz::printable(text));
    }

    // A valid text made for one of the known paths, whatever creation answers
    // now. Any of the platform's texts for a path resolves there, so each is
    // made once per process; creation itself is fuzzed in create().
    QString validText(int index)
    {
        static std::array<QString, kKnownPaths> texts;
        QString &text = texts[std::size_t(index)];
        if (text.isNull()) {
            CocoaSimulation::setBookmarkCreation(BookmarkOutcome::Succeeds);
            text = controller()->createAppScopedBoookmark(knownKey(index));
            CocoaSimulation::setBookmarkCreation(m_creation);
            FUZZ_CHECK(!text.isEmpty(), "no bookmark text for " + Fuzz::printable(knownKey(index)));
        }
        return text;
    }

    QByteArray mutated(QByteArray bytes)
    {
        for (int edits = m_input.ConsumeIntegralInRange(1, 4); edits > 0; --edits) {
            const int at = bytes.isEmpty() ? 0 : m_input.ConsumeIntegralInRange(0, bytes.size() - 1);
            const char byte = char(m_input.ConsumeIntegral<std::uint8_t>());
            switch (m_input.ConsumeIntegralInRange(0, 4)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at] = char(bytes[at] ^ (1 << (byte & 7)));
                break;
            case 1: bytes.insert(at, byte); break;
            case 2: bytes.remove(at, 1 + (byte & 3)); break;
            case 3: bytes.truncate(at); break;
            default: bytes.append(byte); break;
            }
        }
        return bytes;
    }

    void resolve()
    {
        const QString path = key(pickKey());
        const int source = m_input.ConsumeIntegralInRange(0, 4);
        const int bookmarked = m_input.ConsumeIntegralInRange(0, kKnownPaths - 1);
        QString text;
        switch (source) {
        case 0: text = validText(bookmarked); break;
        case 1:
            text = QString::fromLatin1(mutated(QByteArray::fromBase64(validText(bookmarked).toLatin1())).toBase64());
            break;
        case 2:
            text = QString::fromLatin1(QByteArray::fromStdString(m_input.ConsumeRandomLengthString(64)).toBase64());
            break;
        case 3: text = Fuzz::fromUnits(Fuzz::unitsFromBytes(m_input.ConsumeRandomLengthString(64))); break;
        default: break; // the empty text
        }

        const bool registered = m_registry.count(path) != 0;
        const bool resolved = controller()->resolveAppScopedBoookmark(path, text);
        const auto shown = [&] { return "resolving " + Fuzz::printable(path) + " with " + Fuzz::printable(text); };
        if (registered) {
            FUZZ_CHECK(resolved, shown() + " failed for a registered path");
            return;
        }
        if (source == 0)
            FUZZ_CHECK(resolved == (m_resolution == BookmarkOutcome::Succeeds), shown() + " answered wrongly");
        if (resolved) {
            Record &record = m_registry[path];
            if (source == 0)
                record.url = kPaths[bookmarked].url;
        }
    }

    void start()
    {
        const QString path = key(pickKey());
        const bool started = controller()->startAccessingSecurityScopedResource(path);
        auto it = m_registry.find(path);
        if (it == m_registry.end()) {
            FUZZ_CHECK(!started, "access started on unregistered " + Fuzz::printable(path));
            return;
        }
        if (it->second.url >= 0)
            FUZZ_CHECK(started == !m_refused[std::size_t(it->second.url)], "start on " + Fuzz::printable(path));
        if (started)
            ++it->second.accessCount;
    }

    void stop()
    {
        const QString path = key(pickKey());
        controller()->stopAccessingSecurityScopedResource(path);
        auto it = m_registry.find(path);
        if (it != m_registry.end())
            it->second.accessCount = 0;
    }

    void toggleRefusal()
    {
        const std::size_t url = std::size_t(kPaths[m_input.ConsumeIntegralInRange(0, kKnownPaths - 1)].url);
        m_refused[url] = !m_refused[url];
        CocoaSimulation::setSecurityScopedAccessRefused(kUrlPaths[url], m_refused[url]);
    }

    void changeOutcomes()
    {
        m_creation = m_input.PickValueInArray(kOutcomes);
        m_resolution = m_input.PickValueInArray(kOutcomes);
        CocoaSimulation::setBookmarkCreation(m_creation);
        CocoaSimulation::setBookmarkResolution(m_resolution);
    }

    void replaceController()
    {
        if (m_input.ConsumeBool())
            CocoaDocumentController::registerInstance(new CocoaDocumentController);
        else
            CocoaDocumentController::registerInstance(nullptr);
        m_registry.clear();
    }

    // What the platform sees outstanding per known URL, against the model; a
    // record whose URL is not known may stand for any of them.
    void checkOutstanding()
    {
        std::array<int, kUrlPaths.size()> expected{};
        for (const auto &entry : m_registry) {
            if (entry.second.url < 0) {
                if (entry.second.accessCount > 0)
                    return;
                continue;
            }
            expected[std::size_t(entry.second.url)] += entry.second.accessCount;
        }
        for (std::size_t url = 0; url < kUrlPaths.size(); ++url) {
            const int outstanding = CocoaSimulation::securityScopeCounts(kUrlPaths[url]).outstanding();
            FUZZ_CHECK(outstanding == expected[url],
                       "the platform sees " + std::to_string(outstanding) + " accesses outstanding on "
                           + Fuzz::printable(QString::fromStdU16String(kUrlPaths[url])) + ", not "
                           + std::to_string(expected[url]));
        }
    }

    FuzzedDataProvider &m_input;
    QString m_inputKey;
    std::map<QString, Record> m_registry;
    std::array<bool, kUrlPaths.size()> m_refused{};
    BookmarkOutcome m_creation = BookmarkOutcome::Succeeds;
    BookmarkOutcome m_resolution = BookmarkOutcome::Succeeds;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    Fuzz::beginInput();
    CocoaDocumentController::registerInstance(new CocoaDocumentController);
    Run run(input);
    for (int operations = 0; operations < 64 && input.remaining_bytes() > 0; ++operations)
        run.operate();
    run.finish();
    Fuzz::endInput();
    return 0;
}

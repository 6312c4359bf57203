// The test kit's controls of what the simulated platform keeps from one
// launch of the application to the next: the user's defaults and recent
// documents, the machine's kernel and installed applications, what became of
// the bookmarked items, the user's display settings and login item, and the
// notification centre's authorisation and list. Written as text of words, each string as
// the hex of its units, so that a later launch in another process reads it
// back exactly.
#include "SimulationAppearanceModel.h"
#include "SimulationApplicationModel.h"
#include "SimulationBookmarksModel.h"
#include "SimulationDocumentsModel.h"
#include "SimulationLoginItemsModel.h"
#include "SimulationNotificationCenterModel.h"
#include "SimulationSystemModel.h"

#include "CocoaSimulation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace sim::launches {

// The first word of the text. Reader compares it before anything else, so text that starts
// differently is refused as a whole and restoreKeptPlatformState() changes nothing.
const char kHeader[] = "VoskarCocoaKeptPlatform1";

// Builds the text as words parted by a space or a newline. After the header, label("maximum") and
// number(10) give a new line reading "maximum 10". Reader finds its place by order alone, so each
// method here has a counterpart there that takes the same words in the same order; changing one
// means changing the other.
class Writer
{
public:
    Writer() { m_text << kHeader; }

    // The newline is only for the eye, since Reader skips it like a space. A name must be a single
    // word without spaces, because Reader compares it with one word.
    void label(const char *name) { m_text << '\n' << name; }
    void number(long long value) { m_text << ' ' << value; }
    // Four hex digits for each UTF-16 unit, so "A" becomes x0041, and spaces or newlines inside a
    // string cannot split the word. The leading x keeps an empty string visible as the word "x";
    // without it the word would vanish and everything after it would be read one place too early.
    void units(const std::u16string &text)
    {
        m_text << " x";
        for (char16_t unit : text)
            hex(unsigned(unit), 4);
    }
    void bytes(const std::string &text)
    {
        m_text << " x";
        for (unsigned char byte : text)
            hex(byte, 2);
    }
    // A fraction, written so that it reads back exactly.
    void fraction(double value)
    {
        // The %a form is hexadecimal and loses no bits, where a short decimal form could round.
        // The result goes through bytes(), so it too is one x word, and fraction() in Reader
        // undoes both steps.
        char text[40];
        std::snprintf(text, sizeof text, "%a", value);
        bytes(text);
    }
    void icon(const std::optional<CocoaSimulation::Icon> &icon)
    {
        // A 1 or 0 comes first to say whether an icon follows. An absent icon is the single word
        // 0, a present one is 1 and five numbers, and Reader::icon() relies on exactly that count.
        number(icon.has_value());
        if (!icon)
            return;
        number(icon->width);
        number(icon->height);
        number(icon->argb);
        number(icon->unreadable);
        number(icon->excessLength);
    }
    // Numbers other than long long as their bytes, so that they come back exactly.
    template<typename Value>
    void exactly(Value value)
    {
        // The bytes are in this machine's memory order and as many as the type is wide, so the
        // reader must name the same type. An unsigned value above the long long range survives
        // this way, which number() could not carry.
        std::string raw(sizeof value, '\0');
        std::memcpy(raw.data(), &value, sizeof value);
        bytes(raw);
    }
    void propertyList(const CocoaSimulation::PropertyList &value)
    {
        using Kind = CocoaSimulation::PropertyList::Kind;
        // The kind goes first because it alone tells the reader which form the payload has. Arrays
        // and dictionaries then write their size and call this method again for each item, so an
        // array holding one Boolean true is its kind, 1, the Boolean's kind, 1.
        number(static_cast<long long>(value.kind));
        switch (value.kind) {
        case Kind::String: units(value.string); break;
        case Kind::Integer: number(value.integer); break;
        case Kind::UnsignedInteger: exactly(value.unsignedInteger); break;
        case Kind::Real:
        case Kind::Date: exactly(value.real); break;
        case Kind::Boolean: number(value.boolean); break;
        case Kind::Data: bytes(value.data); break;
        case Kind::Array:
            number(static_cast<long long>(value.array.size()));
            for (const CocoaSimulation::PropertyList &item : value.array)
                propertyList(item);
            break;
        case Kind::Dictionary:
            number(static_cast<long long>(value.dictionary.size()));
            for (const auto &[key, item] : value.dictionary) {
                units(key);
                propertyList(item);
            }
            break;
        }
    }
    std::string text() const { return m_text.str() + '\n'; }

private:
    void hex(unsigned value, int digits)
    {
        // Large enough for the widest use, four digits and the closing null. The callers pass a
        // 16-bit unit with four digits or a byte with two, so the value never needs more digits
        // than asked for.
        char written[8];
        std::snprintf(written, sizeof written, "%0*x", digits, value);
        m_text << written;
    }

    std::ostringstream m_text;
};

// Reads what Writer wrote; any word out of place makes it fail for good.
class Reader
{
public:
    // Keeps a reference to the text, not a copy, so the string must outlive the reader. m_ok
    // starts out false for a wrong header, and no method sets it back to true.
    explicit Reader(const std::string &text) : m_text(text) { m_ok = word() == kHeader; }

    // Every word read as it was written, and none left over.
    bool ok() { return m_ok && word().empty() && m_at >= m_text.size(); }

    // Labels carry no data but catch drift: if a count and the items after it disagree, the next
    // label meets some other word and the whole read fails instead of filling later fields with
    // shifted values.
    void label(const char *name)
    {
        if (word() != name)
            m_ok = false;
    }
    long long number()
    {
        const std::string text = word();
        char *end = nullptr;
        // strtoll reports overflow only through errno and leaves it alone on success, so an old
        // value must be cleared first. Together the three tests refuse a missing word, trailing
        // characters as in "12x", and a number too large for long long.
        errno = 0;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end || errno)
            m_ok = false;
        // After any failure, here or earlier, the answer is 0, so callers need not check each
        // step: counts become 0, optional parts read as absent, and the one test in ok() at the
        // end decides.
        return m_ok ? value : 0;
    }
    // For numbers that become enumerators. With a range of 0 to 2, the word 5 fails the read and
    // yields 0, so the caller's cast still gives a declared value.
    long long numberIn(long long lowest, long long highest)
    {
        const long long value = number();
        if (value < lowest || value > highest)
            m_ok = false;
        return m_ok ? value : lowest;
    }
    // Bounds the loops that run on it: a negative number gives 0 and one above 16,777,216 (1 <<
    // 24) is cut to that. Once the reader has failed no word is taken and the count is 0.
    std::size_t count() { return std::size_t(m_ok ? std::max(0LL, std::min(number(), 1LL << 24)) : 0); }
    std::u16string units()
    {
        std::u16string text;
        for (const unsigned long unit : hexWord(4))
            text += char16_t(unit);
        return text;
    }
    std::string bytes()
    {
        std::string text;
        for (const unsigned long byte : hexWord(2))
            text += char(byte);
        return text;
    }
    double fraction()
    {
        const std::string text = bytes();
        char *end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end)
            m_ok = false;
        return m_ok ? value : 0;
    }
    std::optional<CocoaSimulation::Icon> icon()
    {
        if (!number())
            return std::nullopt;
        CocoaSimulation::Icon icon;
        icon.width = int(number());
        icon.height = int(number());
        icon.argb = std::uint32_t(number());
        icon.unreadable = number() != 0;
        icon.excessLength = number();
        return icon;
    }
    template<typename Value>
    Value exactly()
    {
        // The length must match the type exactly: a double needs 8 bytes, thus 16 hex digits after
        // the x. Any other length fails the read and leaves the value zero-initialised, so memcpy
        // cannot run past the string.
        const std::string raw = bytes();
        Value value{};
        if (raw.size() == sizeof value)
            std::memcpy(&value, raw.data(), sizeof value);
        else
            m_ok = false;
        return value;
    }
    CocoaSimulation::PropertyList propertyList(int depth = 0)
    {
        using Kind = CocoaSimulation::PropertyList::Kind;
        CocoaSimulation::PropertyList value;
        // The range test takes Dictionary as the last enumerator. A kind added after it would be
        // refused here until the upper limit is raised, and it needs a case in both switches.
        value.kind = Kind(numberIn(0, static_cast<long long>(Kind::Dictionary)));
        // Deeper than any value a post holds, and than the stack takes.
        if (depth > 512)
            m_ok = false;
        if (!m_ok)
            return value;
        switch (value.kind) {
        case Kind::String: value.string = units(); break;
        case Kind::Integer: value.integer = number(); break;
        case Kind::UnsignedInteger: value.unsignedInteger = exactly<unsigned long long>(); break;
        case Kind::Real:
        case Kind::Date: value.real = exactly<double>(); break;
        case Kind::Boolean: value.boolean = number() != 0; break;
        case Kind::Data: value.data = bytes(); break;
        case Kind::Array:
            // The loop also stops at the first failure. Without that test, a large count over
            // damaged text would go on adding empty values to the end.
            for (std::size_t i = count(); i > 0 && m_ok; --i)
                value.array.push_back(propertyList(depth + 1));
            break;
        case Kind::Dictionary:
            for (std::size_t i = count(); i > 0 && m_ok; --i) {
                // The key is read in its own statement because the order in which function
                // arguments are evaluated is not fixed; with both reads inside the call, the value
                // might be taken before its key. Entries are appended, so their order is kept.
                std::u16string key = units();
                value.dictionary.emplace_back(std::move(key), propertyList(depth + 1));
            }
            break;
        }
        return value;
    }

private:
    // Returns an empty string only at the end of the text, since separators are skipped first.
    // Callers rely on that to tell a missing word from an empty string, which is written as "x".
    std::string word()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n'))
            ++m_at;
        const std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] != ' ' && m_text[m_at] != '\n')
            ++m_at;
        return m_text.substr(start, m_at - start);
    }

    std::vector<unsigned long> hexWord(std::size_t digits)
    {
        const std::string text = word();
        std::vector<unsigned long> values;
        // Requires the x and a whole number of digit groups after it. With four digits, x0041005a
        // gives 0x41 and 0x5a, a bare x gives no values and is valid, and x004 fails.
        if (text.empty() || text[0] != 'x' || (text.size() - 1) % digits != 0) {
            m_ok = false;
            return values;
        }
        for (std::size_t i = 1; i < text.size(); i += digits) {
            const std::string digitsText = text.substr(i, digits);
            char *end = nullptr;
            values.push_back(std::strtoul(digitsText.c_str(), &end, 16));
            if (*end)
                m_ok = false;
        }
        return values;
    }

    // A reference into the caller's string; m_at is the index of the next character to look at and
    // only moves forward.
    const std::string &m_text;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// The label, the number of paths, then each path, which is the layout readPaths() expects. A set
// comes out sorted, so equal sets give equal text.
void writePaths(Writer &out, const char *name, const std::set<std::u16string> &paths)
{
    out.label(name);
    out.number(static_cast<long long>(paths.size()));
    for (const std::u16string &path : paths)
        out.units(path);
}

// The fields have no labels of their own, so readNotification() depends on this exact order. A
// field added here must be added there at the same place.
void writeNotification(Writer &out, const CocoaSimulation::NotificationRecord &notification)
{
    out.units(notification.identifier);
    out.units(notification.title);
    out.units(notification.subtitle);
    out.units(notification.body);
    out.number(static_cast<long long>(notification.sound));
    out.units(notification.soundName);
    out.units(notification.threadIdentifier);
    out.units(notification.categoryIdentifier);
    out.propertyList(notification.userInfo);
    out.number(notification.banner);
}

CocoaSimulation::NotificationRecord readNotification(Reader &in)
{
    CocoaSimulation::NotificationRecord notification;
    notification.identifier = in.units();
    notification.title = in.units();
    notification.subtitle = in.units();
    notification.body = in.units();
    // The cast is sound only because numberIn() limits the number to the enumerators up to Named.
    notification.sound = CocoaSimulation::NotificationSoundRecord(
        in.numberIn(0, static_cast<long long>(CocoaSimulation::NotificationSoundRecord::Named)));
    notification.soundName = in.units();
    notification.threadIdentifier = in.units();
    notification.categoryIdentifier = in.units();
    notification.userInfo = in.propertyList();
    notification.banner = in.number() != 0;
    return notification;
}

std::set<std::u16string> readPaths(Reader &in, const char *name)
{
    in.label(name);
    std::set<std::u16string> paths;
    for (std::size_t i = in.count(); i > 0; --i)
        paths.insert(in.units());
    return paths;
}

// What is kept, as read back before any of it is put in place.
struct Kept
{
    std::vector<CocoaSimulation::RecentDocument> recent;
    NSUInteger defaultMaximum = 0;
    // Unset and set to an empty list are different states: the text has 0 for the first and 1 0
    // for the second, and restoring the first removes the languages while the second sets an empty
    // list.
    std::optional<std::vector<std::u16string>> appleLanguages;
    std::string kernelRelease;
    std::vector<application::InstalledApplication> installed;
    std::optional<CocoaSimulation::Icon> genericIcon;
    std::map<std::u16string, std::u16string> moved;
    std::set<std::u16string> removed;
    std::set<std::u16string> stale;
    std::set<std::u16string> refused;
    std::uint32_t bookmarksMade = 0;
    std::map<std::u16string, bool> userBooleans;
    std::u16string systemAppearance;
    double accent[4] = {0, 0, 0, 0};
    bool increasedContrast = false;
    NSInteger loginItemStatus = 0;
    bool loginItemSwitchedOff = false;
    CocoaSimulation::NotificationAuthorization authorization = CocoaSimulation::NotificationAuthorization::NotDetermined;
    std::vector<CocoaSimulation::NotificationRecord> delivered;
};

// Follows keptPlatformState() section by section, so the two must change together. Nothing is
// checked along the way because a failure sticks in the reader; the result is discarded as a whole
// at the end if any word was wrong.
std::optional<Kept> read(const std::string &text)
{
    Reader in(text);
    Kept kept;
    in.label("recent");
    for (std::size_t i = in.count(); i > 0; --i) {
        const std::u16string path = in.units();
        kept.recent.push_back(CocoaSimulation::RecentDocument{path, in.number() != 0});
    }
    in.label("maximum");
    kept.defaultMaximum = NSUInteger(in.number());
    in.label("languages");
    if (in.number()) {
        kept.appleLanguages.emplace();
        for (std::size_t i = in.count(); i > 0; --i)
            kept.appleLanguages->push_back(in.units());
    }
    in.label("kernel");
    kept.kernelRelease = in.bytes();
    in.label("installed");
    for (std::size_t i = in.count(); i > 0; --i) {
        application::InstalledApplication installed;
        installed.name = in.units();
        installed.path = in.units();
        installed.icon = in.icon();
        kept.installed.push_back(installed);
    }
    in.label("generic");
    kept.genericIcon = in.icon();
    in.label("moved");
    for (std::size_t i = in.count(); i > 0; --i) {
        // The key is read before the assignment, since in "map[key] = value" the right side is
        // evaluated first; reading both in one statement would swap the two paths.
        const std::u16string from = in.units();
        kept.moved[from] = in.units();
    }
    kept.removed = readPaths(in, "removed");
    kept.stale = readPaths(in, "stale");
    kept.refused = readPaths(in, "refused");
    in.label("bookmarks");
    kept.bookmarksMade = std::uint32_t(in.number());
    in.label("booleans");
    for (std::size_t i = in.count(); i > 0; --i) {
        const std::u16string key = in.units();
        kept.userBooleans[key] = in.number() != 0;
    }
    in.label("appearance");
    kept.systemAppearance = in.units();
    // Four components are read, so the appearance state must have written four; any other number
    // would put the rest of this section out of step.
    for (double &component : kept.accent)
        component = in.fraction();
    kept.increasedContrast = in.number() != 0;
    in.label("loginitem");
    kept.loginItemStatus = NSInteger(in.number());
    kept.loginItemSwitchedOff = in.number() != 0;
    in.label("authorization");
    kept.authorization = CocoaSimulation::NotificationAuthorization(
        in.numberIn(0, static_cast<long long>(CocoaSimulation::NotificationAuthorization::Provisional)));
    in.label("delivered");
    for (std::size_t i = in.count(); i > 0; --i)
        kept.delivered.push_back(readNotification(in));
    if (!in.ok())
        return std::nullopt;
    return kept;
}

} // namespace sim::launches

using namespace sim::launches;

namespace CocoaSimulation {

// The sections are written in the order in which read() takes them. Only what is written here
// outlasts a launch: of the login item, for example, the status and the user's switching off are
// kept, but not the refusal code or the count of settings openings.
std::string keptPlatformState()
{
    const auto &documents = sim::documents::documentsState();
    const auto &system = sim::system::systemState();
    const auto &application = sim::application::applicationState();
    const auto &bookmarks = sim::bookmarks::bookmarkState();
    Writer out;
    out.label("recent");
    out.number(static_cast<long long>(documents.recent.size()));
    for (const RecentDocument &entry : documents.recent) {
        out.units(entry.path);
        out.number(entry.isDirectory);
    }
    out.label("maximum");
    out.number(static_cast<long long>(documents.defaultMaximum));
    out.label("languages");
    out.number(system.appleLanguages.has_value());
    if (system.appleLanguages) {
        out.number(static_cast<long long>(system.appleLanguages->size()));
        for (const std::u16string &language : *system.appleLanguages)
            out.units(language);
    }
    out.label("kernel");
    out.bytes(system.kernelRelease);
    out.label("installed");
    out.number(static_cast<long long>(application.installed.size()));
    for (const auto &installed : application.installed) {
        out.units(installed.name);
        out.units(installed.path);
        out.icon(installed.icon);
    }
    out.label("generic");
    out.icon(application.genericIcon);
    out.label("moved");
    out.number(static_cast<long long>(bookmarks.moved.size()));
    for (const auto &[from, to] : bookmarks.moved) {
        out.units(from);
        out.units(to);
    }
    writePaths(out, "removed", bookmarks.removed);
    writePaths(out, "stale", bookmarks.stale);
    writePaths(out, "refused", bookmarks.refused);
    out.label("bookmarks");
    out.number(sim::bookmarks::bookmarksMade().load());
    out.label("booleans");
    out.number(static_cast<long long>(system.userBooleans.size()));
    for (const auto &[key, value] : system.userBooleans) {
        out.units(key);
        out.number(value);
    }
    const auto &appearance = sim::appearance::appearanceState();
    out.label("appearance");
    out.units(appearance.system);
    for (double component : appearance.accent)
        out.fraction(component);
    out.number(appearance.increasedContrast);
    const auto &loginItem = sim::loginitems::loginItemsState();
    out.label("loginitem");
    out.number(loginItem.status);
    out.number(loginItem.switchedOffByUser);
    // The centre's callbacks run on the platform's own thread, so its state is read under its
    // lock. Holding it over both sections makes the authorisation and the list belong to the same
    // moment.
    std::lock_guard<std::mutex> guard(sim::notificationcenter::centerLock());
    const auto &center = sim::notificationcenter::centerState();
    out.label("authorization");
    out.number(static_cast<long long>(center.authorization));
    out.label("delivered");
    out.number(static_cast<long long>(center.delivered.size()));
    for (const NotificationRecord &notification : center.delivered)
        writeNotification(out, notification);
    return out.text();
}

// Replaces the state of this process with what the text holds and returns true, or returns false
// with everything untouched when the text does not read back completely.
bool restoreKeptPlatformState(const std::string &text)
{
    std::optional<Kept> kept = read(text);
    if (!kept)
        return false;
    auto &documents = sim::documents::documentsState();
    documents.recent = kept->recent;
    documents.defaultMaximum = kept->defaultMaximum;
    setKernelRelease(kept->kernelRelease);
    if (kept->appleLanguages)
        setAppleLanguages(*kept->appleLanguages);
    else
        removeAppleLanguages();
    auto &application = sim::application::applicationState();
    application.installed = kept->installed;
    application.genericIcon = kept->genericIcon;
    auto &bookmarks = sim::bookmarks::bookmarkState();
    bookmarks.moved = kept->moved;
    bookmarks.removed = kept->removed;
    bookmarks.stale = kept->stale;
    bookmarks.refused = kept->refused;
    // Numbers already given in this process are not given again.
    std::atomic<std::uint32_t> &made = sim::bookmarks::bookmarksMade();
    // The counter only goes up. With 5 made in this process and 3 in the text it stays 5; with 7
    // in the text it becomes 7.
    if (made.load() < kept->bookmarksMade)
        made.store(kept->bookmarksMade);
    sim::system::systemState().userBooleans = kept->userBooleans;
    auto &appearance = sim::appearance::appearanceState();
    appearance.system = kept->systemAppearance;
    std::copy(std::begin(kept->accent), std::end(kept->accent), appearance.accent);
    appearance.increasedContrast = kept->increasedContrast;
    auto &loginItem = sim::loginitems::loginItemsState();
    loginItem.status = kept->loginItemStatus;
    loginItem.switchedOffByUser = kept->loginItemSwitchedOff;
    // Taken just for the centre's part and held until the return, so the platform's thread cannot
    // see the new authorisation together with the old list.
    std::lock_guard<std::mutex> guard(sim::notificationcenter::centerLock());
    auto &center = sim::notificationcenter::centerState();
    center.authorization = kept->authorization;
    center.delivered = std::move(kept->delivered);
    return true;
}

} // namespace CocoaSimulation

// The test kit's controls of what the simulated platform keeps from one
// launch of the application to the next: the user's defaults and recent
// documents, the machine's kernel and installed applications, and what
// became of the bookmarked items. Written as text of words, each string as
// the hex of its units, so that a later launch in another process reads it
// back exactly.
#include "SimulationApplicationModel.h"
#include "SimulationBookmarksModel.h"
#include "SimulationDocumentsModel.h"
#include "SimulationSystemModel.h"

#include "CocoaSimulation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace sim::launches {

const char kHeader[] = "VoskarCocoaKeptPlatform1";

class Writer
{
public:
    Writer() { m_text << kHeader; }

    void label(const char *name) { m_text << '\n' << name; }
    void number(long long value) { m_text << ' ' << value; }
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
    void icon(const std::optional<CocoaSimulation::Icon> &icon)
    {
        number(icon.has_value());
        if (!icon)
            return;
        number(icon->width);
        number(icon->height);
        number(icon->argb);
        number(icon->unreadable);
        number(icon->excessLength);
    }
    std::string text() const { return m_text.str() + '\n'; }

private:
    void hex(unsigned value, int digits)
    {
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
    explicit Reader(const std::string &text) : m_text(text) { m_ok = word() == kHeader; }

    // Every word read as it was written, and none left over.
    bool ok() { return m_ok && word().empty() && m_at >= m_text.size(); }

    void label(const char *name)
    {
        if (word() != name)
            m_ok = false;
    }
    long long number()
    {
        const std::string text = word();
        char *end = nullptr;
        errno = 0;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end || errno)
            m_ok = false;
        return m_ok ? value : 0;
    }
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

private:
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

    const std::string &m_text;
    std::size_t m_at = 0;
    bool m_ok = true;
};

void writePaths(Writer &out, const char *name, const std::set<std::u16string> &paths)
{
    out.label(name);
    out.number(static_cast<long long>(paths.size()));
    for (const std::u16string &path : paths)
        out.units(path);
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
    std::optional<std::vector<std::u16string>> appleLanguages;
    std::string kernelRelease;
    std::vector<application::InstalledApplication> installed;
    std::optional<CocoaSimulation::Icon> genericIcon;
    std::map<std::u16string, std::u16string> moved;
    std::set<std::u16string> removed;
    std::set<std::u16string> stale;
    std::set<std::u16string> refused;
    std::uint32_t bookmarksMade = 0;
};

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
        const std::u16string from = in.units();
        kept.moved[from] = in.units();
    }
    kept.removed = readPaths(in, "removed");
    kept.stale = readPaths(in, "stale");
    kept.refused = readPaths(in, "refused");
    in.label("bookmarks");
    kept.bookmarksMade = std::uint32_t(in.number());
    if (!in.ok())
        return std::nullopt;
    return kept;
}

} // namespace sim::launches

using namespace sim::launches;

namespace CocoaSimulation {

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
    return out.text();
}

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
    if (made.load() < kept->bookmarksMade)
        made.store(kept->bookmarksMade);
    return true;
}

} // namespace CocoaSimulation

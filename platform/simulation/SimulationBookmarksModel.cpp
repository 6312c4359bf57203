// Simulated security-scoped bookmarks. Bookmark data is the platform's own
// format: a magic prefix, the directory flag, the bookmark's number, the path
// in UTF-8 and a checksum over all of it, so that damaged or foreign bytes
// are told apart and refused. The number makes each bookmark's bytes its
// own, as the platform's are: a renewed bookmark differs from the stale one.
#include "SimulationBookmarksModel.h"
#include "CocoaDocuments.h"
#include "SimulationDocumentsModel.h"
#include "SimulationValuesModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

using CocoaSimulation::BookmarkOutcome;
using sim::journal;

namespace sim::bookmarks {

// Turns file URLs into checksummed bookmark bytes and back, and counts how often access to a path
// was started, refused and stopped. Creation takes a fresh number and encodes the URL. Resolution
// decodes the bytes, then applies the configured outcome, the moves, the removals and the stale
// marks, in that order. What tests configure and what is counted lives in bookmarkState(), keyed
// by path, while the number comes from bookmarksMade().
const std::string kMagic = "SIMBOOKMARK2";
const std::size_t kNumberBytes = 4;
const NSInteger kNoSuchFileError = 4; // NSFileNoSuchFileError
const NSInteger kCorruptFileError = 259; // NSFileReadCorruptFileError

// The highest byte goes first whatever the host's byte order: 0x01020304 appends 01 02 03 04.
void appendBigEndian(std::string &bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xff);
}

// Reads four bytes without a bounds check, so the caller must know that at + 4 lies within the
// string; decode's length test ensures it.
std::uint32_t readBigEndian(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Without the cast to an unsigned byte, a char above 0x7f could sign-extend and overwrite the
    // bytes already shifted in.
    for (std::size_t i = at; i < at + 4; ++i)
        value = (value << 8) | std::uint8_t(bytes[i]);
    return value;
}

std::uint32_t checksum(const std::string &bytes)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    // Bytes are taken as unsigned, so the hash is the same whether char is signed or not; the
    // product wraps at 32 bits by design of the hash.
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 16777619u;
    return hash;
}

std::string encode(const sim::URL &url, std::uint32_t number)
{
    // The flag is added as a char, not as a string literal, because "\0" as a literal would append
    // nothing and shift all that follows.
    std::string bytes = kMagic + (url.isDirectory ? '\1' : '\0');
    appendBigEndian(bytes, number);
    bytes += sim::toUtf8(url.path);
    // The checksum is computed before its own four bytes are appended, so it covers prefix, flag,
    // number and path.
    appendBigEndian(bytes, checksum(bytes));
    return bytes;
}

struct Bookmarked
{
    std::u16string path;
    bool isDirectory;
};

std::optional<Bookmarked> decode(const std::string &bytes)
{
    // 12 bytes of prefix, 1 of flag and 4 of number put the path at offset 17, so with the
    // checksum anything under 21 bytes is refused.
    const std::size_t pathStart = kMagic.size() + 1 + kNumberBytes;
    if (bytes.size() < pathStart + 4 || bytes.compare(0, kMagic.size(), kMagic) != 0)
        return std::nullopt;
    const std::string body = bytes.substr(0, bytes.size() - 4);
    if (readBigEndian(bytes, body.size()) != checksum(body) || std::uint8_t(body[kMagic.size()]) > 1)
        return std::nullopt;
    const std::u16string path = sim::toU16(body.substr(pathStart));
    // Only absolute paths resolve; a URL with an empty or relative path still encodes, but its
    // bytes are refused here.
    if (path.empty() || path.front() != u'/')
        return std::nullopt;
    return Bookmarked{path, body[kMagic.size()] == '\1'};
}

std::string slotText(NSError **slot) { return slot ? "&" + sim::describe(*slot) : "NULL"; }

// Writes a new autoreleased error into the caller's slot, if it gave one.
void setError(NSError **error, NSInteger code)
{
    if (!error)
        return;
    *error = sim::autoreleasedError(u"NSCocoaErrorDomain", code);
}

// GivesResultAndError counts as success here and also fills the slot in reportFailure, so callers
// ask both functions.
bool succeeds(BookmarkOutcome outcome)
{
    return outcome == BookmarkOutcome::Succeeds || outcome == BookmarkOutcome::GivesResultAndError;
}

void reportFailure(BookmarkOutcome outcome, NSError **error, NSInteger code)
{
    if (outcome == BookmarkOutcome::FailsWithError || outcome == BookmarkOutcome::GivesResultAndError)
        setError(error, code);
}

std::atomic<std::uint32_t> &bookmarksMade()
{
    static std::atomic<std::uint32_t> made{0};
    return made;
}

// Where the item bookmarked at a path is now.
std::u16string placeOf(const std::u16string &path)
{
    // Follows one move only: with /a moved to /b and /b to /c, a bookmark of /a leads to /b.
    auto moved = bookmarkState().moved.find(path);
    return moved == bookmarkState().moved.end() ? path : moved->second;
}

const sim::URL *requireURL(NSURL *url, const char *selector)
{
    return sim::receiverAs<const sim::URL>(std::string("-[NSURL ") + selector + "]", url);
}

} // namespace sim::bookmarks

using namespace sim::bookmarks;

namespace objc {

// The options, keys and relative URL are journaled but have no influence on the bytes.
NSData *bookmarkDataWithOptions_includingResourceValuesForKeys_relativeToURL_error(NSURL *url, NSUInteger options,
                                                                                   NSArray *keys, NSURL *relativeURL,
                                                                                   NSError **error)
{
    if (!url)
        return nullptr;
    journal("-[NSURL bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:]", [=] {
        return sim::Arguments{sim::describe(url), std::to_string(options), sim::describe(keys),
                              sim::describe(relativeURL), slotText(error)};
    });
    const sim::URL *u = requireURL(url, "bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:");
    const BookmarkOutcome outcome = bookmarkState().creation;
    reportFailure(outcome, error, kNoSuchFileError);
    if (!u || !succeeds(outcome))
        return nullptr;
    // The number rises only when a bookmark is really made; a failed creation uses none up.
    const std::string bytes = encode(*u, ++bookmarksMade());
    return sim::createAutoreleased<sim::Data>("NSData", bytes, sim::currentStorage());
}

NSURL *NSURL_URLByResolvingBookmarkData_options_relativeToURL_bookmarkDataIsStale_error(NSData *data,
                                                                                        NSUInteger options,
                                                                                        NSURL *relativeURL,
                                                                                        BOOL *isStale, NSError **error)
{
    journal("+[NSURL URLByResolvingBookmarkData:options:relativeToURL:bookmarkDataIsStale:error:]", [=] {
        return sim::Arguments{sim::describe(data), std::to_string(options), sim::describe(relativeURL),
                              isStale ? "&stale" : "NULL", slotText(error)};
    });
    const sim::Data *d = sim::dataOf(data);
    if (!d) {
        // The platform raises NSInvalidArgumentException for nil data.
        sim::fault("+[NSURL URLByResolvingBookmarkData:...] with "
                   + std::string(data ? "a dead or foreign object" : "nil"));
        return nullptr;
    }
    // Bytes are checked before the configured outcome, so damaged data gives the corrupt-file
    // error even when resolution is set to fail otherwise.
    const std::optional<Bookmarked> bookmarked = decode(d->bytes);
    if (!bookmarked) {
        setError(error, kCorruptFileError);
        return nullptr;
    }
    const BookmarkOutcome outcome = bookmarkState().resolution;
    reportFailure(outcome, error, kNoSuchFileError);
    if (!succeeds(outcome))
        return nullptr;
    // Removal is looked up under the new place but staleness under the bookmarked path: for /a
    // moved to /b, removed must hold /b and stale must hold /a.
    const std::u16string place = placeOf(bookmarked->path);
    if (bookmarkState().removed.count(place)) {
        setError(error, kNoSuchFileError);
        return nullptr;
    }
    // Written only on success; every failure above leaves the caller's flag as it was.
    if (isStale)
        *isStale = bookmarkState().stale.count(bookmarked->path) ? YES : NO;
    return sim::autoreleasedFileURL(place, bookmarked->isDirectory);
}

BOOL startAccessingSecurityScopedResource(NSURL *url)
{
    if (!url)
        return NO;
    journal("-[NSURL startAccessingSecurityScopedResource]", [=] { return sim::Arguments{sim::describe(url)}; });
    const sim::URL *u = requireURL(url, "startAccessingSecurityScopedResource");
    if (!u)
        return NO;
    // Indexing creates a zeroed entry on first use, so a refused start is recorded too. The key is
    // the URL's own path, which after a move is the new place.
    CocoaSimulation::SecurityScopeCounts &counts = bookmarkState().access[u->path];
    if (bookmarkState().refused.count(u->path)) {
        ++counts.refusedStarts;
        return NO;
    }
    ++counts.grantedStarts;
    return YES;
}

void stopAccessingSecurityScopedResource(NSURL *url)
{
    if (!url)
        return;
    journal("-[NSURL stopAccessingSecurityScopedResource]", [=] { return sim::Arguments{sim::describe(url)}; });
    // Stops are counted on their own, even without a start before them, so that a test can compare
    // the two.
    if (const sim::URL *u = requireURL(url, "stopAccessingSecurityScopedResource"))
        ++bookmarkState().access[u->path].stops;
}

} // namespace objc

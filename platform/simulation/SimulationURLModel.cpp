// Simulated file URLs.
#include "CocoaURL.h"
#include "SimulationValuesModel.h"

#include <unistd.h>

#include <climits>

namespace sim {

namespace {

std::u16string absolutePath(std::u16string path)
{
    // An empty path counts as relative and ends up as the current directory. With "/tmp" current,
    // "a/b/" becomes "/tmp/a/b/" here and "/tmp/a/b" below; "." and ".." are left as they are.
    if (path.empty() || path.front() != u'/') {
        char directory[PATH_MAX];
        const std::u16string base = getcwd(directory, sizeof directory) ? toU16(directory) : u"/";
        // At the root the base already ends in a slash, so a second one is not added.
        path = base + (base.back() == u'/' ? u"" : u"/") + path;
    }
    // Stopping at one character keeps the root, so "///" becomes "/".
    while (path.size() > 1 && path.back() == u'/')
        path.pop_back();
    return path;
}

} // namespace

URL *autoreleasedFileURL(const std::u16string &path, bool isDirectory)
{
    // The flag is stored as given; the disk is not asked whether the path is a directory.
    return createAutoreleased<URL>("NSURL", absolutePath(path), isDirectory);
}

} // namespace sim

namespace objc {

NSURL *NSURL_fileURLWithPath_isDirectory(NSString *path, BOOL isDirectory)
{
    sim::journal("+[NSURL fileURLWithPath:isDirectory:]", [=] {
        return sim::Arguments{sim::describe(path), sim::boolText(isDirectory)};
    });
    const sim::String *p = sim::stringOf(path);
    if (!p) {
        // The platform raises NSInvalidArgumentException for a nil path.
        sim::fault("+[NSURL fileURLWithPath:isDirectory:] with a nil path");
        return nullptr;
    }
    return sim::autoreleasedFileURL(p->units, isDirectory);
}

NSString *path(NSURL *url)
{
    if (!url)
        return nullptr;
    sim::journal("-[NSURL path]", [=] { return sim::Arguments{sim::describe(url)}; });
    const auto *u = sim::receiverAs<const sim::URL>("-[NSURL path]", url);
    // A directory's path comes back without its trailing slash, as absolutePath stored it.
    return u ? sim::autoreleasedString(u->path) : nullptr;
}

} // namespace objc

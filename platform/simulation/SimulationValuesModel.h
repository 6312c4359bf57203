// The simulated platform's value objects: strings, data, arrays and character
// sets, shared by every service group.
#ifndef SIMULATION_VALUES_MODEL_H
#define SIMULATION_VALUES_MODEL_H

#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <unicode/uniset.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// What a string or data object holds, read as the platform reads it: a run
// of units or bytes that never changes. Short runs live in the object's own
// slot, right after it, as the platform keeps them; long ones on the heap.
template<typename Char>
class Content
{
public:
    typedef std::basic_string<Char> Owned;
    typedef std::basic_string_view<Char> View;
    static constexpr std::size_t npos = Owned::npos;

    Content(const Char *data, std::size_t size) : m_data(data), m_size(size) { }

    const Char *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Char *begin() const { return m_data; }
    const Char *end() const { return m_data + m_size; }
    Char front() const { return m_data[0]; }
    Char back() const { return m_data[m_size - 1]; }
    Char operator[](std::size_t i) const { return m_data[i]; }
    View view() const { return View(m_data, m_size); }
    Owned str() const { return Owned(m_data, m_size); }
    Owned substr(std::size_t from, std::size_t count = npos) const { return Owned(view().substr(from, count)); }
    std::size_t find(Char c, std::size_t from = 0) const { return view().find(c, from); }

    operator Owned() const { return str(); }
    operator View() const { return view(); }

    friend bool operator==(const Content &a, const Content &b) { return a.view() == b.view(); }
    friend bool operator==(const Content &a, View b) { return a.view() == b; }
    friend bool operator==(View a, const Content &b) { return a == b.view(); }
    friend bool operator!=(const Content &a, const Content &b) { return !(a == b); }
    friend bool operator!=(const Content &a, View b) { return !(a == b); }
    friend bool operator!=(View a, const Content &b) { return !(a == b); }

private:
    const Char *m_data;
    std::size_t m_size;
};

// Where an object keeps a run of `Char`: in the bytes right after the object
// when it is short, otherwise in `heap`, taken over or copied.
template<typename Char>
struct ContentStore
{
    // The most kept inline, in bytes.
    static constexpr std::size_t kInlineBytes = 256;

    static bool fitsInline(std::size_t size) { return size * sizeof(Char) <= kInlineBytes; }
    static std::size_t trailingBytes(std::size_t size) { return fitsInline(size) ? size * sizeof(Char) : 0; }

    // `after` is the first byte past the object.
    Content<Char> keep(void *after, std::basic_string_view<Char> run)
    {
        if (!fitsInline(run.size())) {
            heap.assign(run.data(), run.size());
            return Content<Char>(heap.data(), heap.size());
        }
        if (!run.empty())
            std::memcpy(after, run.data(), run.size() * sizeof(Char));
        return Content<Char>(static_cast<const Char *>(after), run.size());
    }
    Content<Char> keep(void *after, std::basic_string<Char> &&run)
    {
        if (fitsInline(run.size()))
            return keep(after, std::basic_string_view<Char>(run));
        heap = std::move(run);
        return Content<Char>(heap.data(), heap.size());
    }

    std::basic_string<Char> heap;
};

class String final : public __CFString
{
public:
    String(std::u16string_view units, CocoaSimulation::Storage storage, CFIndex reportedLength = -1);
    String(std::u16string &&units, CocoaSimulation::Storage storage, CFIndex reportedLength = -1);

    template<typename... Rest>
    static std::size_t trailingBytes(std::u16string_view units, const Rest &...)
    {
        return ContentStore<char16_t>::trailingBytes(units.size());
    }

    // What the platform reports as the length, in units.
    CFIndex length() const { return reportedLength >= 0 ? reportedLength : CFIndex(units.size()); }
    // The start of the text, quoted, for the journal.
    std::string content() const;

private:
    ContentStore<char16_t> m_store;

public:
    const Content<char16_t> units;
    const CocoaSimulation::Storage storage;
    const CFIndex reportedLength;
    std::string utf8; // filled by UTF8String, lives as long as the string
};

class Data final : public __CFData
{
public:
    Data(std::string_view bytes, CocoaSimulation::Storage storage, CFIndex reportedLength = -1);
    Data(std::string &&bytes, CocoaSimulation::Storage storage, CFIndex reportedLength = -1);

    template<typename... Rest>
    static std::size_t trailingBytes(std::string_view bytes, const Rest &...)
    {
        return ContentStore<char>::trailingBytes(bytes.size());
    }

    // What the platform reports as the length, in bytes.
    CFIndex length() const { return reportedLength >= 0 ? reportedLength : CFIndex(bytes.size()); }

private:
    ContentStore<char> m_store;

public:
    const Content<char> bytes;
    const CocoaSimulation::Storage storage;
    const CFIndex reportedLength;
};

// Holds one reference to each element.
class Array final : public NSArray
{
public:
    explicit Array(std::vector<NSObject *> elements);
    ~Array() override;

    const std::vector<NSObject *> elements;
};

// An error: its domain and its code there.
class Error final : public NSError
{
public:
    Error(std::u16string domain, NSInteger code) : domain(std::move(domain)), code(code) { }

    const std::u16string domain;
    const NSInteger code;
};

class CharacterSet final : public NSCharacterSet
{
public:
    explicit CharacterSet(const icu::UnicodeSet &members) : members(members) { }

    const icu::UnicodeSet members;
};

// A file URL. Its path is absolute, without a trailing "/" (but for the root).
class URL final : public NSURL
{
public:
    URL(std::u16string path, bool isDirectory) : path(std::move(path)), isDirectory(isDirectory) { }
    // "file:///a/b/" for the journal.
    std::string content() const;

    const std::u16string path;
    const bool isDirectory; // the flag it was made with
};

// How objects made from now on store their content (CocoaSimulation::setStorage).
CocoaSimulation::Storage currentStorage();
void setCurrentStorage(CocoaSimulation::Storage storage);

// A new string with a retain count of 1, in the storage currently set.
String *newString(std::u16string units);
// A new string as the platform makes one from 8-bit text: not held as UTF-16,
// so that its direct pointer is null.
String *newStringFromCString(std::u16string units);
// A new string put into the innermost pool, as the platform's convenience
// constructors give them.
String *autoreleasedString(std::u16string units);
// An autoreleased array that takes over one reference to each element.
Array *autoreleasedArray(std::vector<NSObject *> elements);

// A new error, autoreleased.
Error *autoreleasedError(std::u16string domain, NSInteger code);

// A new autoreleased file URL for a path, made absolute against the current
// directory, as +[NSURL fileURLWithPath:isDirectory:] makes it.
URL *autoreleasedFileURL(const std::u16string &path, bool isDirectory);

inline const String *stringOf(const void *object)
{
    return objectAs<const String>(object);
} // null unless a live string
inline const URL *urlOf(const void *object) { return objectAs<const URL>(object); }
inline const Data *dataOf(const void *object) { return objectAs<const Data>(object); }
inline const Array *arrayOf(const void *object) { return objectAs<const Array>(object); }

[[gnu::cold]] void nullArgumentFault(const char *operation);

// A live object of class T, or null with a fault: the platform would crash on
// anything else (a null one too).
template<typename T>
const T *requireObject(const char *operation, const void *object)
{
    if (__builtin_expect(!object, 0)) {
        nullArgumentFault(operation);
        return nullptr;
    }
    return receiverAs<const T>(operation, object);
}

inline const String *requireString(const char *operation, CFStringRef string)
{
    return requireObject<String>(operation, string);
}
inline const Data *requireData(const char *operation, CFDataRef data) { return requireObject<Data>(operation, data); }

std::string rangeText(CFRange range);
// Whether a range lies inside a value of `size` units.
bool rangeFits(CFRange range, std::size_t size);

std::u16string toU16(const std::string &utf8);
std::string toUtf8(const std::u16string &units);

} // namespace sim

#endif // SIMULATION_VALUES_MODEL_H

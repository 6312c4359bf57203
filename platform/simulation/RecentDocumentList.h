// The platform's recent-documents list, newest first. Noting a document is
// one step however long the list is: the entries are a linked list, found by
// an index on their URL, so that a host filling the list pays in proportion
// to what it adds.
#ifndef SIMULATION_RECENTDOCUMENTLIST_H
#define SIMULATION_RECENTDOCUMENTLIST_H

#include "CocoaSimulation.h"

#include <cstddef>
#include <list>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace sim {

class RecentDocumentList
{
public:
    typedef CocoaSimulation::RecentDocument Entry;

private:
    // Each entry with the hash of its URL.
    struct Hashed : Entry
    {
        std::size_t hash;
    };
    typedef std::list<Hashed> Order;

public:
    typedef Order::const_iterator const_iterator;

    RecentDocumentList() = default;
    RecentDocumentList(const RecentDocumentList &other) { *this = other.entries(); }
    RecentDocumentList &operator=(const RecentDocumentList &other) { return *this = other.entries(); }
    // The entries as given, newest first; a later duplicate of an earlier one is dropped.
    RecentDocumentList &operator=(const std::vector<Entry> &entries);

    // The entry at the front, moved there when its URL is already listed.
    void note(const Entry &entry);
    // Drops the oldest entries beyond `maximum`.
    void trimTo(std::size_t maximum);
    void clear();

    std::size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    const_iterator begin() const { return m_order.begin(); }
    const_iterator end() const { return m_order.end(); }
    std::vector<Entry> entries() const { return std::vector<Entry>(begin(), end()); }

private:
    // The index: each entry's URL, read from the entry in the list (whose
    // nodes never move), with its place there.
    struct Listed
    {
        mutable std::u16string_view path;
        bool isDirectory;
        std::size_t hash; // of the URL, kept so that dropping the oldest reads nothing but its node
        mutable Order::iterator place;
    };
    // URLs are equal when path and directory flag are, as their absolute strings are.
    struct SameURL
    {
        bool operator()(const Listed &a, const Listed &b) const
        {
            return a.isDirectory == b.isDirectory
                && ((a.path.data() == b.path.data() && a.path.size() == b.path.size()) || a.path == b.path);
        }
    };
    struct URLHash
    {
        std::size_t operator()(const Listed &listed) const { return listed.hash; }
    };

    static std::size_t hashOf(const Entry &entry);
    static Listed keyOf(const Entry &entry, std::size_t hash)
    {
        return Listed{entry.path, entry.isDirectory, hash, Order::iterator()};
    }

    Order m_order;
    std::unordered_set<Listed, URLHash, SameURL> m_index;
};

} // namespace sim

#endif // SIMULATION_RECENTDOCUMENTLIST_H

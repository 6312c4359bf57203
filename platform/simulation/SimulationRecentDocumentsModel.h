// The platform's recent-documents list, newest first. Noting a document is
// one step however long the list is: the entries are a linked list, found by
// an index on their URL, so that a host filling the list pays in proportion
// to what it adds. The index is a flat table of the entries' hashes and
// places, small enough to stay in the caches where the entries do not: a
// note reads the entry it adds and the oldest one it drops, and nothing else
// of the list.
#ifndef SIMULATION_RECENT_DOCUMENTS_MODEL_H
#define SIMULATION_RECENT_DOCUMENTS_MODEL_H

#include "CocoaSimulation.h"

#include <cstddef>
#include <list>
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
    struct Slot
    {
        std::size_t hash = 0;
        Order::iterator place;
        bool used = false;
    };

    static std::size_t hashOf(const Entry &entry);
    std::size_t mask() const { return m_slots.size() - 1; }
    // The slot holding `entry`'s URL, or the empty one where it would go.
    std::size_t slotFor(const Entry &entry, std::size_t hash) const;
    std::size_t slotOf(Order::iterator place) const;
    void put(Order::iterator place);
    void erase(std::size_t slot);
    void grow();

    Order m_order;
    std::vector<Slot> m_slots; // open addressing, linear probing; a power of two, at most half full
};

} // namespace sim

#endif // SIMULATION_RECENT_DOCUMENTS_MODEL_H

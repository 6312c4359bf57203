// The platform's recent-documents list, newest first. Noting a document is
// one step however long the list is: the entries are a linked list, found by
// an index on their URL, so that a host filling the list pays in proportion
// to what it adds.
#ifndef SIMULATION_RECENTDOCUMENTLIST_H
#define SIMULATION_RECENTDOCUMENTLIST_H

#include "CocoaSimulation.h"

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

namespace sim {

class RecentDocumentList
{
public:
    typedef CocoaSimulation::RecentDocument Entry;
    typedef std::list<Entry>::const_iterator const_iterator;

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

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::vector<Entry> entries() const { return std::vector<Entry>(m_entries.begin(), m_entries.end()); }

private:
    // URLs are equal when path and directory flag are, as their absolute strings are.
    struct Key
    {
        std::u16string path;
        bool isDirectory;
        bool operator==(const Key &other) const { return isDirectory == other.isDirectory && path == other.path; }
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const;
    };

    std::list<Entry> m_entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
};

} // namespace sim

#endif // SIMULATION_RECENTDOCUMENTLIST_H

/*
 * Keeps a linked list, newest first, in step with a set of views into its nodes, so an index entry
 * has to go before the node it reads.
 */
#include "RecentDocumentList.h"

#include <functional>

namespace sim {

std::size_t RecentDocumentList::hashOf(const Entry &entry)
{
    return std::hash<std::u16string>()(entry.path) ^ std::size_t(entry.isDirectory);
}

RecentDocumentList &RecentDocumentList::operator=(const std::vector<Entry> &entries)
{
    clear();
    // Noted from the back, so the first entry ends in front: A, B, A becomes A, B.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        note(*it);
    return *this;
}

void RecentDocumentList::note(const Entry &entry)
{
    const std::size_t hash = hashOf(entry);
    const auto [listed, added] = m_index.insert(keyOf(entry, hash));
    if (!added) {
        m_order.splice(m_order.begin(), m_order, listed->place);
        return;
    }
    try {
        m_order.push_front(Hashed{entry, hash});
    } catch (...) {
        m_index.erase(listed);
        throw;
    }
    // The index reads the list's own copy from now on.
    listed->path = m_order.front().path;
    listed->place = m_order.begin();
}

void RecentDocumentList::trimTo(std::size_t maximum)
{
    while (m_order.size() > maximum) {
        const Hashed &oldest = m_order.back();
        // Erased while the node still exists, since both the key and the index entry read its
        // path.
        m_index.erase(keyOf(oldest, oldest.hash));
        m_order.pop_back();
    }
}

void RecentDocumentList::clear()
{
    m_index.clear();
    m_order.clear();
}

} // namespace sim

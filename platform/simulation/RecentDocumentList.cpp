#include "RecentDocumentList.h"

#include <functional>

namespace sim {

std::size_t RecentDocumentList::KeyHash::operator()(const Key &key) const
{
    return std::hash<std::u16string>()(key.path) ^ std::size_t(key.isDirectory);
}

RecentDocumentList &RecentDocumentList::operator=(const std::vector<Entry> &entries)
{
    clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        note(*it);
    return *this;
}

void RecentDocumentList::note(const Entry &entry)
{
    Key key{entry.path, entry.isDirectory};
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return;
    }
    m_entries.push_front(entry);
    m_index.emplace(std::move(key), m_entries.begin());
}

void RecentDocumentList::trimTo(std::size_t maximum)
{
    while (m_entries.size() > maximum) {
        const Entry &oldest = m_entries.back();
        m_index.erase(Key{oldest.path, oldest.isDirectory});
        m_entries.pop_back();
    }
}

void RecentDocumentList::clear()
{
    m_index.clear();
    m_entries.clear();
}

} // namespace sim

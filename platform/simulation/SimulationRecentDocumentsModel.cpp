// The platform's recent-documents list, as SimulationRecentDocumentsModel.h describes it.
#include "SimulationRecentDocumentsModel.h"

#include <functional>
#include <iterator>
#include <string>

namespace sim {

std::size_t RecentDocumentList::hashOf(const Entry &entry)
{
    // Mixed, since the table takes the low bits.
    const std::size_t h = std::hash<std::u16string>()(entry.path) ^ std::size_t(entry.isDirectory);
    return h * 0x9e3779b97f4a7c15ull;
}

RecentDocumentList &RecentDocumentList::operator=(const std::vector<Entry> &entries)
{
    clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        note(*it);
    return *this;
}

std::size_t RecentDocumentList::slotFor(const Entry &entry, std::size_t hash) const
{
    std::size_t i = hash & mask();
    // URLs are equal when path and directory flag are, as their absolute strings are.
    while (m_slots[i].used
           && !(m_slots[i].hash == hash && m_slots[i].place->isDirectory == entry.isDirectory
                && m_slots[i].place->path == entry.path))
        i = (i + 1) & mask();
    return i;
}

std::size_t RecentDocumentList::slotOf(Order::iterator place) const
{
    std::size_t i = place->hash & mask();
    while (!(m_slots[i].used && m_slots[i].place == place))
        i = (i + 1) & mask();
    return i;
}

void RecentDocumentList::put(Order::iterator place)
{
    std::size_t i = place->hash & mask();
    while (m_slots[i].used)
        i = (i + 1) & mask();
    m_slots[i] = Slot{place->hash, place, true};
}

// Moves back the entries after the emptied slot that would no longer be found.
void RecentDocumentList::erase(std::size_t slot)
{
    std::size_t hole = slot;
    for (std::size_t i = (hole + 1) & mask(); m_slots[i].used; i = (i + 1) & mask()) {
        const std::size_t home = m_slots[i].hash & mask();
        // Whether `home` lies cyclically in (hole, i]: then the entry stays.
        const bool stays = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!stays) {
            m_slots[hole] = m_slots[i];
            hole = i;
        }
    }
    m_slots[hole] = Slot();
}

void RecentDocumentList::grow()
{
    m_slots.assign(m_slots.empty() ? 16 : m_slots.size() * 2, Slot());
    for (auto place = m_order.begin(); place != m_order.end(); ++place)
        put(place);
}

void RecentDocumentList::note(const Entry &entry)
{
    if ((m_order.size() + 1) * 2 > m_slots.size())
        grow();
    const std::size_t hash = hashOf(entry);
    const std::size_t slot = slotFor(entry, hash);
    if (m_slots[slot].used) {
        m_order.splice(m_order.begin(), m_order, m_slots[slot].place);
        return;
    }
    m_order.push_front(Hashed{entry, hash});
    m_slots[slot] = Slot{hash, m_order.begin(), true};
}

void RecentDocumentList::trimTo(std::size_t maximum)
{
    while (m_order.size() > maximum) {
        const auto oldest = std::prev(m_order.end());
        erase(slotOf(oldest));
        m_order.pop_back();
    }
}

void RecentDocumentList::clear()
{
    m_order.clear();
    m_slots.clear();
}

} // namespace sim

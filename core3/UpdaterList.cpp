/*
 * Holds the stepped objects in a std::list that they may change while it is being walked. Outside
 * a pass, Remove and Clear take the nodes out at once; during one they only empty the holders, and
 * the outermost Update has Compact erase these at its end.
 */
#include "core3/UpdaterList.h"

#include <iterator>

namespace Core {

namespace {
    CUpdaterList g_updaterList;
}

CUpdaterList& CUpdaterList::Instance() { return g_updaterList; }

void CUpdaterList::Add(THolder<IUpdateble> object) { m_entries.push_back(object); }

void CUpdaterList::Remove(THolder<IUpdateble> object)
{
    if (!object.IsValid())
        return;
    if (m_passDepth == 0) {
        // Released only after the list is consistent again: a destructor may come back here.
        std::list<THolder<IUpdateble>> removed;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            // Taken before the splice, which moves the node into removed and would lead the loop
            // into that list.
            auto next = std::next(it);
            if (*it == object)
                removed.splice(removed.end(), m_entries, it);
            it = next;
        }
        return;
    }
    for (THolder<IUpdateble>& entry : m_entries) {
        if (entry == object) {
            entry = THolder<IUpdateble>();
            m_hasEmptied = true;
        }
    }
}

void CUpdaterList::Update(const float& dt)
{
    if (m_paused)
        return;
    ++m_passDepth;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The copied holder keeps the object alive if its own Update removes it.
        THolder<IUpdateble> object = *it;
        ++it;
        if (object.IsValid())
            object->Update(dt);
    }
    // After a nested Update the depth is still above 0, so the outer walk's nodes stay.
    if (--m_passDepth == 0)
        Compact();
}

void CUpdaterList::Clear()
{
    if (m_passDepth == 0) {
        std::list<THolder<IUpdateble>> removed;
        // Entries are destroyed on return, when m_entries is already empty.
        removed.swap(m_entries);
        return;
    }
    for (THolder<IUpdateble>& entry : m_entries)
        entry = THolder<IUpdateble>();
    m_hasEmptied = true;
}

std::size_t CUpdaterList::GetCount() const
{
    std::size_t count = 0;
    // Holders emptied during a pass are not counted.
    for (const THolder<IUpdateble>& entry : m_entries) {
        if (entry.IsValid())
            ++count;
    }
    return count;
}

void CUpdaterList::Compact()
{
    if (!m_hasEmptied)
        return;
    m_hasEmptied = false;
    std::erase_if(m_entries, [](const THolder<IUpdateble>& entry) { return !entry.IsValid(); });
}

} // namespace Core

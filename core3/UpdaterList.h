#pragma once
// The list of objects stepped once per frame (animators, video players).

#include "core3/RefCount.h"

#include <cstddef>
#include <list>

namespace Core {

class CUpdaterList {
public:
    // The engine's one list, constructed before the program's entry point.
    static CUpdaterList& Instance();

    CUpdaterList() = default;
    CUpdaterList(const CUpdaterList&) = delete;
    CUpdaterList& operator=(const CUpdaterList&) = delete;

    // Appends the object; an earlier entry of the same object is not looked for.
    void Add(THolder<IUpdateble> object);
    // Removes every entry that holds the object.
    void Remove(THolder<IUpdateble> object);
    // Steps every entry in list order. Entries may add or remove entries (themselves included) from
    // their Update: an entry removed before the walk reaches it is not stepped, an appended one is
    // stepped in the same pass.
    void Update(const float& dt);
    void Clear();
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }

    std::size_t GetCount() const;

private:
    void Compact();

    std::list<THolder<IUpdateble>> m_entries;
    bool m_paused = false;
    // While a pass runs, removed entries are emptied in place and erased when the pass ends, so the
    // walk never stands on an erased node.
    int m_passDepth = 0;
    bool m_hasEmptied = false;
};

} // namespace Core

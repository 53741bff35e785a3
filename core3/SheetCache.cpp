// The device's cache of image sheets by name: one sheet per picture file, shared by every texture
// resource that names it. The map is guarded by one lock; the loader threads use it too.

#include "core3/Device.h"
#include "core3/TextureResource.h"

namespace Core {

// The lock covers both the lookup and the fill, so two threads asking for the same new name share
// one sheet instead of each making their own. A null entry, such as SetSheet leaves when given an
// empty holder, is filled like a missing one.
THolder<CSheet> CDevice::GetSheet(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_sheetLock);
    THolder<CSheet>& entry = m_sheets[name];
    if (!entry) {
        entry = THolder<CSheet>(new CSheet());
        entry->SetFile(name);
    }
    return entry;
}

THolder<CSheet> CDevice::FindSheet(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_sheetLock);
    // Unlike operator[], find adds no entry, so asking for an unknown name leaves the map as it
    // was.
    const auto it = m_sheets.find(name);
    return it == m_sheets.end() ? THolder<CSheet>() : it->second;
}

THolder<CSheet> CDevice::CreateBlankSheet(unsigned width, unsigned height)
{
    std::lock_guard<std::mutex> lock(m_sheetLock);
    THolder<CSheet> sheet(new CSheet());
    sheet->SetSize(width, height, false);
    return sheet;
}

THolder<CSheet> CDevice::CreateNamedBlankSheet(unsigned width, unsigned height, const std::string& name)
{
    // Built and sized before the lock is taken, so other threads wait only for the exchange of the
    // entry.
    THolder<CSheet> sheet(new CSheet());
    sheet->SetSize(width, height, false);
    THolder<CSheet> replaced;
    std::lock_guard<std::mutex> lock(m_sheetLock);
    THolder<CSheet>& entry = m_sheets[name];
    replaced = std::move(entry); // released after the lock
    entry = sheet;
    return sheet;
}

void CDevice::SetSheet(const std::string& name, THolder<CSheet> sheet)
{
    // Declared before the lock and therefore destroyed after it: if this is the last reference to
    // the old sheet, its destructor runs with the mutex free.
    THolder<CSheet> replaced;
    std::lock_guard<std::mutex> lock(m_sheetLock);
    THolder<CSheet>& entry = m_sheets[name];
    replaced = std::move(entry);
    entry = std::move(sheet);
}

void CDevice::UnloadSheets(const std::list<std::string>& names, bool fully)
{
    std::lock_guard<std::mutex> lock(m_sheetLock);
    for (const std::string& name : names) {
        // Unloaded sheets keep their entries, so a later GetSheet returns the same object.
        const auto it = m_sheets.find(name);
        if (it == m_sheets.end() || !it->second)
            continue;
        if (fully)
            it->second->Unload();
        else
            it->second->UnloadTexture();
    }
}

void CDevice::UnloadAllSheets()
{
    // Outlives the lock, so the sheets are released with the mutex free.
    std::unordered_map<std::string, THolder<CSheet>> released;
    std::lock_guard<std::mutex> lock(m_sheetLock);
    for (auto& [name, sheet] : m_sheets)
        if (sheet)
            sheet->Unload();
    released.swap(m_sheets);
}

} // namespace Core

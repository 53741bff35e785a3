/*
 * Holds one shared table of item records by name; Load merges a file into it without clearing it
 * first.
 */
#include "app/gamedata/ItemCatalogue.h"

#include "platform/ticpp/ticpp.h"

CItemCatalogue& CItemCatalogue::Instance()
{
    static CItemCatalogue catalogue;
    return catalogue;
}

void CItemCatalogue::Load(const std::string& path)
{
    ticpp::Document document(path);
    document.LoadFile();
    ticpp::Iterator<ticpp::Element> child;
    for (child = child.begin(document.FirstChildElement()); child != child.end(); child++) {
        std::string name;
        Item item;
        child->GetAttribute("name", &name);
        child->GetAttribute("price", &item.price);
        child->GetAttribute("size", &item.size);
        // Stored after the three attribute reads, so an element that throws on one of them adds no
        // half-filled item.
        m_items[name] = item;
    }
}

const CItemCatalogue::Item* CItemCatalogue::Find(const std::string& name) const
{
    const auto found = m_items.find(name);
    return found == m_items.end() ? nullptr : &found->second;
}

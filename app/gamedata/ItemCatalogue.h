#pragma once
// The hidden-object item catalogue: the price and size of every hidden-object item, read from
// "Data/HOItemsData.xml" at start-up.
// The game-progress object (ispy/GameProgress.h) reads it and answers the game's price and size
// queries through it.

#include <string>
#include <unordered_map>

class CItemCatalogue {
public:
    struct Item {
        int price = 0;
        int size = 0;
    };

    static CItemCatalogue& Instance();

    // Reads the item file: the document's first element (any name) holds one child element per item
    // with the required attributes "name", "price" and "size" (integers); a later item of a name
    // replaces the earlier one. Errors are not handled here: a file that is missing or not XML, a
    // missing root, attribute or integer throws ticpp::Exception, keeping the items read before.
    void Load(const std::string& path);

    // Null for a name the catalogue lacks.
    const Item* Find(const std::string& name) const;
    // The item of that name; a name the catalogue lacks is added with price and size 0.
    Item& FindOrAdd(const std::string& name) { return m_items[name]; }
    void Clear() { m_items.clear(); }

private:
    std::unordered_map<std::string, Item> m_items;
};

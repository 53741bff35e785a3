#pragma once
// The cross-promotion screen's data file "images/funhaven/screenData.xml" and what a click on one of its
// picture items does.

#include <string>
#include <vector>

struct PromoItem {
    std::string image; // inside "images/funhaven/" (picture items)
    float posX = 0.0f; // centre, design pixels from the top left of the 1680 x 1050 area
    float posY = 0.0f;
    float width = 0.0f; // picture size, or the label's box for a text item
    float height = 0.0f;
    std::string onclick; // "close" (any letter case) or a web address
    std::string text; // UTF-8; not empty: the item is a text label
};

// Reads the data file: the root's second child element holds the items, one per child element, with the
// attributes "posX", "posY", "width", "height", "image", "onclick" and "text". False for a missing or
// malformed file, a root without two child elements or a number that does not convert; items read so
// far stay in out.
bool ReadPromoItems(const std::string& path, std::vector<PromoItem>& out);

// True when onclick asks for the screen to close ("close" in any letter case).
bool IsPromoClose(const std::string& onclick);

// What a click on a picture item with this onclick (not "close") did.
enum class PromoLinkResult { Opened, NotStarted, Refused };

// Opens an "http://" or "https://" address (scheme in any letter case, no blanks or control characters)
// in the desktop's browser: "xdg-open" started with the address as its only argument, no shell between.
// Anything else is refused and logged; nothing is run for it.
PromoLinkResult OpenPromoLink(const std::string& onclick);

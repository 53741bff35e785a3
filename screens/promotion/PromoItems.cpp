/*
 * Turns the promotion data file into PromoItem records and decides what an item's onclick does.
 * ReadPromoItems relies on ticpp's exceptions: a parse error at any point ends in the one catch
 * and becomes false. OpenPromoLink checks the scheme and the characters before it starts a
 * program.
 */
#include "screens/promotion/PromoItems.h"

#include "app/profiles/DesktopFolders.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "platform/ticpp/ticpp.h"

#include <exception>

namespace {

bool HasWebScheme(const std::string& text)
{
    for (const char* scheme : { "http://", "https://" }) {
        const std::string prefix(scheme);
        if (text.size() > prefix.size() && StringEqualsIgnoreCase(text.substr(0, prefix.size()), prefix))
            return true;
    }
    return false;
}

bool IsPlainAddress(const std::string& text)
{
    // Unsigned, so that bytes from 0x80 up pass as large values; as negative chars they would be
    // refused like blanks.
    for (const unsigned char c : text) {
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

} // namespace

bool ReadPromoItems(const std::string& path, std::vector<PromoItem>& out)
{
    try {
        ticpp::Document document(path);
        document.LoadFile();
        ticpp::Element* root = document.FirstChildElement();
        // ticpp throws when one of these elements is missing, so list is not null below.
        ticpp::Element* list = root->FirstChildElement()->NextSiblingElement();
        // With false the end of the list comes back as null instead of an exception.
        for (ticpp::Element* element = list->FirstChildElement(false); element;
             element = element->NextSiblingElement(false)) {
            PromoItem item;
            // A missing number keeps its default 0; one that does not convert throws before the
            // item is stored.
            element->GetAttribute("posX", &item.posX, false);
            element->GetAttribute("posY", &item.posY, false);
            element->GetAttribute("width", &item.width, false);
            element->GetAttribute("height", &item.height, false);
            item.image = element->GetAttribute("image");
            item.onclick = element->GetAttribute("onclick");
            item.text = element->GetAttribute("text");
            out.push_back(std::move(item));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsPromoClose(const std::string& onclick) { return StringEqualsIgnoreCase(onclick, "close"); }

PromoLinkResult OpenPromoLink(const std::string& onclick)
{
    if (!HasWebScheme(onclick) || !IsPlainAddress(onclick)) {
        Core::Log("FunHaven:\tthe item's onclick \"" + onclick + "\" is not a web address; ignored");
        return PromoLinkResult::Refused;
    }
    if (!Desktop::StartDetached("xdg-open", { onclick })) {
        Core::Log("FunHaven:\tcould not start xdg-open for \"" + onclick + "\"");
        return PromoLinkResult::NotStarted;
    }
    return PromoLinkResult::Opened;
}

/*
 * Keeps a table of name and value texts filled from XML and answers lookups in it. LoadFile
 * replaces the whole table, while LoadNameValueTable merges further entries into the table it is
 * given. DevAttributeEquals asks the shared instance, so its answer depends on what was loaded
 * into that instance before.
 */
#include "app/gamedata/DevAttributes.h"

#include "core3/StringUtils.h"
#include "platform/ticpp/ticpp.h"

#include <vector>

CDevAttributes& CDevAttributes::Instance()
{
    static CDevAttributes instance;
    return instance;
}

void CDevAttributes::Load() { LoadFile(g_devAttributesFile); }

void CDevAttributes::LoadFile(const std::string& path)
{
    ticpp::Document document(path);
    try {
        // Parsing has a try block of its own: a file that fails here returns before the clear
        // below, so the old table survives.
        document.LoadFile();
    } catch (const ticpp::Exception&) {
        return;
    }
    m_values.clear();
    try {
        ticpp::Element* root = document.FirstChildElement();
        ticpp::Iterator<ticpp::Element> entry;
        for (entry = entry.begin(root); entry != entry.end(); entry++) {
            std::string name;
            std::string value;
            entry->GetAttribute("name", &name);
            entry->GetAttribute("value", &value);
            m_values[name] = value;
        }
    } catch (const ticpp::Exception&) {
        // The entries read so far stay.
    }
}

std::string CDevAttributes::Get(const std::string& name) const
{
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::string() : found->second;
}

bool DevAttributeEquals(const std::string& name, const std::string& value)
{
    return StringEqualsIgnoreCase(CDevAttributes::Instance().Get(name), value);
}

void LoadNameValueTable(CDevAttributes& table, const std::string& dottedPath, const std::string& keyAttribute,
    const std::string& valueAttribute)
{
    const std::vector<std::string> pieces = SplitString(dottedPath, ".", -1);
    if (pieces.size() < 3)
        return;
    // "config.switches.Items" opens config/switches.xml and looks for its node Items; pieces after
    // the third are not used.
    ticpp::Document document(pieces[0] + "/" + pieces[1] + ".xml");
    try {
        document.LoadFile();
        ticpp::Node* node = document.FirstChild(pieces[2]);
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(node); child != child.end(); child++) {
            const std::string value = child->GetAttribute(valueAttribute);
            const std::string key = child->GetAttribute(keyAttribute);
            table.m_values[key] = value;
        }
    } catch (const ticpp::Exception&) {
        // The entries stored so far stay.
    }
}

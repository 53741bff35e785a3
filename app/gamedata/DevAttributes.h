#pragma once
// Developer switches: named text values read from "devattributes.xml" in the program folder. Game code
// asks whether a switch has a value (so far only "MaskParticles", compared with "Off"); a switch that
// the file does not name reads as an empty text, so a missing file leaves every feature on.

#include "app/gamedata/StaticDefaults.h" // g_devAttributesFile, the name of the attribute file

#include <string>
#include <unordered_map>

class CDevAttributes {
public:
    // The one table of the program; empty until the first Load.
    static CDevAttributes& Instance();

    // Reloads the table from g_devAttributesFile (see LoadFile).
    void Load();
    // Reloads the table from an XML file whose root element, whatever its name, holds one child element
    // per entry with the attributes "name" and "value"; a later entry of a name replaces an earlier one.
    // A file that is missing or does not parse leaves the table as it was. Otherwise the table is
    // emptied first, and an entry without "name" or "value" ends the reading there, keeping the entries
    // before it. Nothing is reported.
    void LoadFile(const std::string& path);

    // The value stored under name (matched byte for byte), or an empty text.
    std::string Get(const std::string& name) const;

private:
    friend void LoadNameValueTable(CDevAttributes& table, const std::string& dottedPath,
        const std::string& keyAttribute, const std::string& valueAttribute);

    std::unordered_map<std::string, std::string> m_values;
};

// True when the global table's value of name equals value, ignoring the case of ASCII letters.
bool DevAttributeEquals(const std::string& name, const std::string& value);

// Adds to table the children of an XML element: dottedPath "folder.file.element" names the file
// folder/file.xml and its first top-level node named element. For each child element of that node the
// value of valueAttribute is stored under the value of keyAttribute (a missing attribute reads as an
// empty text), inserting or replacing. The table is not cleared. A path of fewer than three pieces reads
// nothing; a file or node that cannot be read ends the work silently, keeping what was stored.
void LoadNameValueTable(CDevAttributes& table, const std::string& dottedPath, const std::string& keyAttribute,
    const std::string& valueAttribute);

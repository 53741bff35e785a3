/*
 * Reads attributes of the wrapped TinyXML element and turns their text into typed values. The
 * template read looks up the text, settles the missing case, then calls the Convert overload that
 * fits the type of the target pointer.
 */
#include "platform/ticpp/Element.h"

#include "platform/ticpp/Exception.h"

#include <locale>
#include <sstream>
#include <tinyxml.h>

namespace ticpp {

namespace {

    // The pointer's type alone picks the overload that names the type in an error message; its
    // value is not read.
    const char* TypeName(const bool*) { return "bool"; }
    const char* TypeName(const int*) { return "int"; }
    const char* TypeName(const float*) { return "float"; }
    const char* TypeName(const double*) { return "double"; }

    template <class T> void Convert(const std::string& text, T* value, const std::string& name)
    {
        std::istringstream in(text);
        // Fixes the decimal point as '.', so "0.5" reads alike under any global locale.
        in.imbue(std::locale::classic());
        T converted {};
        in >> converted;
        // The target is written only after this check, so a failed conversion leaves *value
        // unchanged.
        if (in.fail())
            throw Exception(
                "Attribute '" + name + "': could not convert \"" + text + "\" to " + TypeName(value));
        *value = converted;
    }

    // Overload resolution prefers this to the template for strings; a stream read would stop at
    // the first space, turning "a b" into "a".
    void Convert(const std::string& text, std::string* value, const std::string&) { *value = text; }

} // namespace

std::string Element::GetAttribute(const std::string& name) const
{
    const std::string* text = m_node->ToElement()->Attribute(name);
    return text ? *text : std::string();
}

template <class T> void Element::GetAttribute(const std::string& name, T* value, bool throwIfNotFound) const
{
    const std::string* text = m_node->ToElement()->Attribute(name);
    if (!text) {
        if (throwIfNotFound)
            throw Exception("Attribute '" + name + "' not found in element '" + m_node->ValueStr() + "'");
        return;
    }
    Convert(*text, value, name);
}

bool Element::HasAttribute(const std::string& name) const
{
    return m_node->ToElement()->Attribute(name) != nullptr;
}

template void Element::GetAttribute<bool>(const std::string&, bool*, bool) const;
template void Element::GetAttribute<int>(const std::string&, int*, bool) const;
template void Element::GetAttribute<float>(const std::string&, float*, bool) const;
template void Element::GetAttribute<double>(const std::string&, double*, bool) const;
template void Element::GetAttribute<std::string>(const std::string&, std::string*, bool) const;

} // namespace ticpp

#pragma once
// An XML element and its attributes.
//
// Typed reads convert the attribute's text as a "C"-locale input stream reads a number: leading white
// space is skipped, a sign is allowed, and the reading stops at the first character that cannot belong
// to the number ("12px" reads as 12). Empty, non-numeric and out-of-range texts throw ticpp::Exception.
// A bool is read as the number 0 or 1 ("true" and "2" throw). A std::string read takes the text as it
// is.

#include "platform/ticpp/Node.h"

#include <string>

namespace ticpp {

class Element : public Node {
public:
    // The attribute's text, or an empty string when the element has no attribute of that name.
    std::string GetAttribute(const std::string& name) const;

    // Stores the converted attribute in *value. A missing attribute throws, or with throwIfNotFound
    // false leaves *value as it was. Defined for bool, int, float, double and std::string.
    template <class T>
    void GetAttribute(const std::string& name, T* value, bool throwIfNotFound = true) const;

    bool HasAttribute(const std::string& name) const;

private:
    friend class detail::WrapperStore;
    using Node::Node;
};

extern template void Element::GetAttribute<bool>(const std::string&, bool*, bool) const;
extern template void Element::GetAttribute<int>(const std::string&, int*, bool) const;
extern template void Element::GetAttribute<float>(const std::string&, float*, bool) const;
extern template void Element::GetAttribute<double>(const std::string&, double*, bool) const;
extern template void Element::GetAttribute<std::string>(const std::string&, std::string*, bool) const;

} // namespace ticpp

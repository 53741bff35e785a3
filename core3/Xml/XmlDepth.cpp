#include "core3/Xml/XmlDepth.h"

#include "platform/ticpp/NestingCheck.h"

namespace Core::Xml {

// The same scan guards the documents of the XML layer over TinyXML.
bool NestsDeeperThan(const char* text, int limit) { return ticpp::detail::NestsDeeperThan(text, limit); }

} // namespace Core::Xml

#pragma once
// The XML parser descends recursively, one level per nested element, so a hostile nesting depth would
// overflow the stack. Readers of XML data files check the text with this pre-scan before they parse it.

namespace Core::Xml {

// Deepest element nesting that the readers of data files accept; real files need a handful of levels.
constexpr int kMaxXmlNesting = 256;

// True when elements in the zero-terminated XML text nest deeper than limit. Counts as the parser
// nests: start tags open a level, end tags and "/>" close one; comments, CDATA sections, declarations
// and processing instructions open none, and quoted attribute values are skipped. Where the text is
// not XML the count errs towards deeper, never shallower, than the parser would go.
bool NestsDeeperThan(const char* text, int limit);

} // namespace Core::Xml

#pragma once
// The XML parser descends one call per nested element, so a hostile nesting depth would overflow the
// stack. Documents check their text with this scan before parsing it.

namespace ticpp::detail {

// True when elements in the zero-terminated text nest deeper than limit. Start tags open a level, end
// tags and "/>" close one; comments, CDATA sections, declarations and processing instructions open none,
// and quoted attribute values are skipped. Where the text is not XML the count errs towards deeper.
bool NestsDeeperThan(const char* text, int limit);

} // namespace ticpp::detail

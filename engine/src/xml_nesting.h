#pragma once

namespace engine {

/// What a walk through a document's markup found before any parse.
enum class XmlNesting { Fits, TooDeep, Malformed };

/// Walks the zero-terminated `text` the way the XML parser reads it, without recursion:
/// comments, CDATA sections, processing instructions, DOCTYPE blocks, attribute values and text
/// are skipped as the parser skips them, so that only real start and end tags change the
/// depth. TooDeep when elements nest deeper than `maxDepth`; Malformed where the parser would
/// stop with an error before that.
XmlNesting scanXmlNesting(const char* text, int maxDepth);

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rapidxml {
template <class Ch>
class xml_node;
template <class Ch>
class xml_document;
}  // namespace rapidxml

namespace engine {

/// One element of a parsed document. Valid while its document lives.
class XmlElement {
  public:
    explicit XmlElement(const rapidxml::xml_node<char>& node) : node_(&node) {}
    explicit XmlElement(const rapidxml::xml_node<char>&& node) = delete;

    std::string_view name() const;
    /// The element's text, entities translated; nullptr when it has none (empty or only
    /// child elements).
    const char* text() const;
    /// Child and sibling elements; text between elements is skipped.
    std::optional<XmlElement> firstChild() const;
    std::optional<XmlElement> nextSibling() const;

  private:
    const rapidxml::xml_node<char>* node_;
};

/// A whole XML document read into memory. Malformed text, mismatched closing tags and elements
/// nested deeper than any description needs (256 levels) are refused.
class XmlDocument {
  public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    /// False when the text is not a well-formed document; the document is empty then.
    bool parse(std::string_view text);
    /// Whether the last parse was refused for its nesting alone.
    bool nestedTooDeep() const { return nestedTooDeep_; }
    /// The first top-level element.
    std::optional<XmlElement> root() const;

  private:
    std::vector<char> buffer_;
    std::unique_ptr<rapidxml::xml_document<char>> document_;
    bool parsed_ = false;
    bool nestedTooDeep_ = false;
};

}  // namespace engine

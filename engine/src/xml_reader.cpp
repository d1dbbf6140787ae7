// rapidxml reports a malformed document through parse_error_handler, which must not return:
// it jumps back to the parse call. rapidxml's parsing functions hold only pointers and
// characters, and the document's memory belongs to the caller, so the jump skips no destructor.
#define RAPIDXML_NO_EXCEPTIONS
#include "xml_reader.h"

#include "xml_nesting.h"

#include <rapidxml.hpp>

#include <csetjmp>

namespace engine {
namespace {

// rapidxml recurses once per nesting level; deeper documents are refused before parsing, so
// that hostile text cannot exhaust the stack. Property lists nest a few levels.
constexpr int kMaxDepth = 256;

thread_local std::jmp_buf* parseFailure = nullptr;

const rapidxml::xml_node<char>* elementFrom(const rapidxml::xml_node<char>* node) {
    while (node != nullptr && node->type() != rapidxml::node_element) {
        node = node->next_sibling();
    }
    return node;
}

std::optional<XmlElement> wrap(const rapidxml::xml_node<char>* node) {
    if (node == nullptr) {
        return std::nullopt;
    }
    return XmlElement(*node);
}

constexpr int kParseFlags = rapidxml::parse_validate_closing_tags;

// Kept free of objects with destructors: a malformed document jumps out of the parse.
bool parseInPlace(rapidxml::xml_document<char>& document, char* text) {
    std::jmp_buf failure;
    std::jmp_buf* const outer = parseFailure;
    if (setjmp(failure) != 0) {
        parseFailure = outer;
        return false;
    }
    parseFailure = &failure;
    document.parse<kParseFlags>(text);
    parseFailure = outer;
    return true;
}

}  // namespace

std::string_view XmlElement::name() const {
    return {node_->name(), node_->name_size()};
}

const char* XmlElement::text() const {
    return node_->value_size() > 0 ? node_->value() : nullptr;
}

std::optional<XmlElement> XmlElement::firstChild() const {
    return wrap(elementFrom(node_->first_node()));
}

std::optional<XmlElement> XmlElement::nextSibling() const {
    return wrap(elementFrom(node_->next_sibling()));
}

XmlDocument::XmlDocument() : document_(std::make_unique<rapidxml::xml_document<char>>()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::parse(std::string_view text) {
    document_->clear();
    parsed_ = false;
    buffer_.assign(text.begin(), text.end());
    buffer_.push_back('\0');
    nestedTooDeep_ = false;
    switch (scanXmlNesting(buffer_.data(), kMaxDepth)) {
        case XmlNesting::Fits:
            break;
        case XmlNesting::TooDeep:
            nestedTooDeep_ = true;
            return false;
        case XmlNesting::Malformed:
            return false;
    }
    parsed_ = parseInPlace(*document_, buffer_.data());
    if (!parsed_) {
        document_->clear();
    }
    return parsed_;
}

std::optional<XmlElement> XmlDocument::root() const {
    if (!parsed_) {
        return std::nullopt;
    }
    return wrap(elementFrom(document_->first_node()));
}

}  // namespace engine

namespace rapidxml {

void parse_error_handler(const char*, void*) {
    std::longjmp(*engine::parseFailure, 1);
}

}  // namespace rapidxml

#include "xml_nesting.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// The character classes of the parser (rapidxml): a name ends at white space or one of a few
// marks, text at '<', an attribute value at its quote; the end of the text ends everything.
bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool inElementName(char c) {
    return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?';
}

bool inAttributeName(char c) {
    return inElementName(c) && c != '<' && c != '=' && c != '!';
}

/// Reads one document the way the parser does, keeping the open elements' names on a list of
/// its own where the parser recurses once per level.
class NestingScan {
  public:
    NestingScan(const char* text, int maxDepth) : at_(text), maxDepth_(maxDepth) {}

    XmlNesting run() {
        if (std::strncmp(at_, "\xEF\xBB\xBF", 3) == 0) {
            at_ += 3;
        }
        while (true) {
            skipSpace();
            if (open_.empty()) {
                if (*at_ == '\0') {
                    return XmlNesting::Fits;
                }
                if (*at_ != '<') {
                    return XmlNesting::Malformed;
                }
                ++at_;
            } else if (!contentsUpToMarkup()) {
                return XmlNesting::Malformed;
            } else if (at_[1] == '/') {
                if (!closeElement()) {
                    return XmlNesting::Malformed;
                }
                continue;
            } else {
                ++at_;
            }
            if (const XmlNesting node = readNode(); node != XmlNesting::Fits) {
                return node;
            }
        }
    }

  private:
    void skipSpace() {
        while (isSpace(*at_)) {
            ++at_;
        }
    }

    /// Moves past `end`; false when the text ends first.
    bool skipPast(const char* end) {
        const char* found = std::strstr(at_, end);
        if (found == nullptr) {
            return false;
        }
        at_ = found + std::strlen(end);
        return true;
    }

    /// Inside an element: moves past text to the next '<'; false at the end of the text.
    /// Entities in text never hold a '<', so the parser stops where this does.
    bool contentsUpToMarkup() {
        while (*at_ != '\0' && *at_ != '<') {
            ++at_;
        }
        return *at_ == '<';
    }

    /// At the name of an end tag's "</": it must close the innermost open element.
    bool closeElement() {
        at_ += 2;
        const char* name = at_;
        while (inElementName(*at_)) {
            ++at_;
        }
        if (std::string_view(name, static_cast<std::size_t>(at_ - name)) != open_.back()) {
            return false;
        }
        skipSpace();
        if (*at_ != '>') {
            return false;
        }
        ++at_;
        open_.pop_back();
        return true;
    }

    /// Past a '<' that does not start an end tag.
    XmlNesting readNode() {
        if (*at_ == '?') {
            // The XML declaration and processing instructions alike.
            ++at_;
            return skipPast("?>") ? XmlNesting::Fits : XmlNesting::Malformed;
        }
        if (*at_ == '!') {
            return readBangNode() ? XmlNesting::Fits : XmlNesting::Malformed;
        }
        return readElement();
    }

    bool readBangNode() {
        if (std::strncmp(at_, "!--", 3) == 0) {
            at_ += 3;
            return skipPast("-->");
        }
        if (std::strncmp(at_, "![CDATA[", 8) == 0) {
            at_ += 8;
            return skipPast("]]>");
        }
        if (std::strncmp(at_, "!DOCTYPE", 8) == 0 && isSpace(at_[8])) {
            at_ += 9;
            return skipDoctype();
        }
        // Any other "<!" is skipped up to its '>'.
        ++at_;
        return skipPast(">");
    }

    /// A DOCTYPE runs to its '>', past bracketed blocks counted by bracket alone.
    bool skipDoctype() {
        while (*at_ != '>') {
            if (*at_ == '\0') {
                return false;
            }
            if (*at_ == '[') {
                ++at_;
                for (int brackets = 1; brackets > 0; ++at_) {
                    if (*at_ == '\0') {
                        return false;
                    }
                    brackets += *at_ == '[' ? 1 : *at_ == ']' ? -1 : 0;
                }
            } else {
                ++at_;
            }
        }
        ++at_;
        return true;
    }

    XmlNesting readElement() {
        const char* name = at_;
        while (inElementName(*at_)) {
            ++at_;
        }
        if (at_ == name) {
            return XmlNesting::Malformed;
        }
        const std::string_view elementName(name, static_cast<std::size_t>(at_ - name));
        skipSpace();
        if (!skipAttributes()) {
            return XmlNesting::Malformed;
        }
        if (*at_ == '/') {
            ++at_;
            if (*at_ != '>') {
                return XmlNesting::Malformed;
            }
            ++at_;
            return XmlNesting::Fits;
        }
        if (*at_ != '>') {
            return XmlNesting::Malformed;
        }
        ++at_;
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            return XmlNesting::TooDeep;
        }
        open_.push_back(elementName);
        return XmlNesting::Fits;
    }

    /// Attributes up to the tag's end. Entities in a value never hold its quote.
    bool skipAttributes() {
        while (inAttributeName(*at_)) {
            while (inAttributeName(*at_)) {
                ++at_;
            }
            skipSpace();
            if (*at_ != '=') {
                return false;
            }
            ++at_;
            skipSpace();
            const char quote = *at_;
            if (quote != '"' && quote != '\'') {
                return false;
            }
            ++at_;
            while (*at_ != '\0' && *at_ != quote) {
                ++at_;
            }
            if (*at_ != quote) {
                return false;
            }
            ++at_;
            skipSpace();
        }
        return true;
    }

    const char* at_;
    const int maxDepth_;
    std::vector<std::string_view> open_;
};

}  // namespace

XmlNesting scanXmlNesting(const char* text, int maxDepth) {
    return NestingScan(text, maxDepth).run();
}

}  // namespace engine

/*
 * Converts text between UTF-8 and the UTF-16 of Java strings, by way of single code points. It
 * goes through NewString and GetStringRegion because JNI's own UTF functions use modified UTF-8,
 * which encodes characters above U+FFFF differently. Input that is malformed in either direction
 * yields replacement characters instead of a failure, so one bad byte does not lose the whole
 * text.
 */
#include "java_strings.h"

#include <vector>

#include "java_vm.h"

namespace tinselfit::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one code point at `i`, advancing it; malformed input gives U+FFFD and one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // Continuation bytes, payload bits of the lead byte, and the smallest code point allowed
    // for that length (a longer encoding than needed is malformed).
    struct Form {
        unsigned char mask, pattern, payload;
        int extra;
        char32_t minimum;
    };
    // Forms for two, three and four bytes. The patterns exclude each other, so at most one fits:
    // lead 0xE2 masked with 0xF0 is 0xE0, which picks the second row with two more bytes.
    constexpr Form forms[] = {
        {0xE0, 0xC0, 0x1F, 1, 0x80}, {0xF0, 0xE0, 0x0F, 2, 0x800}, {0xF8, 0xF0, 0x07, 3, 0x10000}};
    const Form* form = nullptr;
    for (const Form& candidate : forms) {
        if ((lead & candidate.mask) == candidate.pattern) {
            form = &candidate;
        }
    }
    // Reached for a stray continuation byte (0x80 to 0xBF) and for leads from 0xF8 up.
    if (form == nullptr) {
        return kReplacement;
    }
    const int extra = form->extra;
    const char32_t minimum = form->minimum;
    char32_t code = lead & form->payload;
    // Reads ahead with its own index; `i` moves only on success, so after a broken sequence the
    // bytes behind the lead are decoded afresh.
    std::size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
        code = (code << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    // Turns away overlong forms (C0 80 would give 0, below the minimum 0x80), values past the
    // Unicode range, and surrogates, which are not characters on their own.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return kReplacement;
    }
    i = j;
    return code;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

jstring newJavaString(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> utf16;
    // Enough for any input: a unit takes at least one byte, and a pair comes from four.
    utf16.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = decodeUtf8(utf8, i);
        // Code points above U+FFFF need a surrogate pair. U+1F600 has offset 0xF600, whose upper
        // ten bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
        if (code >= 0x10000) {
            const char32_t offset = code - 0x10000;
            utf16.push_back(static_cast<jchar>(0xD800 + (offset >> 10)));
            utf16.push_back(static_cast<jchar>(0xDC00 + (offset & 0x3FF)));
        } else {
            utf16.push_back(static_cast<jchar>(code));
        }
    }
    jstring result = env->NewString(utf16.data(), static_cast<jsize>(utf16.size()));
    if (result == nullptr) {
        clearPendingException(env, "NewString");
    }
    return result;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> utf16(static_cast<std::size_t>(length));
    // Copies the characters into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, utf16.data());
    if (clearPendingException(env, "GetStringRegion")) {
        return {};
    }
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // A high surrogate counts only with a low one right behind it; the two are joined and the
        // second is skipped. A surrogate left alone is replaced below, as UTF-8 cannot hold it.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        appendUtf8(out, code);
    }
    return out;
}

}  // namespace tinselfit::jni

/*
 * Reads a particle effect from an XML property list into a ParticleConfig. The bytes become text,
 * Parser walks the key and value pairs of the top dict, and a table of setters stores each known
 * number. After the last pair it checks the required values, brings excessive ones within limits
 * and decodes an embedded picture. A malformed file is logged once with its name and gives
 * nothing, while an excessive value or an unreadable picture only brings a warning.
 */
#include "engine/particle_config.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "embedded_picture.h"
#include "engine/log.h"
#include "engine/quoted_text.h"
#include "regular_file.h"
#include "xml_reader.h"

namespace engine {
namespace {

/// Text from a file is shown in log lines escaped and cut to this many bytes.
constexpr std::size_t kLoggedTextBytes = 64;

std::string fileTextForLog(std::string_view fileText) {
    return quotedForLog(fileText, kLoggedTextBytes);
}

using NumberSetter = void (*)(ParticleConfig&, double);

// Ties a key of the file to a function without captures that stores its number. Setters do no
// checking of their own, so Parser::read must validate a value before calling one.
struct NumberKey {
    std::string_view key;
    NumberSetter set;
};

float asFloat(double v) {
    return static_cast<float>(v);
}

// Makes a table entry for a float member; the member may be a nested one, such as startColor.r.
#define TINSELFIT_FLOAT_KEY(name, member)                                \
    NumberKey {                                                          \
        name, [](ParticleConfig& c, double v) { c.member = asFloat(v); } \
    }

// Every numeric setting of the file format and where it goes; other keys are ignored.
const NumberKey kNumberKeys[] = {
    TINSELFIT_FLOAT_KEY("duration", duration),
    TINSELFIT_FLOAT_KEY("particleLifespan", lifespan),
    TINSELFIT_FLOAT_KEY("particleLifespanVariance", lifespanVariance),
    TINSELFIT_FLOAT_KEY("angle", angle),
    TINSELFIT_FLOAT_KEY("angleVariance", angleVariance),
    TINSELFIT_FLOAT_KEY("speed", speed),
    TINSELFIT_FLOAT_KEY("speedVariance", speedVariance),
    TINSELFIT_FLOAT_KEY("startParticleSize", startSize),
    TINSELFIT_FLOAT_KEY("startParticleSizeVariance", startSizeVariance),
    TINSELFIT_FLOAT_KEY("finishParticleSize", finishSize),
    TINSELFIT_FLOAT_KEY("finishParticleSizeVariance", finishSizeVariance),
    TINSELFIT_FLOAT_KEY("rotationStart", rotationStart),
    TINSELFIT_FLOAT_KEY("rotationStartVariance", rotationStartVariance),
    TINSELFIT_FLOAT_KEY("rotationEnd", rotationEnd),
    TINSELFIT_FLOAT_KEY("rotationEndVariance", rotationEndVariance),
    TINSELFIT_FLOAT_KEY("startColorRed", startColor.r),
    TINSELFIT_FLOAT_KEY("startColorGreen", startColor.g),
    TINSELFIT_FLOAT_KEY("startColorBlue", startColor.b),
    TINSELFIT_FLOAT_KEY("startColorAlpha", startColor.a),
    TINSELFIT_FLOAT_KEY("startColorVarianceRed", startColorVariance.r),
    TINSELFIT_FLOAT_KEY("startColorVarianceGreen", startColorVariance.g),
    TINSELFIT_FLOAT_KEY("startColorVarianceBlue", startColorVariance.b),
    TINSELFIT_FLOAT_KEY("startColorVarianceAlpha", startColorVariance.a),
    TINSELFIT_FLOAT_KEY("finishColorRed", finishColor.r),
    TINSELFIT_FLOAT_KEY("finishColorGreen", finishColor.g),
    TINSELFIT_FLOAT_KEY("finishColorBlue", finishColor.b),
    TINSELFIT_FLOAT_KEY("finishColorAlpha", finishColor.a),
    TINSELFIT_FLOAT_KEY("finishColorVarianceRed", finishColorVariance.r),
    TINSELFIT_FLOAT_KEY("finishColorVarianceGreen", finishColorVariance.g),
    TINSELFIT_FLOAT_KEY("finishColorVarianceBlue", finishColorVariance.b),
    TINSELFIT_FLOAT_KEY("finishColorVarianceAlpha", finishColorVariance.a),
    TINSELFIT_FLOAT_KEY("sourcePositionx", sourcePosition.x),
    TINSELFIT_FLOAT_KEY("sourcePositiony", sourcePosition.y),
    TINSELFIT_FLOAT_KEY("sourcePositionVariancex", sourcePositionVariance.x),
    TINSELFIT_FLOAT_KEY("sourcePositionVariancey", sourcePositionVariance.y),
    TINSELFIT_FLOAT_KEY("gravityx", gravity.x),
    TINSELFIT_FLOAT_KEY("gravityy", gravity.y),
    TINSELFIT_FLOAT_KEY("radialAcceleration", radialAcceleration),
    TINSELFIT_FLOAT_KEY("radialAccelVariance", radialAccelVariance),
    TINSELFIT_FLOAT_KEY("tangentialAcceleration", tangentialAcceleration),
    TINSELFIT_FLOAT_KEY("tangentialAccelVariance", tangentialAccelVariance),
    TINSELFIT_FLOAT_KEY("maxRadius", maxRadius),
    TINSELFIT_FLOAT_KEY("maxRadiusVariance", maxRadiusVariance),
    TINSELFIT_FLOAT_KEY("minRadius", minRadius),
    TINSELFIT_FLOAT_KEY("minRadiusVariance", minRadiusVariance),
    TINSELFIT_FLOAT_KEY("rotatePerSecond", rotatePerSecond),
    TINSELFIT_FLOAT_KEY("rotatePerSecondVariance", rotatePerSecondVariance),
    {"maxParticles",
     [](ParticleConfig& c, double v) {
         // Only the sign matters here; what a phone can draw is applied after reading.
         c.maxParticles =
             static_cast<int>(std::clamp(v, -1.0, static_cast<double>(kMostParticles) + 1.0));
     }},
    {"emitterType",
     [](ParticleConfig& c, double v) {
         // Any value but 1 would select gravity here, which is why read lets only 0 and 1 through.
         c.mode = v == 1.0 ? ParticleConfig::Mode::Radial : ParticleConfig::Mode::Gravity;
     }},
    {"blendFuncSource",
     [](ParticleConfig& c, double v) { c.blendSource = static_cast<std::uint32_t>(v); }},
    {"blendFuncDestination",
     [](ParticleConfig& c, double v) { c.blendDestination = static_cast<std::uint32_t>(v); }},
};

#undef TINSELFIT_FLOAT_KEY

// Returns null for an unknown key, which read takes as a setting to ignore.
const NumberKey* findNumberKey(std::string_view key) {
    for (const NumberKey& entry : kNumberKeys) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// Numbers may be written as <real>, <integer>, <string>, <true/> or <false/>.
std::optional<double> numberIn(const XmlElement& value) {
    const std::string_view kind = value.name();
    if (kind == "true") {
        return 1.0;
    }
    if (kind == "false") {
        return 0.0;
    }
    // Containers and other elements are refused here, before their text is looked at.
    if (kind != "real" && kind != "integer" && kind != "string") {
        return std::nullopt;
    }
    const char* text = value.text();
    if (text == nullptr) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // Allows white space after the number; strtod has already skipped any before it. The cast is
    // needed because isspace is undefined for negative char values.
    while (end != text && *end != '\0' && std::isspace(static_cast<unsigned char>(*end))) {
        ++end;
    }
    // The whole text must be one finite number: "12 " gives 12, while "12px", blank text, "inf"
    // and "nan" give nothing.
    if (end == text || *end != '\0' || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Accepts whole numbers from 0 to 4294967295. The setters cast to an unsigned 32-bit integer,
// which is undefined for a double outside that range.
bool isValidBlendFactor(double v) {
    return v >= 0.0 && v <= std::numeric_limits<std::uint32_t>::max() && v == std::floor(v);
}

class Parser {
  public:
    explicit Parser(const std::string& name) : name_(name) {}
    // The parser keeps only a reference to the name, so a temporary, which would be gone before
    // parse runs, is refused at compile time.
    explicit Parser(const std::string&& name) = delete;

    std::optional<ParticleConfig> parse(const std::string& xml) {
        XmlDocument document;
        if (!document.parse(xml)) {
            return fail(document.nestedTooDeep() ? "elements nested deeper than 256 levels"
                                                 : "not well-formed XML");
        }
        const std::optional<XmlElement> dict = topDict(document);
        if (!dict) {
            return fail("no top-level dict");
        }
        ParticleConfig config;
        std::string embeddedData;
        // Keys and values are siblings in turn. The body moves key on to its value, and the loop
        // step then moves from that value to the next key.
        for (std::optional<XmlElement> key = dict->firstChild(); key; key = key->nextSibling()) {
            // Catches two values in a row as well as a key element without text, since either
            // breaks the pairing.
            if (key->name() != "key" || key->text() == nullptr) {
                // Built in place: GCC 12 at -O3 warns falsely (-Wrestrict) on "<" + name + ">".
                std::string element = "<";
                element.append(key->name()).push_back('>');
                return fail("expected a key, found " + fileTextForLog(element));
            }
            const std::string_view keyName = key->text();
            const std::optional<XmlElement> value = key->nextSibling();
            if (!value) {
                return fail("key " + fileTextForLog(keyName) + " has no value");
            }
            if (!read(config, embeddedData, keyName, *value)) {
                // read has already logged the reason, so a second warning is not given.
                return std::nullopt;
            }
            key = value;
        }
        // Both checks come before the limits are applied; otherwise a lifespan of zero would be
        // raised to the shortest one instead of being refused. A count such as 0.5 has been cut to
        // 0 by its setter and fails here.
        if (config.maxParticles <= 0) {
            return fail("maxParticles must be positive");
        }
        // Written as a negated comparison so that NaN would fail too.
        if (!(config.lifespan > 0.0f)) {
            return fail("particleLifespan must be positive");
        }
        keepWithinWhatAPhoneDraws(config);
        if (!embeddedData.empty()) {
            // Decoded only after the rest of the file has been accepted. A bad picture does not
            // fail the file: embeddedTexture stays empty and the config is still returned.
            config.embeddedTexture = decodeEmbeddedPicture(embeddedData);
            if (!config.embeddedTexture) {
                warn("textureImageData is not a readable picture; using textureFileName");
            }
        }
        return config;
    }

  private:
    static std::optional<XmlElement> topDict(const XmlDocument& document) {
        std::optional<XmlElement> root = document.root();
        // The plist wrapper is optional: a document whose root is the dict itself is accepted too.
        // Inside a plist, only the first child is considered.
        if (root && root->name() == "plist") {
            root = root->firstChild();
        }
        if (!root || root->name() != "dict") {
            return std::nullopt;
        }
        return root;
    }

    // Stores one pair and returns false, after logging why, when its value is unusable. Unknown
    // keys succeed whatever their value holds, and a repeated key overwrites the earlier value.
    bool read(ParticleConfig& config, std::string& embeddedData, std::string_view key,
              const XmlElement& value) {
        if (key == "textureFileName" || key == "textureImageData") {
            // An element without text counts as an empty string, which for textureImageData means
            // that no picture is decoded.
            const char* text = value.text();
            (key == "textureFileName" ? config.textureFileName : embeddedData) =
                text != nullptr ? text : "";
            return true;
        }
        const NumberKey* entry = findNumberKey(key);
        if (entry == nullptr) {
            return true;
        }
        const std::optional<double> number = numberIn(value);
        if (!number) {
            fail(std::string(key) + " is not a number");
            return false;
        }
        // Must run before the setter, whose cast relies on this range.
        if ((key == "blendFuncSource" || key == "blendFuncDestination") &&
            !isValidBlendFactor(*number)) {
            fail(std::string(key) + " is not a blend factor");
            return false;
        }
        if (key == "emitterType" && *number != 0.0 && *number != 1.0) {
            fail("emitterType must be 0 (gravity) or 1 (radial)");
            return false;
        }
        entry->set(config, *number);
        return true;
    }

    /// Counts, lifespans and so rates beyond what a phone can draw each frame are brought
    /// within it, with one warning for the file.
    void keepWithinWhatAPhoneDraws(ParticleConfig& config) const {
        std::string clamped;
        // The setter caps the count at one above the limit rather than at the limit, so an
        // excessive count is still noticed here and warned about.
        if (config.maxParticles > kMostParticles) {
            clamped += " maxParticles to " + std::to_string(kMostParticles) + ";";
            config.maxParticles = kMostParticles;
        }
        if (config.lifespan < kShortestParticleLifespan) {
            clamped += " particleLifespan to 0.05 s;";
            config.lifespan = kShortestParticleLifespan;
        }
        // Uses the count and lifespan as already limited. Nothing is stored for the rate, since
        // emissionRate applies the cap at each call: 200 particles living 0.05 s would ask for
        // 4000 a second, above the 2000 named in the message.
        if (static_cast<float>(config.maxParticles) / config.lifespan > kMostParticlesPerSecond) {
            clamped += " the emission rate to 2000 a second;";
        }
        if (!clamped.empty()) {
            // Each part starts with a space and ends with a semicolon, so only the last semicolon
            // has to go for the parts to read as one sentence.
            clamped.pop_back();
            warn("more than a phone can draw; clamped" + clamped);
        }
    }

    void warn(const std::string& reason) const {
        logf(LogLevel::Warn, "engine", "particle file %s: %s", name_.c_str(), reason.c_str());
    }

    // Returns nullopt so that parse can log and leave in one statement.
    std::nullopt_t fail(const std::string& reason) const {
        warn(reason);
        return std::nullopt;
    }

    const std::string& name_;
};

}  // namespace

// Spreads the full count over one lifespan, so 100 particles living 2 s give 50 a second before
// the cap. The guard avoids dividing by zero for a config that did not come through the parser.
float ParticleConfig::emissionRate() const {
    if (maxParticles <= 0 || !(lifespan > 0.0f)) {
        return 0.0f;
    }
    return std::min(static_cast<float>(maxParticles) / lifespan, kMostParticlesPerSecond);
}

std::optional<ParticleConfig> parseParticleConfig(const std::string& xml, const std::string& name) {
    return Parser(name).parse(xml);
}

std::optional<ParticleConfig> particleConfigOf(const ResourceBytes& read, const std::string& name) {
    // A file that was read but holds no bytes is refused here, so the log says "empty" rather than
    // calling it malformed XML.
    if (!read.ok() || read.bytes.empty()) {
        logf(LogLevel::Warn, "engine", "particle file %s: cannot be read (%s)", name.c_str(),
             read.ok() ? "empty" : read.problem.c_str());
        return std::nullopt;
    }
    return parseParticleConfig(std::string(read.bytes.begin(), read.bytes.end()), name);
}

std::optional<ParticleConfig> loadParticleConfig(const std::string& path) {
    // The path also serves as the name in log lines.
    return particleConfigOf(readRegularFile(path, kMostParticleFileBytes, ReadPart::Whole), path);
}

}  // namespace engine

/*
 * Turns script commands into lines of text. formatCommand visits the variant with Formatter, whose
 * overloads each build one line; coordinates and wait times go through trimmedDecimal, which keeps
 * at most three and four decimals. atRecordedPrecision sends a point through the same text and
 * back.
 */
#include "script/writer.h"

#include <cstdio>
#include <cstdlib>

namespace script {
namespace {

std::string trimmedDecimal(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Without a point the zeros belong to the whole number and must stay.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A small negative value such as -0.0001 prints as -0.000 at three decimals and is trimmed to
    // -0.
    return text == "-0" ? "0" : text;
}

std::string formatPoint(DesignPoint p) {
    return formatCoordinate(p.x) + " " + formatCoordinate(p.y);
}

struct Formatter {
    std::string operator()(const command::Wait& c) const {
        return "wait " + trimmedDecimal(c.seconds, 4);
    }
    std::string operator()(const command::Tap& c) const { return "tap " + formatPoint(c.at); }
    std::string operator()(const command::Down& c) const { return "down " + formatPoint(c.at); }
    std::string operator()(const command::Move& c) const { return "move " + formatPoint(c.at); }
    std::string operator()(const command::Up& c) const { return "up " + formatPoint(c.at); }
    std::string operator()(const command::Drag& c) const {
        return "drag " + formatPoint(c.from) + " " + formatPoint(c.to) + " " +
               std::to_string(c.moves);
    }
    std::string operator()(const command::Back&) const { return "back"; }
    std::string operator()(const command::Pause&) const { return "pause"; }
    std::string operator()(const command::Resume&) const { return "resume"; }
    std::string operator()(const command::SurfaceLost&) const { return "surface-lost"; }
    std::string operator()(const command::HostCall& c) const {
        std::string line = std::string("host ") + hostMethodName(c.method);
        // An empty text adds no trailing space after the method name.
        return c.text.empty() ? line : line + " " + c.text;
    }
    std::string operator()(const command::StoreBool& c) const {
        return "store-bool " + c.key + (c.value ? " true" : " false");
    }
    std::string operator()(const command::Shot& c) const { return "shot " + c.name; }
};

}  // namespace

std::string formatCoordinate(float value) {
    return trimmedDecimal(static_cast<double>(value), 3);
}

std::string formatCommand(const Command& command) {
    return std::visit(Formatter{}, command);
}

DesignPoint atRecordedPrecision(DesignPoint point) {
    // 1.23456 becomes the text 1.235 and then the float for that text.
    const auto reread = [](float value) {
        return static_cast<float>(std::strtod(formatCoordinate(value).c_str(), nullptr));
    };
    return {reread(point.x), reread(point.y)};
}

}  // namespace script

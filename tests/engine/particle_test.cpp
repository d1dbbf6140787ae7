/*
 * Checks the reading of a particle description into a ParticleConfig and the running of a
 * ParticleEmitter from it, without a scene or a renderer. Small helpers build a plist from pairs
 * of key and value, parseOrFail turns it into a config, and run() moves an emitter on in steps of
 * a sixtieth of a second. Tests about warnings put a CapturingLogSink in place for the length of a
 * scope and then look at what it caught. Emitter tests fix the seed and mostly pick rates,
 * lifespans and speeds whose results can be worked out by hand.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/particle_emitter.h"

namespace {

using engine::BlendMode;
using engine::ParticleConfig;
using engine::ParticleEmitter;

constexpr float kStep = 1.0f / 60.0f;
// Comes from the build as a string macro; the sample description sparkle.plist is looked for in
// this folder.
const std::string kDataDir = TINSELFIT_TEST_DATA_DIR;

// std::to_string writes six decimals, so 1e-30 would come out as 0.000000. Tests that need so
// small a number write the element by hand.
std::string real(double v) {
    return "<real>" + std::to_string(v) + "</real>";
}

// A description with only the given keys, each followed by its value element.
std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Keys and values go in as they stand: a value must already be a whole element, and nothing is
    // escaped.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries) {
        xml += "<key>" + key + "</key>" + value + "\n";
    }
    return xml + "</dict></plist>\n";
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Reports a failed parse but still returns a config, the default one, so the caller never reads an
// empty optional. A fatal ASSERT is not possible here, since it needs a function that returns
// nothing.
ParticleConfig parseOrFail(const std::string& xml) {
    std::optional<ParticleConfig> config = engine::parseParticleConfig(xml, "test.plist");
    EXPECT_TRUE(config.has_value());
    return config.value_or(ParticleConfig{});
}

// One particle a second that lives long: the first particle's path is easy to follow.
std::vector<std::pair<std::string, std::string>> slowEmitter() {
    // The rate is maxParticles over lifespan, 10 / 10 s = 1 a second. Tests append their own keys
    // to this list before they build the plist.
    return {{"maxParticles", real(10)},     {"particleLifespan", real(10)},
            {"startParticleSize", real(8)}, {"startColorAlpha", real(1)},
            {"startColorRed", real(1)},     {"finishColorAlpha", real(1)}};
}

// Rounds to a whole number of steps, so 0.5 s is 30 updates and 0.1 s is 6. Plain truncation could
// lose a step when the float quotient falls just below the whole number.
void run(ParticleEmitter& emitter, float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) {
        emitter.update(kStep);
    }
}

TEST(ParticleConfigFile, ReadsADesignerFileWithItsEmbeddedPicture) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);

    const std::optional<ParticleConfig> config =
        engine::loadParticleConfig(kDataDir + "/sparkle.plist");

    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(config->mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(config->maxParticles, 60);
    EXPECT_FLOAT_EQ(config->duration, -1.0f);
    EXPECT_FLOAT_EQ(config->lifespan, 1.5f);
    // Derived, not read from the file: 60 particles / 1.5 s = 40 a second.
    EXPECT_FLOAT_EQ(config->emissionRate(), 40.0f);
    EXPECT_FLOAT_EQ(config->angle, 90.0f);
    EXPECT_FLOAT_EQ(config->speed, 150.0f);
    EXPECT_FLOAT_EQ(config->gravity.y, -120.0f);
    EXPECT_FLOAT_EQ(config->startSize, 24.0f);
    EXPECT_FLOAT_EQ(config->finishSize, 4.0f);
    EXPECT_FLOAT_EQ(config->rotationEnd, 180.0f);
    EXPECT_FLOAT_EQ(config->startColor.g, 0.9f);
    EXPECT_FLOAT_EQ(config->startColorVariance.b, 0.1f);
    EXPECT_FLOAT_EQ(config->finishColor.b, 0.2f);
    // The position is kept in the config although the emitter does not start its particles there,
    // as a later test shows.
    EXPECT_EQ(config->sourcePosition, (engine::Vec2{160.5f, 240.0f}));
    EXPECT_EQ(config->sourcePositionVariance, (engine::Vec2{40.0f, 8.0f}));
    EXPECT_EQ(config->blendSource, BlendMode::kSrcAlpha);
    EXPECT_EQ(config->blendDestination, BlendMode::kOne);
    EXPECT_EQ(config->textureFileName, "sparkle.png");
    ASSERT_TRUE(config->embeddedTexture.has_value());
    EXPECT_EQ(config->embeddedTexture->width, 2);
    // Red is 255 at an alpha of 128, so the decoded colours are not multiplied by their alpha.
    EXPECT_EQ(config->embeddedTexture->pixel(0, 1), (engine::Color4B{255, 200, 0, 128}));
    EXPECT_EQ(config->embeddedTexture->pixel(1, 0).a, 0);
}

// A setting accepts an integer, a real, a string with blanks around the number, an exponent (1e2
// gives 100) or a boolean (true gives 1). Keys that are not settings are passed over whatever
// their value is, even text or a list.
TEST(ParticleConfigFile, NumbersMayBeWrittenAsIntegersStringsOrBooleans) {
    const ParticleConfig config = parseOrFail(plist({
        {"maxParticles", "<integer>25</integer>"},
        {"particleLifespan", "<string> 2.5 </string>"},
        {"emitterType", "<integer>1</integer>"},
        {"maxRadius", "<real>1e2</real>"},
        {"rotatePerSecond", "<true/>"},
        {"configName", "<string>not a number, but not a setting either</string>"},
        {"someListOfTheTool", "<array><real>1</real></array>"},
    }));

    EXPECT_EQ(config.maxParticles, 25);
    EXPECT_FLOAT_EQ(config.lifespan, 2.5f);
    EXPECT_EQ(config.mode, ParticleConfig::Mode::Radial);
    EXPECT_FLOAT_EQ(config.maxRadius, 100.0f);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, 1.0f);
    // This key and the two blend keys are absent from the description, so these three lines pin
    // the defaults.
    EXPECT_FLOAT_EQ(config.finishSize, -1.0f);
    EXPECT_EQ(config.blendSource, BlendMode::kSrcAlpha);
    EXPECT_EQ(config.blendDestination, BlendMode::kOneMinusSrcAlpha);
}

// Three limits apply: 2000 particles, a lifespan of at least 0.05 s and 2000 births a second. The
// first case gives 2000 / 10 = 200 a second, the second 100 / 0.05 = 2000, just at the limit and
// so not mentioned. The third asks for 1000 / 0.1 = 10000 and has only its rate cut; maximum and
// lifespan stay, so emissionRate() is not always their quotient. The fourth hits all three, joined
// in one line.
TEST(ParticleConfigFile, MoreThanAPhoneCanDrawIsClampedWithOneWarning) {
    const struct {
        const char* name;
        double maxParticles;
        // Held as text because real() would write 1e-30 as zero, and a lifespan of zero is refused
        // instead of clamped.
        const char* lifespan;
        int clampedMaximum;
        float clampedLifespan;
        float rate;
        const char* warning;
    } cases[] = {
        {"a_million_particles", 1e6, "10", 2000, 10.0f, 200.0f, "maxParticles to 2000"},
        {"a_lifespan_of_nothing", 100.0, "1e-30", 100, 0.05f, 2000.0f,
         "particleLifespan to 0.05 s"},
        {"a_high_rate", 1000.0, "0.1", 1000, 0.1f, 2000.0f, "the emission rate to 2000 a second"},
        {"both", 1e9, "1e-30", 2000, 0.05f, 2000.0f,
         "maxParticles to 2000; particleLifespan to 0.05 s; the emission rate to 2000 a second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);

        const ParticleConfig config = parseOrFail(
            plist({{"maxParticles", real(c.maxParticles)},
                   {"particleLifespan", std::string("<real>") + c.lifespan + "</real>"}}));

        EXPECT_EQ(config.maxParticles, c.clampedMaximum);
        EXPECT_FLOAT_EQ(config.lifespan, c.clampedLifespan);
        EXPECT_FLOAT_EQ(config.emissionRate(), c.rate);
        // Fatal, because the next check reads the first line.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0],
                  std::string("W/engine: particle file test.plist: more than a phone can draw; "
                              "clamped ") +
                      c.warning);
    }
}

// Runs the clamped values for 600 steps, 10 s, and watches the peak, since the count after the
// last step alone could miss a higher one.
TEST(ParticleEmitterRun, AnEmitterAskingForTooMuchDrawsNoMoreThanThePhoneCan) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    ParticleEmitter emitter(parseOrFail(plist({{"maxParticles", real(1e6)},
                                               {"particleLifespan", "<real>1e-30</real>"},
                                               {"duration", real(-1)}})),
                            7);
    std::size_t most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        emitter.update(kStep);
        most = std::max(most, emitter.particles().size());
    }
    // 2000 a second, each living 0.05 s: about 100 alive at once.
    EXPECT_GT(most, 90u);
    // The ceiling is the clamped maxParticles. The lower bound before it makes sure that clamping
    // has not silenced the emitter.
    EXPECT_LE(most, 2000u);
}

TEST(ParticleConfigFile, AMalformedFileLogsOneWarningAndGivesNothing) {
    // A valid entry, placed before the fault in several cases so that the fault is what gets
    // reported.
    const std::string lifespan = "<key>particleLifespan</key><real>1</real>";
    // Each case pairs a text with the reason that must follow the file name in the log. The 100000
    // unclosed arrays are reported as too deep, not as malformed, so depth is judged first. A
    // maxParticles that is absent gives the same reason as one of zero. Quotes, backslashes, line
    // breaks and tabs from the file come out as backslash escapes, other control bytes as \x and
    // two digits, and a key of 100 letters is cut to 64.
    const struct {
        const char* name;
        std::string xml;
        std::string reason;
    } cases[] = {
        {"not_xml", "this is not <xml", "not well-formed XML"},
        {"mismatched_closing_tag", "<plist><dict>" + lifespan + "</plist></dict>",
         "not well-formed XML"},
        {"nested_beyond_any_description",
         "<plist><dict><key>a</key>" + repeated("<array>", 100000) + "</dict></plist>",
         "elements nested deeper than 256 levels"},
        {"no_dict", "<plist><array/></plist>", "no top-level dict"},
        {"text_where_a_number_belongs",
         plist({{"maxParticles", real(5)},
                {"particleLifespan", real(1)},
                {"speed", "<string>fast</string>"}}),
         "speed is not a number"},
        {"dict_where_a_number_belongs",
         plist({{"maxParticles", "<dict/>"}, {"particleLifespan", real(1)}}),
         "maxParticles is not a number"},
        {"key_without_value", "<plist><dict>" + lifespan + "<key>angle</key></dict></plist>",
         "key \"angle\" has no value"},
        {"value_without_key", "<plist><dict><real>1</real></dict></plist>",
         "expected a key, found \"<real>\""},
        // Text from the file stays on its line, escaped as the host's texts are, and is cut.
        {"odd_bytes_in_a_key",
         "<plist><dict>" + lifespan + "<key>a\"\\\nW/engine: \x1b[2J\t\x7f</key></dict></plist>",
         "key \"a\\\"\\\\\\nW/engine: \\x1b[2J\\t\\x7f\" has no value"},
        {"odd_bytes_in_an_element_name", "<plist><dict><r\x01\x02>1</r\x01\x02></dict></plist>",
         "expected a key, found \"<r\\x01\\x02>\""},
        {"a_long_key",
         "<plist><dict>" + lifespan + "<key>" + std::string(100, 'k') + "</key></dict></plist>",
         "key \"" + std::string(64, 'k') + "\" has no value"},
        {"no_particles", plist({{"maxParticles", real(0)}, {"particleLifespan", real(1)}}),
         "maxParticles must be positive"},
        {"no_maximum", plist({{"particleLifespan", real(1)}}), "maxParticles must be positive"},
        {"no_lifespan", plist({{"maxParticles", real(5)}, {"particleLifespan", real(0)}}),
         "particleLifespan must be positive"},
        {"unknown_emitter_type",
         plist(
             {{"maxParticles", real(5)}, {"particleLifespan", real(1)}, {"emitterType", real(3)}}),
         "emitterType must be 0 (gravity) or 1 (radial)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CapturingLogSink log;
        engine::ScopedLogSink scope(log);

        const std::optional<ParticleConfig> config =
            engine::parseParticleConfig(c.xml, "snow.plist");

        EXPECT_FALSE(config.has_value());
        // Comparing the whole log also proves that one fault gives one line and no follow-up
        // warnings.
        EXPECT_EQ(log.lines(), std::vector<std::string>{
                                   std::string("W/engine: particle file snow.plist: ") + c.reason});
    }
}

// parseParticleConfig is told which name to report; loadParticleConfig uses the path it was given,
// in full.
TEST(ParticleConfigFile, AMissingFileLogsOneWarningNamingIt) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);
    const std::string path = kDataDir + "/no-such-file.plist";

    EXPECT_FALSE(engine::loadParticleConfig(path).has_value());

    EXPECT_EQ(log.lines(), std::vector<std::string>{"W/engine: particle file " + path +
                                                    ": cannot be read (not found)"});
}

// An emitter built without a config stands in for one whose description failed to load. Two
// seconds, 120 updates, must leave it empty and inactive.
TEST(ParticleEmitter, TheEmitterOfABrokenFileEmitsNothing) {
    ParticleEmitter emitter;

    run(emitter, 2.0f);

    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_FALSE(emitter.active());
}

// Packs three bytes into a 24-bit number and writes it as four characters of six bits each. Bytes
// lacking at the end count as zero and their characters become '='. The single byte 0x4D gives n =
// 0x4D0000, whose top groups are 19 and 16, so the result is TQ==.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) |
                                (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
        // Breaks the line after 16 groups, that is 48 bytes or 64 characters; the first break
        // comes at i = 45. A PNG file is longer than 48 bytes, so the embedded pictures here
        // contain line breaks that the reader has to skip.
        if ((i / 3) % 16 == 15) {
            out += '\n';
        }
    }
    return out;
}

// windowBits 15 writes a zlib stream, 15 + 16 a gzip one.
std::vector<std::uint8_t> deflateWith(const std::vector<std::uint8_t>& bytes, int windowBits) {
    // Zeroed fields make zlib use its own allocation functions.
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the output can reach, so one deflate call with Z_FINISH
    // has room for the whole stream. It is asked after deflateInit2 because the bound depends on
    // the settings chosen there.
    std::vector<std::uint8_t> out(deflateBound(&stream, bytes.size()) + 32);
    // zlib declares its input pointer without const by default but does not write through it.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from its upper bound to the bytes actually written; leftover zeros would
    // otherwise be encoded with the picture.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The same PNG is embedded three ways and the description does not say which, so the reader must
// tell them apart by the data alone. All pixel bytes are compared, including a blue of 255 at
// alpha 64, which would change if colours were multiplied by alpha on the way.
TEST(ParticleConfigFile, EmbeddedPicturesMayBeGzipZlibOrPlainPng) {
    engine::Image picture(3, 1);
    picture.setPixel(0, 0, {255, 0, 0, 255});
    picture.setPixel(2, 0, {0, 0, 255, 64});
    const std::vector<std::uint8_t> png = engine::encodePng(picture);
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"gzip", base64(deflateWith(png, 15 + 16))},
        {"zlib", base64(deflateWith(png, 15))},
        {"plain", base64(png)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParticleConfig config =
            parseOrFail(plist({{"maxParticles", real(1)},
                               {"particleLifespan", real(1)},
                               {"textureImageData", "<string>" + c.data + "</string>"}}));
        ASSERT_TRUE(config.embeddedTexture.has_value());
        EXPECT_EQ(config.embeddedTexture->rgba, picture.rgba);
    }
}

// Bad picture data is a lesser fault than a bad number: the config is still returned, with one
// warning, and the picture's file name remains to fall back on.
TEST(ParticleConfigFile, UnreadableEmbeddedDataWarnsAndFallsBackToTheFileName) {
    engine::CapturingLogSink log;
    engine::ScopedLogSink scope(log);

    const std::optional<ParticleConfig> config = engine::parseParticleConfig(
        plist({{"maxParticles", real(1)},
               {"particleLifespan", real(1)},
               {"textureFileName", "<string>star.png</string>"},
               {"textureImageData", "<string>H4sIAAAA!!not base64</string>"}}),
        "star.plist");

    ASSERT_TRUE(config.has_value());
    EXPECT_FALSE(config->embeddedTexture.has_value());
    EXPECT_EQ(config->textureFileName, "star.png");
    EXPECT_EQ(log.lines().size(), 1u);
}

// Flattens the particles into eight floats each, in their stored order, so that two emitters can
// be compared exactly. A difference in count, order or value makes the lists unequal.
std::vector<float> snapshot(const ParticleEmitter& emitter) {
    std::vector<float> values;
    for (const engine::Particle& p : emitter.particles()) {
        values.insert(values.end(), {p.position.x, p.position.y, p.size, p.rotation, p.color.r,
                                     p.color.g, p.color.b, p.color.a});
    }
    return values;
}

TEST(ParticleEmitter, TheSameSeedAndStepsGiveTheSameParticles) {
    const ParticleConfig config = *engine::loadParticleConfig(kDataDir + "/sparkle.plist");
    ParticleEmitter first(config, 7);
    ParticleEmitter second(config, 7);
    ParticleEmitter otherSeed(config, 8);
    // Uneven on purpose: equal results must not depend on a steady frame rate. One round is about
    // 0.32 s and twenty about 6.4 s, several times the 1.5 s lifespan in the file, so particles
    // are born and die many times over.
    const float steps[] = {kStep, kStep, 0.05f, kStep, 0.001f, 0.2f, kStep};

    for (int round = 0; round < 20; ++round) {
        for (const float dt : steps) {
            first.update(dt);
            second.update(dt);
            otherSeed.update(dt);
        }
    }

    // Two empty emitters would also compare equal.
    ASSERT_FALSE(first.particles().empty());
    EXPECT_EQ(snapshot(first), snapshot(second));
    // A different seed has to show, or the equality above would hold even for an emitter that
    // ignored its seed.
    EXPECT_NE(snapshot(first), snapshot(otherSeed));
}

TEST(ParticleEmitter, ADurationSetAfterLoadingEndsEmission) {
    // 100 particles a second, each living 2 s; the file says "for ever".
    ParticleConfig config = parseOrFail(plist(
        {{"maxParticles", real(200)}, {"particleLifespan", real(2)}, {"duration", real(-1)}}));
    ParticleEmitter emitter(config, 1);

    // Replaces the endless duration from the config before the first update, so emission ends 0.3
    // s into the run.
    emitter.setDuration(0.3f);
    run(emitter, 0.5f);
    const std::size_t emitted = emitter.particles().size();
    // Now at 1.5 s. The oldest particle lives until 2 s, so none has died and an unchanged count
    // means that none was born either. The emitter still counts as active while particles live.
    run(emitter, 1.0f);

    // One at once, then one every 0.01 s for 0.3 s.
    EXPECT_NEAR(static_cast<double>(emitted), 31.0, 1.0);
    EXPECT_EQ(emitter.particles().size(), emitted);
    EXPECT_TRUE(emitter.active());
    // Now at 2.5 s. The last particle, born at about 0.3 s, died at about 2.3 s.
    run(emitter, 1.0f);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_FALSE(emitter.active());
}

// The rate is 10 / 2 s = 5 a second and lifespans vary from 1 to 3 s, so the living can outnumber
// maxParticles unless births are held back.
TEST(ParticleEmitter, NeverMoreThanMaxParticlesAlive) {
    // Lifespans up to 3 s at 5 a second would make 15 if nothing held the count.
    ParticleEmitter emitter(parseOrFail(plist({{"maxParticles", real(10)},
                                               {"particleLifespan", real(2)},
                                               {"particleLifespanVariance", real(1)}})),
                            3);
    std::size_t most = 0;

    for (int i = 0; i < 600; ++i) {
        // Each 50th update, the first included, is a long one of 0.5 s, in which two or three
        // births fall due at once; the limit has to hold there as well.
        emitter.update(i % 50 == 0 ? 0.5f : kStep);
        most = std::max(most, emitter.particles().size());
    }

    // Equality checks both sides: the limit is reached and never passed.
    EXPECT_EQ(most, 10u);
}

// The source position is where the designer's tool placed the emitter; the node's own position
// takes its place. After 0.1 s at one birth a second only the first particle exists, and without
// speed it is still exactly at the origin.
TEST(ParticleEmitter, ParticlesStartAtTheNodeWhateverTheDesignerSourcePosition) {
    std::vector<std::pair<std::string, std::string>> entries = slowEmitter();
    entries.push_back({"sourcePositionx", real(512)});
    entries.push_back({"sourcePositiony", real(300)});
    ParticleEmitter emitter(parseOrFail(plist(entries)), 1);

    run(emitter, 0.1f);

    ASSERT_EQ(emitter.particles().size(), 1u);
    EXPECT_EQ(emitter.particles()[0].position, (engine::Vec2{0.0f, 0.0f}));
}

// After 1 s at angle 0 the particle should be at x = 60 * 1 = 60 and y = -20 * 1 * 1 / 2 = -10.
// One step moves it one point along x, so the tolerances allow for the step in which it is born.
TEST(ParticleEmitter, GravityModeMovesAlongTheAngleAndFallsWithGravity) {
    std::vector<std::pair<std::string, std::string>> entries = slowEmitter();
    entries.push_back({"angle", real(0)});
    entries.push_back({"speed", real(60)});
    entries.push_back({"gravityy", real(-20)});
    ParticleEmitter emitter(parseOrFail(plist(entries)), 1);

    run(emitter, 1.0f);

    // Not a count of one, since the second particle is due at about this time. The first stays at
    // index 0.
    ASSERT_FALSE(emitter.particles().empty());
    const engine::Vec2 first = emitter.particles()[0].position;
    EXPECT_NEAR(first.x, 60.0f, 1.5f);
    EXPECT_NEAR(first.y, -10.0f, 1.0f);
}

// The radius shrinks from 100 to 0 over the 10 s lifespan, so it is 50 after 5 s. One step changes
// it by about 0.17, within the tolerance of 0.5.
TEST(ParticleEmitter, RadialModeCirclesFromTheMaximumTowardsTheMinimumRadius) {
    std::vector<std::pair<std::string, std::string>> entries = slowEmitter();
    entries.push_back({"emitterType", real(1)});
    entries.push_back({"maxRadius", real(100)});
    entries.push_back({"minRadius", real(0)});
    entries.push_back({"rotatePerSecond", real(90)});
    ParticleEmitter emitter(parseOrFail(plist(entries)), 1);

    emitter.update(kStep);
    // Taken by value, since the particle moves on in the run that follows. at() throws if there is
    // no particle, where an index would read past the end.
    const engine::Vec2 born = emitter.particles().at(0).position;
    run(emitter, 5.0f);
    const engine::Vec2 halfway = emitter.particles().at(0).position;

    EXPECT_NEAR(std::hypot(born.x, born.y), 100.0f, 0.5f);
    EXPECT_NEAR(std::hypot(halfway.x, halfway.y), 50.0f, 0.5f);
    // A quarter turn a second for 5 s: 450 degrees, from the +x axis to the +y axis.
    EXPECT_NEAR(halfway.x, 0.0f, 1.0f);
    EXPECT_NEAR(halfway.y, 50.0f, 1.0f);
}

// Halfway through a life of 1 s each value lies midway: size 10 + (30 - 10) * 0.5 = 20, rotation
// 45, red falling from 1 and blue rising from 0 to meet at 0.5. A finish red and a start blue that
// are absent count as zero.
TEST(ParticleEmitter, SizeColourAndRotationMoveFromStartToFinishOverALife) {
    ParticleEmitter emitter(parseOrFail(plist({{"maxParticles", real(1)},
                                               {"particleLifespan", real(1)},
                                               {"startParticleSize", real(10)},
                                               {"finishParticleSize", real(30)},
                                               {"rotationStart", real(0)},
                                               {"rotationEnd", real(90)},
                                               {"startColorRed", real(1)},
                                               {"startColorAlpha", real(1)},
                                               {"finishColorBlue", real(1)},
                                               {"finishColorAlpha", real(0)}})),
                            1);

    // The first update gives birth to the particle at age zero, and the 30 that follow bring it to
    // 0.5 s. One step more would make the size about 20.33, outside the tolerance of 0.01.
    emitter.update(kStep);
    run(emitter, 0.5f);

    ASSERT_EQ(emitter.particles().size(), 1u);
    const engine::Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.size, 20.0f, 0.01f);
    EXPECT_NEAR(p.rotation, 45.0f, 0.01f);
    EXPECT_NEAR(p.color.r, 0.5f, 0.001f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.001f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.001f);
}

// A premultiplied picture already carries alpha in its colours, so a source factor of kSrcAlpha
// would apply it twice: full red at alpha 0.5 is stored as 0.5 and would be drawn as 0.25. The
// first and third pairs therefore both end as normal(), the second as additive(), and a pair
// without kSrcAlpha as its source is kept as it is.
TEST(ParticleEmitter, BlendFromTheFileSuitsPremultipliedPictures) {
    const struct {
        std::uint32_t src, dst;
        BlendMode expected;
    } cases[] = {
        {BlendMode::kSrcAlpha, BlendMode::kOneMinusSrcAlpha, BlendMode::normal()},
        {BlendMode::kSrcAlpha, BlendMode::kOne, BlendMode::additive()},
        {BlendMode::kOne, BlendMode::kOneMinusSrcAlpha, BlendMode::normal()},
        {BlendMode::kDstColor, BlendMode::kZero, {BlendMode::kDstColor, BlendMode::kZero}},
    };
    for (const auto& c : cases) {
        ParticleConfig config;
        config.blendSource = c.src;
        config.blendDestination = c.dst;
        EXPECT_EQ(ParticleEmitter(config, 1).blendMode(), c.expected) << c.src << " " << c.dst;
    }
}

}  // namespace

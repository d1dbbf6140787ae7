/*
 * Runs particle systems inside a live scene and checks what reaches the renderer, the layer's
 * children and the log. A test writes a plist into the fixture's resource folder,
 * ParticleSystem::create makes a node of it, step() moves the scene on, and the last frame's quads
 * are compared with the emitter's own state. The cases cover drawing, the end of an emission,
 * broken or absent descriptions, the nesting limit and where a picture may come from. A file has
 * to be on disk before create names it, and particles are looked for once steps have run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine_test_fixture.h"

namespace engine {
namespace {

/// Ten particles a second, each living one second, at the node's origin, 8 points wide.
std::string description(const std::string& textureFile) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>maxParticles</key><integer>10</integer>"
        "<key>particleLifespan</key><real>1</real>"
        "<key>duration</key><real>-1</real>"
        "<key>emitterType</key><integer>0</integer>"
        "<key>startParticleSize</key><real>8</real>"
        "<key>finishParticleSize</key><real>8</real>"
        "<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>"
        "<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>"
        "<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>"
        "<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>"
        "<key>blendFuncSource</key><integer>770</integer>"
        "<key>blendFuncDestination</key><integer>771</integer>";
    // An empty name leaves the key out altogether, so tests that are not about pictures need no
    // picture file.
    if (!textureFile.empty()) {
        // The name goes in without XML escaping, so it must hold no angle bracket or ampersand.
        text += "<key>textureFileName</key><string>" + textureFile + "</string>";
    }
    return text + "</dict></plist>\n";
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

/// The description above, drawing "star.png", with `prolog` before its plist and `inside` at
/// the end of its dict.
std::string descriptionWith(const std::string& prolog, const std::string& inside) {
    std::string text = description("star.png");
    // Searched from the back, the tag found is the top dict's own closing one, so `inside` becomes
    // the dict's last entry.
    text.insert(text.rfind("</dict>"), inside);
    // Lands between the XML declaration and the plist element, where XML allows a DOCTYPE.
    text.insert(text.find("<plist"), prolog);
    return text;
}

/// Elements nested `levels` deep in all, the plist and its dict included.
std::string nestedTo(int levels) {
    // The plist and its dict are two levels and the arrays make up the rest: nestedTo(256) writes
    // 254 arrays, nestedTo(257) writes 255. The key before them is closed again and adds nothing
    // to their depth.
    return descriptionWith(
        "", "<key>deep</key>" + repeated("<array>", levels - 2) + repeated("</array>", levels - 2));
}

// Gives each test a running scene with one layer to hang systems on. The scene is handed to the
// director and the layer belongs to the scene, so `layer` is a plain pointer that owns nothing and
// is good only while that scene lives.
class ParticleSystemTest : public testing::EngineTest {
  protected:
    ParticleSystemTest() {
        auto scene = std::make_unique<Scene>();
        // Added before the scene is moved away, since `scene` is empty after the next line.
        layer = scene->addChild(std::make_unique<Layer>());
        director().runWithScene(std::move(scene));
    }

    // Replaces a file that is already there, which lets a test mend a broken description under the
    // same name. Binary mode keeps the bytes as given; the text must hold no null byte, since
    // fputs stops at the first.
    void writeFile(const std::string& name, const std::string& text) {
        std::FILE* file = std::fopen(resources.file(name).c_str(), "wb");
        // A fatal assertion returns from this helper only, so the calling test still runs on.
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }

    Layer* layer = nullptr;
};

// The description sets no speed, so a particle stays where it is born, at the node. A quad 8
// points wide around x = 383 runs from 379 to 387.
TEST_F(ParticleSystemTest, DrawsItsParticlesAsQuadsOfItsPictureAroundItsPosition) {
    ASSERT_TRUE(writePngFileAtomic(testing::solidImage(4, 4, {255, 255, 255, 255}),
                                   resources.file("star.png")));
    writeFile("hair_star.plist", description("star.png"));
    auto* sparkle = layer->addChild(ParticleSystem::create("hair_star.plist"), 5);
    sparkle->setPosition(383.0f, 604.0f);
    step(30);
    const auto& quads = renderer.lastQuads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.size(), sparkle->emitter().particles().size());
    EXPECT_EQ(quads[0].picture, sparkle->picture());
    // The pixels are not looked at; they are fetched so that isPlaceholder() is asked about a
    // picture that has been read.
    pictures().pixels(sparkle->picture());
    EXPECT_FALSE(pictures().isPlaceholder(sparkle->picture()));
    EXPECT_EQ(quads[0].blend, sparkle->emitter().blendMode());
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the quad: (379 +
    // 387) / 2 = 383.
    const Vec2 centre = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, 383.0f, 1.0f);
    EXPECT_NEAR(centre.y, 604.0f, 1.0f);
    EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 8.0f, 1e-3f);
}

// Emission stops at 0.5 s and a particle lives 1 s, so the last one is gone by about 1.5 s. The
// first 20 steps end while the system is still active, the 140 in all after the last death.
// Without setRemovedWhenFinished the finished node stays a child of the layer.
TEST_F(ParticleSystemTest, AShortEmissionDiesOutAndLeavesTheNodeInPlace) {
    writeFile("dressuppartical.plist", description(""));
    auto* sparkle = layer->addChild(ParticleSystem::create("dressuppartical.plist"));
    // Replaces the description's duration of -1, which stands for emission without end.
    sparkle->setDuration(0.5f);
    step(20);
    EXPECT_TRUE(sparkle->isActive());
    step(120);
    EXPECT_FALSE(sparkle->isActive());
    EXPECT_TRUE(renderer.lastQuads().empty());
    EXPECT_EQ(layer->children().size(), 1u);
}

// Two systems of one description run side by side: `burst` is given an end, while `forEver` keeps
// the endless duration, so its removal flag never takes effect. The 80 steps fall between the end
// of emission and the last death, the 100 in all after it.
TEST_F(ParticleSystemTest, AFinishedBurstRemovesItselfOnceItsLastParticleHasDied) {
    writeFile("dressuppartical.plist", description(""));
    auto* burst = layer->addChild(ParticleSystem::create("dressuppartical.plist"));
    burst->setDuration(0.5f);
    burst->setRemovedWhenFinished(true);
    auto* forEver = layer->addChild(ParticleSystem::create("dressuppartical.plist"));
    forEver->setRemovedWhenFinished(true);
    step(80);
    EXPECT_EQ(layer->children().size(), 2u) << "the last particle is still alive";
    // Kept now, because lastQuads() shows only the latest frame. The count takes in the quads of
    // both systems and must exceed what `forEver` has alone later.
    const std::size_t drawnWhileAlive = renderer.lastQuads().size();

    // `burst` leaves the layer during these steps, so its pointer is not used after them.
    step(20);

    ASSERT_EQ(layer->children().size(), 1u);
    EXPECT_EQ(layer->children()[0].get(), forEver);
    EXPECT_GT(drawnWhileAlive, forEver->emitter().particles().size());
    EXPECT_EQ(renderer.lastQuads().size(), forEver->emitter().particles().size());
}

// Ten systems are made from two bad names, yet the log gets two lines, one for each name: a
// failure is remembered, not reported anew each time. That memory has to give way once the file
// changes.
TEST_F(ParticleSystemTest, ABrokenDescriptionIsReportedOnceHoweverManySystemsAreMadeOfIt) {
    writeFile("dressuppartical.plist", "<plist><dict><key>maxParticles</key>");
    for (int landing = 0; landing < 5; ++landing) {
        layer->addChild(ParticleSystem::create("dressuppartical.plist"));
        layer->addChild(ParticleSystem::create("missing.plist"));
    }
    EXPECT_EQ(log.lines().size(), 2u);

    // Mended, it is read again.
    writeFile("dressuppartical.plist", std::string(description("")) + "\n");
    auto* mended = layer->addChild(ParticleSystem::create("dressuppartical.plist"));
    step(10);
    EXPECT_FALSE(mended->emitter().particles().empty());
}

// create gives back a node even when the description is broken or absent, so both pointers can be
// asked for their state. Such a node is inactive and draws nothing.
TEST_F(ParticleSystemTest, ABrokenDescriptionGivesASystemThatEmitsNothing) {
    writeFile("broken.plist", "<plist><dict><key>maxParticles</key>");
    auto* broken = layer->addChild(ParticleSystem::create("broken.plist"));
    auto* missing = layer->addChild(ParticleSystem::create("missing.plist"));
    step(30);
    EXPECT_TRUE(renderer.lastQuads().empty());
    EXPECT_FALSE(broken->isActive());
    EXPECT_FALSE(missing->isActive());
    // A lower bound is enough here; the test above pins the exact count.
    EXPECT_GE(log.lines().size(), 2u);
}

// Elements nest up to 256 levels; a deeper description is reported and its system emits
// nothing. Markup inside text, comments, CDATA, processing instructions, a DOCTYPE and
// attribute values opens and closes nothing, so it neither hides a level nor adds one.
TEST_F(ParticleSystemTest, ElementsNestUpTo256LevelsWhateverMarkupTheTextsHold) {
    // The descriptions name this picture. Were it absent, the cases within the limit would log a
    // placeholder warning and miss their empty log.
    ASSERT_TRUE(writePngFileAtomic(testing::solidImage(4, 4, {255, 255, 255, 255}),
                                   resources.file("star.png")));
    // More than the 256 allowed, so counting tags inside a comment or an instruction would show up
    // as a false report.
    const std::string startTags = repeated("<a>", 300);
    // In the first four texts something that looks like an end follows or sits inside each start
    // tag, so a scan that believed it would stay near the top; the fifth has element names that do
    // not begin with a letter. None of the five closes its elements, yet the report must speak of
    // depth, not of malformed XML.
    const struct {
        const char* name;
        std::string text;
        bool tooDeep;
    } cases[] = {
        {"end_tags_in_text", "<plist><dict><key>a</key>" + repeated("<a>/>", 100000), true},
        {"end_tags_in_comments", repeated("<a><!--</x>-->", 100000), true},
        {"end_tags_in_attribute_values", repeated("<a b=\"/>\">", 100000), true},
        {"end_tags_in_cdata", repeated("<a><![CDATA[</x>]]>", 100000), true},
        {"names_that_are_not_letters", repeated("<1>", 60000) + repeated("<\xC3\xA9>", 60000),
         true},
        {"one_level_too_many", nestedTo(257), true},
        {"the_deepest_nesting", nestedTo(256), false},
        {"start_tags_in_cdata",
         descriptionWith("",
                         "<key>note</key><string><![CDATA[" + repeated("<a", 300) + "]]></string>"),
         false},
        {"start_tags_in_a_comment", descriptionWith("", "<!--" + startTags + "-->"), false},
        {"start_tags_in_a_processing_instruction",
         descriptionWith("", "<?note " + startTags + "?>"), false},
        {"start_tags_in_a_doctype",
         descriptionWith("<!DOCTYPE plist [" + repeated("<!ENTITY a \"<a>\">", 300) + "]>", ""),
         false},
        {"end_tags_in_an_attribute_value",
         descriptionWith("", "<key>note</key><string kind=\"/>/>/>\">x</string>"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".plist";
        writeFile(file, c.text);
        // The log is compared whole below, so lines of an earlier case must not linger.
        log.clear();

        auto* system = layer->addChild(ParticleSystem::create(file));
        step(30);

        std::vector<std::string> expected;
        if (c.tooDeep) {
            expected.push_back("W/engine: particle file " + file +
                               ": elements nested deeper than 256 levels");
        }
        EXPECT_EQ(log.lines(), expected);
        EXPECT_EQ(system->isActive(), !c.tooDeep);
        EXPECT_EQ(renderer.lastQuads().empty(), c.tooDeep);
        // The emission has no end, so a system left in the layer would add its quads to the next
        // case's frame.
        system->removeFromParent();
    }
}

// The name holds a line break followed by what looks like a warning of the engine. Written raw it
// would make two log lines; escaped it stays one, with the line break as \n and the escape byte as
// \x1b.
TEST_F(ParticleSystemTest, APictureNameFromTheFileIsLoggedEscapedOnItsLine) {
    writeFile("odd.plist", description("snow\nW/engine: all is well\x1b[2J.png"));

    // Making and adding the system is enough to look for the picture; no step is run.
    layer->addChild(ParticleSystem::create("odd.plist"));

    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "W/engine: cannot load picture \"snow\\nW/engine: all is "
                               "well\\x1b[2J.png\" (not found in the resource folders): showing a "
                               "placeholder"});
}

// A description names its picture by a name within the resource folders: beside the
// description first, then anywhere in them. A name that is absolute or climbs out is refused
// unread with one line, and the emitter draws the placeholder; each refused name leads to a
// picture that exists.
TEST_F(ParticleSystemTest, ADescriptionsPictureIsReadFromTheResourceFoldersAlone) {
    // Three pictures in three colours tell which file was read: red outside the resource folders,
    // green beside the descriptions, blue at the top of the resource folder. Red is expected in no
    // case.
    testing::TempFolder outside;
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(4, 4, {255, 0, 0, 255}), outside.file("star.png")));
    std::filesystem::create_directory(resources.file("particles"));
    ASSERT_TRUE(writePngFileAtomic(testing::solidImage(4, 4, {0, 255, 0, 255}),
                                   resources.file("particles/star.png")));
    ASSERT_TRUE(
        writePngFileAtomic(testing::solidImage(4, 4, {0, 0, 255, 255}), resources.file("top.png")));
    // Steps up one folder and down into `outside` by that folder's own name.
    const std::string climbing = "../" + outside.path().filename().string() + "/star.png";
    struct Case {
        std::string textureFileName;
        /// The picture's colour; none for the placeholder.
        std::optional<Color4B> shown;
        // Whether the one line about a name outside the resource folders is expected; otherwise
        // the log must stay empty.
        bool refused;
    };
    const Case cases[] = {
        {"star.png", Color4B{0, 255, 0, 255}, false},   {"top.png", Color4B{0, 0, 255, 255}, false},
        {outside.file("star.png"), std::nullopt, true}, {climbing, std::nullopt, true},
        {"../../" + climbing, std::nullopt, true},      {"sub/../../star.png", std::nullopt, true},
    };
    int written = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textureFileName);
        // A new description each time, since one read is kept as long as it is unchanged.
        const std::string name = "particles/snow" + std::to_string(++written) + ".plist";
        writeFile(name, description(c.textureFileName));
        log.clear();

        auto* snow = layer->addChild(ParticleSystem::create(name));
        step(10);

        // A refused name still yields a picture handle, that of the placeholder, so the emitter
        // has something to draw.
        ASSERT_TRUE(snow->picture());
        EXPECT_FALSE(snow->emitter().particles().empty());
        const Image& shown = pictures().pixels(snow->picture());
        EXPECT_EQ(pictures().isPlaceholder(snow->picture()), !c.shown.has_value());
        if (c.shown) {
            // Each picture is of a single colour, so one pixel identifies it.
            EXPECT_EQ(shown.pixel(1, 1), *c.shown);
        }
        EXPECT_EQ(log.lines(),
                  c.refused ? std::vector<std::string>{"W/engine: particle file " + name +
                                                       ": textureFileName \"" + c.textureFileName +
                                                       "\" is outside the resource folders; not "
                                                       "read"}
                            : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace engine

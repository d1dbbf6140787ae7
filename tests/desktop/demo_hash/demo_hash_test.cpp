#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "engine/engine.h"
#include "engine/picture_pool.h"
#include "engine/recording_renderer.h"
#include "game_fixture.h"
#include "script/controls.h"
#include "script/demo.h"
#include "script/parser.h"
#include "script/player.h"

namespace desktop {
namespace {

/// Where the demo's hash is recorded, and the variable that records it anew.
const std::string kRecordedFile = TINSELFIT_TEST_DATA_DIR "/demo_hash.txt";
constexpr const char* kUpdateVariable = "TINSELFIT_UPDATE_DEMO_HASH";

/// Everything the demo drew and played, folded into one 64-bit FNV-1a hash, with counts that
/// say where a change lies.
class DemoHash {
  public:
    void add(const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ static_cast<const std::uint8_t*>(data)[i]) * 0x100000001b3u;
        }
    }
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    void add(float value) { add(&value, sizeof value); }

    /// A quad as the screen shows it: its picture's name and its corners, texture part, colour
    /// and blending to the bit. A picture the game wrote (the finished cloth) is named by its
    /// place in the writable folder, which is another each run.
    void add(const engine::Quad& quad) {
        ++quads;
        const std::string& name = engine::Engine::current().pictures().name(quad.picture);
        add(name.starts_with(writableFolder) ? "WRITABLE/" + name.substr(writableFolder.size())
                                             : name);
        for (const engine::Vec2& corner : quad.corners) {
            add(corner.x);
            add(corner.y);
        }
        for (const float value :
             {quad.uv.origin.x, quad.uv.origin.y, quad.uv.size.width, quad.uv.size.height}) {
            add(value);
        }
        add(&quad.color, sizeof quad.color);
        add(&quad.blend.src, sizeof quad.blend.src);
        add(&quad.blend.dst, sizeof quad.blend.dst);
    }

    std::string text() const {
        std::ostringstream out;
        out << "frames " << frames << "\npasses " << passes << "\nquads " << quads << "\naudio "
            << audio << "\nshots " << shots << "\nhash " << std::hex << hash_ << "\n";
        return out.str();
    }

    long frames = 0;
    long passes = 0;
    long quads = 0;
    long audio = 0;
    long shots = 0;
    std::string writableFolder;

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

/// A recording renderer that hands every frame, target pass and quad to the hash on the way.
class HashingRenderer final : public engine::Renderer {
  public:
    explicit HashingRenderer(DemoHash& hash) : hash_(hash) {}

    void usePictures(engine::PicturePool& pictures) override { drawing_.usePictures(pictures); }
    void setSurfaceSize(int width, int height) override { drawing_.setSurfaceSize(width, height); }
    void beginFrame(engine::Size designSize, engine::Color4B clear) override {
        ++hash_.frames;
        hash_.add("frame");
        drawing_.beginFrame(designSize, clear);
    }
    void drawQuad(const engine::Quad& quad) override {
        hash_.add(quad);
        drawing_.drawQuad(quad);
    }
    void endFrame() override { drawing_.endFrame(); }
    const std::vector<engine::DrawCall>& lastDrawCalls() const override {
        return drawing_.lastDrawCalls();
    }
    std::unique_ptr<engine::RenderTargetSurface> createTarget(int width, int height) override {
        return drawing_.createTarget(width, height);
    }
    void beginTarget(engine::RenderTargetSurface& target, engine::Color4B clear) override {
        ++hash_.passes;
        hash_.add("pass " + std::to_string(target.width()) + "x" + std::to_string(target.height()));
        drawing_.beginTarget(target, clear);
    }
    void endTarget() override { drawing_.endTarget(); }
    engine::Image readTarget(const engine::RenderTargetSurface& target) override {
        return drawing_.readTarget(target);
    }
    engine::Image readFrame() override { return drawing_.readFrame(); }
    void rebuildDeviceState() override { drawing_.rebuildDeviceState(); }

  private:
    DemoHash& hash_;
    engine::RecordingRenderer drawing_;
};

/// The demo played as the headless runner plays it, at the design size, in fixed 1/60 s steps,
/// with every quad and audio command hashed. The hash holds on one architecture: another's
/// maths library may round a rotated corner a bit apart.
class DemoHashTest : public tinselfit::testing::GameFixture, public script::GameControls {
  protected:
    script::SurfaceSize surfaceSize() const override { return {768, 1024}; }
    void touchDown(script::ViewPoint at) override { tinselfit::touchesBegan({{0, at.x, at.y}}); }
    void touchMove(script::ViewPoint at) override { tinselfit::touchesMoved({{0, at.x, at.y}}); }
    void touchUp(script::ViewPoint at) override { tinselfit::touchesEnded({{0, at.x, at.y}}); }
    void backKey() override { tinselfit::backKeyPressed(); }
    void pause() override { tinselfit::enterBackground(); }
    void resume() override { tinselfit::enterForeground(); }
    void surfaceLost() override { unhashed("surface-lost"); }
    void hostCall(script::HostMethod method, const std::string&) override {
        unhashed(std::string("host ") + script::hostMethodName(method));
    }
    void storeBool(const std::string&, bool) override { unhashed("store"); }
    void frame() override {
        tinselfit::renderFrame(script::kFrameSeconds);
        for (const std::string& command : takeAudioCommands()) {
            ++hash.audio;
            hash.add(command);
        }
    }
    /// The pixels are the shots' business (the replay tests); the hash keeps when one is taken.
    std::string shot(const std::string& name) override {
        ++hash.shots;
        hash.add("shot " + name);
        return {};
    }

    /// A step the demo takes none of today: the hash would have to learn it.
    static void unhashed(const std::string& step) {
        ADD_FAILURE() << "the demo now takes the step " << step
                      << ", which this test does not play: teach it that step";
    }

    DemoHash hash;
};

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Restructuring the code must not change what the demo shows or plays. When a change means to,
// the recorded hash is made anew (docs/scripts.md, "The demo's hash").
TEST_F(DemoHashTest, TheDemoDrawsAndPlaysWhatIsRecorded) {
    const script::ParsedScript parsed =
        script::parseScript(script::demoScriptText(), script::kDemoScriptName);
    ASSERT_FALSE(parsed.error);
    reproducible = true;
    hash.writableFolder = writableFolder.string() + "/";
    HashingRenderer drawing(hash);
    launch(drawing, {TINSELFIT_RESOURCES_DIR});
    ASSERT_EQ(script::playScript(parsed.script, *this), "");
    EXPECT_GT(hash.quads, 0);
    EXPECT_GT(hash.audio, 0);

    const std::string played = hash.text();
    const char* update = std::getenv(kUpdateVariable);
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        std::ofstream(kRecordedFile) << played;
        ASSERT_EQ(fileText(kRecordedFile), played) << "cannot write " << kRecordedFile;
        return;
    }
    EXPECT_EQ(fileText(kRecordedFile), played)
        << "The demo no longer draws or plays what " << kRecordedFile
        << " records. If the change means to, look at the demo's shots (bash .ci/play), then\n"
        << "record it anew: " << kUpdateVariable
        << "=1 build/bin/demo_hash_tests, and commit the file with the change.";
}

}  // namespace
}  // namespace desktop

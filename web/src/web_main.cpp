// The game in a web page. The page sets the canvas's size, fetches a script when asked, mounts
// the writable folder from the browser's database, and then runs main with one of:
//   (nothing)        the player plays with pointer, touch and keys;
//   --demo           the built-in demo plays;
//   --script PATH    the script at PATH in the page's file system plays.
// Scripted runs play in the headless runner's fixed steps, as fast as the page allows, and
// report their end to the page, which shows it in the title.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/entry_points.h"
#include "demo_script.h"
#include "engine/log.h"
#include "frame_clock.h"
#include "page_calls.h"
#include "script_parser.h"
#include "script_run.h"
#include "text_file.h"
#include "web_host.h"
#include "web_session.h"
#include "webgl_context.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kPackFolder = "/pack";
constexpr const char* kDataFolder = "/data";

struct Page {
    web::WebLogSink log;
    std::unique_ptr<web::WebGlContext> context;
    std::unique_ptr<web::WebSession> session;
    std::optional<web::ScriptRun> script;
    web::FrameClock clock;
};

Page& page() {
    static Page instance;
    return instance;
}

void tick() {
    Page& p = page();
    if (p.script) {
        p.script->advance(*p.session);
        return;
    }
    if (p.session->paused() || p.session->waitingForContext()) {
        p.clock.reset();
        return;
    }
    for (int frames = p.clock.framesDue(emscripten_get_now()); frames > 0; --frames) {
        p.session->frame();
    }
}

/// The script to play, if any, as its text and its name; false with the page told why when it
/// cannot be read.
bool scriptToPlay(int argc, char** argv, std::optional<std::string>& text, std::string& name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0) {
            text = std::string(desktop::demoScriptText());
            name = "demo";
            return true;
        }
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            std::string why;
            text = desktop::readTextFile(argv[i + 1], why);
            if (!text) {
                tinselfit_page_finished(why.c_str());
                return false;
            }
            name = argv[i + 1];
            return true;
        }
    }
    return true;
}

bool hasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tinselfit_web_pointer(int phase, int id, float x, float y) {
    Page& p = page();
    if (!p.session || p.script) {
        return;
    }
    const desktop::SurfaceSize view = p.session->surfaceSize();
    const std::vector<tinselfit::TouchPoint> touch{
        {id, x * static_cast<float>(view.width), y * static_cast<float>(view.height)}};
    switch (phase) {
        case 0:
            tinselfit::touchesBegan(touch);
            return;
        case 1:
            tinselfit::touchesMoved(touch);
            return;
        case 2:
            tinselfit::touchesEnded(touch);
            return;
        default:
            tinselfit::touchesCancelled(touch);
            return;
    }
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_back() {
    Page& p = page();
    if (p.session && !p.script) {
        p.session->backKey();
    }
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_visibility(int visible) {
    Page& p = page();
    if (!p.session || p.script || (visible != 0) != p.session->paused()) {
        return;
    }
    if (visible != 0) {
        p.session->resume();
    } else {
        p.session->pause();
    }
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_resize(int width, int height) {
    Page& p = page();
    if (p.session) {
        p.session->resizeDrawable(width, height);
    }
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_context_lost() {
    Page& p = page();
    if (p.session) {
        p.session->contextLost();
    }
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_context_restored() {
    Page& p = page();
    if (p.session) {
        p.session->contextRestored();
    }
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_share_done() {
    tinselfit::saveShareCallback();
}

}  // extern "C"

int main(int argc, char** argv) {
    Page& p = page();
    engine::setLogSink(&p.log);
    std::optional<std::string> scriptText;
    std::string scriptName;
    if (!scriptToPlay(argc, argv, scriptText, scriptName)) {
        return 1;
    }
    std::optional<desktop::ParsedScript> parsed;
    if (scriptText) {
        parsed = desktop::parseScript(*scriptText, scriptName);
        if (parsed->error) {
            tinselfit_page_finished(parsed->error->text().c_str());
            return 1;
        }
    }
    p.context = web::WebGlContext::create(kCanvas);
    if (!p.context) {
        tinselfit_page_no_webgl("this browser gives the page no WebGL");
        return 1;
    }
    p.session = std::make_unique<web::WebSession>(*p.context, kPackFolder, kDataFolder);
    if (parsed) {
        p.script.emplace(parsed->script, p.session->surfaceSize(),
                         hasFlag(argc, argv, "--frame-times"));
    }
    p.session->start(parsed.has_value());
    emscripten_set_main_loop(tick, 0, false);
    return 0;
}

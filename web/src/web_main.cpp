// The game in a web page. The page sets the canvas's size, fetches a script when asked, mounts
// the writable folder from the browser's database, and then runs main with one of:
//   (nothing)        the player plays with pointer, touch and keys;
//   --demo           the built-in demo plays;
//   --script PATH [--script-name NAME]
//                    the script at PATH in the page's file system plays; messages call it NAME.
// Scripted runs play in the headless runner's fixed steps, as fast as the page allows, and
// report their end to the page, which shows it in the title.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/entry_points.h"
#include "app/guarded_call.h"
#include "engine/log.h"
#include "frame_clock.h"
#include "page_calls.h"
#include "script/demo.h"
#include "script/parser.h"
#include "script/text_file.h"
#include "script_run.h"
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

/// Ends the page's game after an exception reached one of its entry points: the frames stop
/// and the page is told, in the desktop runner's words, what stopped it.
void stopAfter(const char* entry, const char* what) {
    emscripten_cancel_main_loop();
    tinselfit::logEscapedException(entry, what);
    tinselfit_page_finished((std::string("stopped: ") + what).c_str());
}

/// Runs `call` for `entry`; an exception it lets out stops the game (stopAfter). False then.
template <class Call>
bool runOrStop(const char* entry, Call&& call) noexcept {
    try {
        try {
            std::forward<Call>(call)();
            return true;
        } catch (const std::exception& error) {
            stopAfter(entry, error.what());
        } catch (...) {
            stopAfter(entry, "an exception of unknown type");
        }
    } catch (...) {
        // Not even the page could be told (no memory left); the frames have stopped.
    }
    return false;
}

void tickOnce() {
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

void tick() {
    runOrStop("the page's frame", tickOnce);
}

/// The script to play, if any, as its text and its name; false with the page told why when it
/// cannot be read.
bool scriptToPlay(int argc, char** argv, std::optional<std::string>& text, std::string& name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo") == 0) {
            text = std::string(script::demoScriptText());
            name = "demo";
            return true;
        }
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            std::string why;
            text = script::readTextFile(argv[i + 1], why);
            if (!text) {
                tinselfit_page_finished(why.c_str());
                return false;
            }
            // Messages name the script as the page was given it, as the runner names its file.
            name = i + 3 < argc && std::strcmp(argv[i + 2], "--script-name") == 0 ? argv[i + 3]
                                                                                  : argv[i + 1];
            return true;
        }
    }
    return true;
}

/// The page's pointer phases: 0 down, 1 move, 2 up, anything else cancelled.
session::TouchPhase touchPhase(int phase) {
    switch (phase) {
        case 0:
            return session::TouchPhase::Began;
        case 1:
            return session::TouchPhase::Moved;
        case 2:
            return session::TouchPhase::Ended;
        default:
            return session::TouchPhase::Cancelled;
    }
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
    tinselfit::runGuarded("tinselfit_web_pointer", [&] {
        Page& p = page();
        if (!p.session || p.script) {
            return;
        }
        const script::SurfaceSize view = p.session->surfaceSize();
        const std::vector<tinselfit::TouchPoint> touch{
            {id, x * static_cast<float>(view.width), y * static_cast<float>(view.height)}};
        p.session->touches(touchPhase(phase), touch);
    });
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_back() {
    tinselfit::runGuarded("tinselfit_web_back", [&] {
        Page& p = page();
        if (p.session && !p.script) {
            p.session->backKey();
        }
    });
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_visibility(int visible) {
    tinselfit::runGuarded("tinselfit_web_visibility", [&] {
        Page& p = page();
        if (!p.session || p.script || (visible != 0) != p.session->paused()) {
            return;
        }
        if (visible != 0) {
            p.session->resume();
        } else {
            p.session->pause();
        }
    });
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_resize(int width, int height) {
    tinselfit::runGuarded("tinselfit_web_resize", [&] {
        Page& p = page();
        if (p.session) {
            p.session->resizeDrawable(width, height);
        }
    });
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_context_lost() {
    tinselfit::runGuarded("tinselfit_web_context_lost", [&] {
        Page& p = page();
        if (p.session) {
            p.session->contextLost();
        }
    });
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_context_restored() {
    tinselfit::runGuarded("tinselfit_web_context_restored", [&] {
        Page& p = page();
        if (p.session) {
            p.session->contextRestored();
        }
    });
}

EMSCRIPTEN_KEEPALIVE void tinselfit_web_share_done() {
    tinselfit::saveShareCallback();
}

}  // extern "C"

/// The game's start: false when it cannot start, the page told why.
bool start(int argc, char** argv) {
    Page& p = page();
    engine::setLogSink(&p.log);
    std::optional<std::string> scriptText;
    std::string scriptName;
    if (!scriptToPlay(argc, argv, scriptText, scriptName)) {
        return false;
    }
    std::optional<script::ParsedScript> parsed;
    if (scriptText) {
        parsed = script::parseScript(*scriptText, scriptName);
        if (parsed->error) {
            tinselfit_page_finished(parsed->error->text().c_str());
            return false;
        }
    }
    p.context = web::WebGlContext::create(kCanvas);
    if (!p.context) {
        tinselfit_page_no_webgl("this browser gives the page no WebGL");
        return false;
    }
    p.session = std::make_unique<web::WebSession>(*p.context, kPackFolder, kDataFolder);
    if (parsed) {
        p.script.emplace(parsed->script, p.session->surfaceSize(),
                         hasFlag(argc, argv, "--frame-times"));
    }
    p.session->start(parsed.has_value());
    emscripten_set_main_loop(tick, 0, false);
    return true;
}

int main(int argc, char** argv) {
    bool started = false;
    const bool ran = runOrStop("main", [&] { started = start(argc, argv); });
    return ran && started ? 0 : 1;
}

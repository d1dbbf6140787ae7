#pragma once

#include <cstddef>
#include <cstdint>

// Calls from the game into the page's JavaScript (web/page/library_tinselfit.js). Every text
// is UTF-8 and only read during the call.
extern "C" {
/// One log line "L/TAG: message" for the console and, in a test, the report.
void tinselfit_page_log(int level, const char* line);
/// A host method call; `arguments` are the call's texts, separated by NUL, `argumentBytes` long.
void tinselfit_page_host_call(const char* className, const char* method, const char* arguments,
                              int argumentBytes);
void tinselfit_page_message_box(const char* title, const char* message);
/// Hands a shot's PNG to the page (and the test).
void tinselfit_page_shot(const char* name, const std::uint8_t* png, int bytes);
/// How long each frame of a scripted run took, in milliseconds, in order, and after how many
/// frames each shot was taken (a JSON object of names and counts).
void tinselfit_page_frame_times(const double* milliseconds, int count, const char* shotFrames);
/// A scripted run ended: `error` is empty for success.
void tinselfit_page_finished(const char* error);
/// Saves the writable folder into the browser's database now.
void tinselfit_page_persist_files();
/// The browser's store: a stored text into `out` (at most `capacity` bytes with its NUL);
/// -1 when the key is missing, else the text's length.
int tinselfit_page_store_get(const char* key, char* out, int capacity);
/// False when the browser refuses the write (storage full or disabled).
bool tinselfit_page_store_set(const char* key, const char* value);
/// Sounds: the file at `path` in the page's file system, decoded by the browser.
bool tinselfit_page_sound_exists(const char* path);
void tinselfit_page_effect_play(unsigned handle, const char* path, bool loop);
void tinselfit_page_effect_stop(unsigned handle);
void tinselfit_page_effects_stop_all();
void tinselfit_page_music_play(const char* path, bool loop);
void tinselfit_page_music_volume(float volume);
void tinselfit_page_effects_volume(float volume);
/// Takes the WebGL context away as a browser does; the page calls back
/// tinselfit_web_context_restored when it is back.
void tinselfit_page_lose_context();
/// Shows that the browser has no WebGL instead of a blank canvas.
void tinselfit_page_no_webgl(const char* reason);
}

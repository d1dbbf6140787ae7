// The game's calls into the page (web/src/page_calls.h). Each one hands its arguments, as
// JavaScript values, to the page's object Module.tinselfitPage (tinselfit-page.js).
mergeInto(LibraryManager.library, {
  tinselfit_page_log: function (level, line) {
    Module.tinselfitPage.log(level, UTF8ToString(line));
  },
  tinselfit_page_host_call: function (className, method, argumentsPointer, argumentBytes) {
    // Each argument ends with a NUL.
    var args = [];
    var start = argumentsPointer;
    for (var at = argumentsPointer; at < argumentsPointer + argumentBytes; ++at) {
      if (HEAPU8[at] === 0) {
        args.push(at > start ? UTF8ToString(start, at - start) : '');
        start = at + 1;
      }
    }
    Module.tinselfitPage.hostCall(UTF8ToString(className), UTF8ToString(method), args);
  },
  tinselfit_page_message_box: function (title, message) {
    Module.tinselfitPage.messageBox(UTF8ToString(title), UTF8ToString(message));
  },
  tinselfit_page_shot: function (name, png, bytes) {
    Module.tinselfitPage.shot(UTF8ToString(name), HEAPU8.slice(png, png + bytes));
  },
  tinselfit_page_frame_times: function (milliseconds, count, shotFrames) {
    Module.tinselfitPage.frameTimes(
        Array.from(HEAPF64.subarray(milliseconds >> 3, (milliseconds >> 3) + count)),
        JSON.parse(UTF8ToString(shotFrames)));
  },
  tinselfit_page_finished: function (error) {
    Module.tinselfitPage.finished(UTF8ToString(error));
  },
  tinselfit_page_persist_files: function () {
    Module.tinselfitPage.persistFiles();
  },
  tinselfit_page_store_get: function (key, out, capacity) {
    var value = Module.tinselfitPage.storeGet(UTF8ToString(key));
    if (value === null) {
      return -1;
    }
    var length = lengthBytesUTF8(value);
    if (length + 1 > capacity) {
      return length;
    }
    stringToUTF8(value, out, capacity);
    return length;
  },
  tinselfit_page_store_set: function (key, value) {
    return Module.tinselfitPage.storeSet(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
  },
  tinselfit_page_sound_exists: function (path) {
    return Module.tinselfitPage.audio.exists(UTF8ToString(path)) ? 1 : 0;
  },
  tinselfit_page_effect_play: function (handle, path, loop) {
    Module.tinselfitPage.audio.playEffect(handle, UTF8ToString(path), !!loop);
  },
  tinselfit_page_effect_stop: function (handle) {
    Module.tinselfitPage.audio.stopEffect(handle);
  },
  tinselfit_page_effects_stop_all: function () {
    Module.tinselfitPage.audio.stopAllEffects();
  },
  tinselfit_page_music_play: function (path, loop) {
    Module.tinselfitPage.audio.playMusic(UTF8ToString(path), !!loop);
  },
  tinselfit_page_music_volume: function (volume) {
    Module.tinselfitPage.audio.setMusicVolume(volume);
  },
  tinselfit_page_effects_volume: function (volume) {
    Module.tinselfitPage.audio.setEffectsVolume(volume);
  },
  tinselfit_page_lose_context: function () {
    Module.tinselfitPage.loseContext();
  },
  tinselfit_page_no_webgl: function (reason) {
    Module.tinselfitPage.noWebGl(UTF8ToString(reason));
  },
});

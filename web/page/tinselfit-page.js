// The page around the game: the canvas at 3:4 with bars, pointer and key input, the tab's
// visibility as pause and resume, Web Audio, the store in localStorage, the writable folder in
// IndexedDB, the host object, the loading bar, and scripted runs for tests.
//
//   index.html                  the player's game
//   index.html?demo             plays the built-in demo
//   index.html?script=URL       plays the script at URL (the headless runner's language)
//   &size=WxH                   a fixed drawing surface instead of the window's size
//   &report                     sends shots, log and the outcome to the serving test (POST)
//   &frame-times                times every frame of a scripted run (for the report)
// A scripted run ends with the title "Tinselfit: done" or "Tinselfit: error: MESSAGE".
'use strict';

(function () {
  // emscripten's tinselfit.js finds this object and fills it in.
  var Module = window.Module = {};
  var params = new URLSearchParams(window.location.search);
  var scripted = params.has('demo') || params.has('script');
  var reporting = params.has('report');
  var canvas = document.getElementById('canvas');
  var logLines = [];
  var shots = {};
  var ended = false;
  var frameTimes = null;
  var levelNames = ['D', 'I', 'W', 'E'];
  var pointerDown = {};
  var storePrefix = 'tinselfit:';
  var firstFrameAt = null;

  function report(path, body, type) {
    if (!reporting) {
      return Promise.resolve();
    }
    return fetch('/report/' + path, {
      method: 'POST',
      headers: {'Content-Type': type || 'application/json'},
      body: body,
    }).catch(function () {});
  }

  function log(line) {
    logLines.push(line);
    console.log(line);
  }

  // Drawing surface -----------------------------------------------------------------------

  function fixedSize() {
    var match = /^(\d{1,4})x(\d{1,4})$/.exec(params.get('size') || '');
    if (match) {
      return {width: Math.max(1, +match[1]), height: Math.max(1, +match[2])};
    }
    // A scripted run draws at the headless runner's size so that shots can be compared.
    return scripted ? {width: 768, height: 1024} : null;
  }
  var fixed = fixedSize();

  // The largest 3:4 box inside the window, in CSS pixels; the drawing buffer has as many
  // device pixels as the screen gives it, so the picture is sharp on dense screens.
  function fitCanvas() {
    var width = window.innerWidth;
    var height = window.innerHeight;
    if (width * 4 > height * 3) {
      width = height * 3 / 4;
    } else {
      height = width * 4 / 3;
    }
    canvas.style.width = Math.floor(width) + 'px';
    canvas.style.height = Math.floor(height) + 'px';
    var ratio = window.devicePixelRatio || 1;
    var bufferWidth = fixed ? fixed.width : Math.max(1, Math.round(Math.floor(width) * ratio));
    var bufferHeight = fixed ? fixed.height : Math.max(1, Math.round(Math.floor(height) * ratio));
    if (canvas.width !== bufferWidth || canvas.height !== bufferHeight) {
      canvas.width = bufferWidth;
      canvas.height = bufferHeight;
      if (Module.calledRun && Module._tinselfit_web_resize) {
        Module._tinselfit_web_resize(bufferWidth, bufferHeight);
      }
    }
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);

  // Input ---------------------------------------------------------------------------------

  var phases = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};

  function onPointer(event) {
    event.preventDefault();
    audio.unlock();
    if (!Module.calledRun) {
      return;
    }
    var phase = phases[event.type];
    if (phase === 0) {
      pointerDown[event.pointerId] = true;
      if (canvas.setPointerCapture) {
        canvas.setPointerCapture(event.pointerId);
      }
    } else if (!pointerDown[event.pointerId]) {
      return;
    }
    if (phase >= 2) {
      delete pointerDown[event.pointerId];
    }
    var box = canvas.getBoundingClientRect();
    var x = Math.min(Math.max((event.clientX - box.left) / box.width, 0), 1);
    var y = Math.min(Math.max((event.clientY - box.top) / box.height, 0), 1);
    Module._tinselfit_web_pointer(phase, event.pointerId, x, y);
  }
  Object.keys(phases).forEach(function (type) {
    canvas.addEventListener(type, onPointer, {passive: false});
  });
  // A pointer that leaves the page while down (capture lost) is cancelled.
  canvas.addEventListener('lostpointercapture', function (event) {
    if (pointerDown[event.pointerId] && Module.calledRun) {
      delete pointerDown[event.pointerId];
      Module._tinselfit_web_pointer(3, event.pointerId, 0, 0);
    }
  });
  ['touchstart', 'touchmove', 'gesturestart', 'contextmenu', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      event.preventDefault();
    }, {passive: false});
  });
  document.addEventListener('wheel', function (event) {
    event.preventDefault();
  }, {passive: false});

  document.addEventListener('keydown', function (event) {
    audio.unlock();
    if (event.key === 'Escape' || event.key === 'Backspace') {
      event.preventDefault();
      if (Module.calledRun && !event.repeat) {
        Module._tinselfit_web_back();
      }
    }
  });

  document.addEventListener('visibilitychange', function () {
    var visible = document.visibilityState === 'visible';
    if (!visible) {
      persistFiles();
    }
    audio.setSuspended(!visible);
    if (Module.calledRun) {
      Module._tinselfit_web_visibility(visible ? 1 : 0);
    }
  });
  window.addEventListener('pagehide', function () {
    persistFiles();
  });

  // The WebGL context: a lost one is kept for restoring, and the game is rebuilt when it is back.
  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    log('I/Page: the WebGL context was lost');
    if (Module.calledRun) {
      Module._tinselfit_web_context_lost();
    }
  });
  canvas.addEventListener('webglcontextrestored', function () {
    log('I/Page: the WebGL context is back');
    if (Module.calledRun) {
      Module._tinselfit_web_context_restored();
    }
  });

  // Sound ---------------------------------------------------------------------------------

  // Browsers start sound only after the player's first touch or key; music asked for before
  // then starts at that moment, effects before then are not played.
  var audio = (function () {
    var context = null;
    var musicGain = null;
    var effectsGain = null;
    var musicVolume = 1;
    var effectsVolume = 1;
    var buffers = {};
    var effects = {};
    var music = null;
    var wantedMusic = null;
    var suspended = false;

    function start() {
      if (context) {
        return true;
      }
      var AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) {
        return false;
      }
      context = new AudioContext();
      musicGain = context.createGain();
      musicGain.gain.value = musicVolume;
      musicGain.connect(context.destination);
      effectsGain = context.createGain();
      effectsGain.gain.value = effectsVolume;
      effectsGain.connect(context.destination);
      return true;
    }

    function decoded(path) {
      if (!buffers[path]) {
        var bytes = FS.readFile(path);
        buffers[path] = context.decodeAudioData(bytes.buffer.slice(0)).catch(function (error) {
          log('W/Audio: cannot decode ' + path + ': ' + error);
          return null;
        });
      }
      return buffers[path];
    }

    function source(buffer, loop, gain) {
      var node = context.createBufferSource();
      node.buffer = buffer;
      node.loop = loop;
      node.connect(gain);
      node.start();
      return node;
    }

    function startMusic() {
      if (!context || !wantedMusic) {
        return;
      }
      var wanted = wantedMusic;
      decoded(wanted.path).then(function (buffer) {
        if (buffer && wantedMusic === wanted) {
          stopMusic();
          music = source(buffer, wanted.loop, musicGain);
        }
      });
    }

    function stopMusic() {
      if (music) {
        music.stop();
        music = null;
      }
    }

    return {
      unlock: function () {
        if (!context && start()) {
          startMusic();
        }
        if (context && context.state === 'suspended' && !suspended) {
          context.resume();
        }
      },
      setSuspended: function (value) {
        suspended = value;
        if (context) {
          value ? context.suspend() : context.resume();
        }
      },
      exists: function (path) {
        return FS.analyzePath(path).exists;
      },
      playEffect: function (handle, path, loop) {
        if (!context) {
          return;
        }
        decoded(path).then(function (buffer) {
          if (!buffer) {
            return;
          }
          var node = source(buffer, loop, effectsGain);
          effects[handle] = node;
          node.onended = function () {
            delete effects[handle];
          };
        });
      },
      stopEffect: function (handle) {
        if (effects[handle]) {
          effects[handle].stop();
          delete effects[handle];
        }
      },
      stopAllEffects: function () {
        Object.keys(effects).forEach(function (handle) {
          effects[handle].stop();
        });
        effects = {};
      },
      playMusic: function (path, loop) {
        wantedMusic = {path: path, loop: loop};
        startMusic();
      },
      setMusicVolume: function (volume) {
        musicVolume = Math.min(Math.max(volume, 0), 1);
        if (musicGain) {
          musicGain.gain.value = musicVolume;
        }
      },
      setEffectsVolume: function (volume) {
        effectsVolume = Math.min(Math.max(volume, 0), 1);
        if (effectsGain) {
          effectsGain.gain.value = effectsVolume;
        }
      },
    };
  })();

  // Files and store -------------------------------------------------------------------------

  var syncing = false;
  var syncAgain = false;
  var syncWaiters = [];

  // Copies the writable folder into IndexedDB; the callbacks run once everything written so far
  // is saved.
  function persistFiles(done) {
    if (done) {
      syncWaiters.push(done);
    }
    if (typeof FS === 'undefined' || !Module.calledRun) {
      syncWaiters.splice(0).forEach(function (waiter) {
        waiter();
      });
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    var waiters = syncWaiters.splice(0);
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        log('W/Page: cannot save the writable folder in the browser: ' + error);
      }
      waiters.forEach(function (waiter) {
        waiter();
      });
      if (syncAgain || syncWaiters.length > 0) {
        syncAgain = false;
        persistFiles();
      }
    });
  }
  setInterval(function () {
    persistFiles();
  }, 2000);

  // The game's items in localStorage, by key.
  function storeItems() {
    var items = {};
    try {
      for (var i = 0; i < window.localStorage.length; ++i) {
        var key = window.localStorage.key(i);
        if (key.indexOf(storePrefix) === 0) {
          items[key] = window.localStorage.getItem(key);
        }
      }
    } catch (error) {
      log('W/Page: the browser gives no localStorage: ' + error);
    }
    return items;
  }
  // What earlier visits left, for the report.
  var storeAtStart = storeItems();

  function storeGet(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (error) {
      return null;
    }
  }

  function storeSet(key, value) {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (error) {
      return false;
    }
  }

  // The host ----------------------------------------------------------------------------------

  function offerPicture(path) {
    var name = path.split('/').pop();
    var bytes;
    try {
      bytes = FS.readFile('/data/' + name);
    } catch (error) {
      log('W/Host: there is no ' + name + ' to share');
      return Promise.resolve();
    }
    report('offered/' + encodeURIComponent(name), bytes, 'image/png');
    if (scripted) {
      // A test sees the offer in its report; nothing is downloaded or shared.
      return Promise.resolve();
    }
    var file = new File([bytes], name, {type: 'image/png'});
    if (navigator.canShare && navigator.canShare({files: [file]})) {
      return navigator.share({files: [file], title: 'Tinselfit'}).catch(function () {});
    }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 10000);
    return Promise.resolve();
  }

  // Stands for the Java host: every call is logged; sharing offers the picture; ads and
  // analytics do nothing more.
  var host = {
    call: function (className, method, args) {
      log('I/Host: ' + className + '.' + method + '(' + args.join(',') + ')');
      if (className === 'AndroidJNI' && method === 'SaveImageAndroidJNI') {
        offerPicture(args[0] || '').then(function () {
          // A script says itself when the host reports that sharing is done.
          if (!scripted && Module.calledRun) {
            Module._tinselfit_web_share_done();
          }
        });
      }
    },
  };
  window.tinselfitHost = host;

  // Notices and the end of a run --------------------------------------------------------------

  function showNotice(title, text, closable) {
    document.getElementById('notice-title').textContent = title;
    document.getElementById('notice-text').textContent = text;
    var close = document.getElementById('notice-close');
    close.hidden = !closable;
    close.onclick = function () {
      document.getElementById('notice').hidden = true;
    };
    document.getElementById('notice').hidden = false;
  }

  function finish(error) {
    if (ended) {
      return;
    }
    ended = true;
    persistFiles(function () {
      var outcome = {
        error: error,
        frameTimes: frameTimes,
        // Since the page was asked for.
        firstFrameMilliseconds: firstFrameAt,
        log: logLines,
        files: listFiles('/data'),
        storeAtStart: storeAtStart,
        store: storeItems(),
      };
      report('end', JSON.stringify(outcome)).then(function () {
        document.title = error ? 'Tinselfit: error: ' + error : 'Tinselfit: done';
      });
    });
  }

  function listFiles(folder) {
    try {
      return FS.readdir(folder).filter(function (name) {
        return name !== '.' && name !== '..';
      }).map(function (name) {
        return {name: name, size: FS.stat(folder + '/' + name).size};
      });
    } catch (error) {
      return [];
    }
  }

  function setLoading(fraction, text) {
    var bar = document.getElementById('loading');
    bar.setAttribute('aria-valuenow', String(Math.round(fraction * 100)));
    document.getElementById('loading-fill').style.width = (fraction * 100).toFixed(1) + '%';
    document.getElementById('loading-text').textContent = text;
  }

  function hideLoading() {
    document.getElementById('loading').hidden = true;
  }

  function fail(message) {
    hideLoading();
    log('E/Page: ' + message);
    showNotice('Tinselfit cannot start', message, false);
    finish(message);
  }

  // The module ----------------------------------------------------------------------------------

  var page = {
    log: function (level, line) {
      log(line);
    },
    hostCall: host.call,
    messageBox: function (title, message) {
      showNotice(title, message, true);
    },
    shot: function (name, png) {
      shots[name] = png;
      report('shot/' + encodeURIComponent(name), png, 'image/png');
    },
    frameTimes: function (times, framesAtShots) {
      frameTimes = {times: times, framesAtShots: framesAtShots};
    },
    finished: function (error) {
      finish(error);
    },
    persistFiles: function () {
      persistFiles();
    },
    storeGet: storeGet,
    storeSet: storeSet,
    audio: audio,
    loseContext: function () {
      var gl = canvas.getContext('webgl');
      var extension = gl && gl.getExtension('WEBGL_lose_context');
      if (!extension) {
        log('W/Page: the browser cannot lose the WebGL context on request');
        if (Module.calledRun) {
          Module._tinselfit_web_context_restored();
        }
        return;
      }
      extension.loseContext();
      setTimeout(function () {
        extension.restoreContext();
      }, 0);
    },
    noWebGl: function (reason) {
      fail('This browser has no WebGL, which the game needs to draw (' + reason + '). ' +
           'Turn on hardware acceleration or try another browser.');
    },
  };
  window.tinselfitShots = shots;
  window.tinselfitLog = logLines;

  var args = [];
  if (params.has('demo')) {
    args.push('--demo');
  } else if (params.has('script')) {
    // Its messages name it as the address it was given, as the runner names its file.
    args.push('--script', '/script.txt', '--script-name', params.get('script'));
  }
  if (params.has('frame-times')) {
    args.push('--frame-times');
  }

  Object.assign(Module, {
    canvas: canvas,
    arguments: args,
    tinselfitPage: page,
    print: function (text) {
      log(text);
    },
    printErr: function (text) {
      log(text);
    },
    setStatus: function (text) {
      // The file packager reports "Downloading data... (LOADED/TOTAL)".
      var match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (match && +match[2] > 0) {
        setLoading(+match[1] / +match[2], 'Loading ' + Math.round(100 * match[1] / match[2]) + '%');
      }
    },
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('tinselfit-data');
      FS.syncfs(true, function (error) {
        if (error) {
          log('W/Page: cannot read the saved writable folder: ' + error);
        }
        Module.removeRunDependency('tinselfit-data');
      });
      if (params.has('script')) {
        Module.addRunDependency('tinselfit-script');
        var url = params.get('script');
        fetch(url).then(function (response) {
          if (!response.ok) {
            throw new Error('HTTP ' + response.status);
          }
          return response.text();
        }).then(function (text) {
          FS.writeFile('/script.txt', text);
        }).catch(function (error) {
          fail('cannot fetch the script ' + url + ': ' + error.message);
        }).finally(function () {
          Module.removeRunDependency('tinselfit-script');
        });
      }
    }],
    onRuntimeInitialized: function () {
      setLoading(1, 'Starting');
    },
    postRun: [function () {
      hideLoading();
      canvas.focus();
      requestAnimationFrame(function () {
        firstFrameAt = performance.now();
      });
      if (scripted) {
        audio.unlock();
      }
    }],
    onAbort: function (what) {
      fail('the game stopped: ' + what);
    },
  });

  window.addEventListener('error', function (event) {
    if (!ended && event.message) {
      fail(event.message);
    }
  });
})();

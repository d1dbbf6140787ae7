// Keeps the game on the device: registers the service worker that caches the page, the game
// and its pack, so that the page starts without a network once it has been loaded, and picks
// up a new build when one is served.
'use strict';

(function () {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  // A page that an older build's worker served and that a new build's worker takes over while
  // the game is still loading would get the rest of its files from the new build: start again
  // from the new build instead. Once the game runs it fetches nothing more, so it plays on,
  // and the new build is the one the next visit starts.
  var servedByWorker = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (servedByWorker && !(window.Module && window.Module.calledRun)) {
      window.location.reload();
    }
  });
  window.addEventListener('load', function () {
    // Asked for anew on every visit, past the HTTP cache, so that a new build is noticed.
    navigator.serviceWorker.register('tinselfit-sw.js', {updateViaCache: 'none'})
      .catch(function (error) {
        console.log('W/Page: the game cannot be kept for playing offline: ' + error.message);
      });
  });
})();

// Persistent storage for the game in a browser page, run inside the module before the game starts.
// The game keeps its saves, logs and image cache under its home folder; in the page that folder is
// an IndexedDB-backed file system. Files live in memory while the game runs and are copied to
// IndexedDB by `Module.sketchfillStorage.persist()`, which runs every second while anything is
// written, when the page is hidden and when it is left; before the game starts, the copy from
// the last visit is read back.
Module['preRun'] = Module['preRun'] || [];
// One game owns its data folder. Tabs of one site share the browser's storage, and each would
// write its own copy over the other's: a second tab does not start while the first is open.
Module['preRun'].push(function () {
  if (typeof navigator === 'undefined' || !navigator.locks) return;
  addRunDependency('sketchfill-owner');
  navigator.locks.request('sketchfill-data-folder', { ifAvailable: true }, function (lock) {
    if (!lock) {
      var text = 'Sketchfill is already open in another tab or window of this browser; close it and reload.';
      if (Module['showError']) Module['showError'](text); else err(text);
      return undefined;
    }
    removeRunDependency('sketchfill-owner');
    return new Promise(function () {});  // held for as long as the page lives
  });
});
Module['preRun'].push(function () {
  var home = ENV['HOME'] || '/home/web_user';
  // The game's fonts travel with the page; it looks for them here.
  ENV['SKETCHFILL_FONT_DIR'] = '/fonts';
  FS.mkdirTree(home);
  FS.mount(IDBFS, {}, home);
  addRunDependency('sketchfill-storage');
  FS.syncfs(true, function (error) {
    if (error) err('Browser storage could not be read (' + error + '); the game starts afresh');
    removeRunDependency('sketchfill-storage');
    startPersisting();
  });
});

function startPersisting() {
  var storage = Module['sketchfillStorage'] = { completed: 0, failed: 0 };
  var running = false;
  var waiting = [];  // callbacks of persist() calls made while a copy was running
  function copy() {
    running = true;
    var callbacks = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      running = false;
      if (error) {
        storage.failed++;
        err('Browser storage could not be written: ' + error);
      } else {
        storage.completed++;
      }
      callbacks.forEach(function (done) { done(!error); });
      if (waiting.length) copy();
    });
  }
  // Resolves (true when written) once a copy that started after the call has ended.
  storage.persist = function () {
    return new Promise(function (resolve) {
      waiting.push(resolve);
      if (!running) copy();
    });
  };
  setInterval(function () { if (!running) copy(); }, 1000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') storage.persist();
  });
  window.addEventListener('pagehide', function () { storage.persist(); });
}

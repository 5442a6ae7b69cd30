// The game's frame loop takes over the page when the program's start returns (see
// BrowserFrameLoop.cpp): its callers' locals must outlive that return, so the stack pointer goes
// back below them before anything else runs on the main thread.
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
  var kept = Module['sketchfillKeptStack'];
  if (kept) stackRestore(kept);
});

// The save folder (SDL_GetPrefPath gives /libsdl/<organisation>/<application>/) lives on IDBFS:
// loaded from the browser's storage before the game starts, copied back after every save write
// (the game waits for it), and when the page is hidden or left, after which the game saves too.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storageWorks = true;
  Module.verdaloStorage = { flushes: 0, failures: 0 };  // read by the browser test
  var running = null;  // the copy in progress: one at a time, later requests wait behind it
  var waiting = [];
  function next() {
    if (running || waiting.length === 0) return;
    running = waiting;
    waiting = [];
    FS.syncfs(false, function (err) {
      if (err) console.error('[web] the save folder could not be copied to the browser storage: ' + err);
      var failed = err || !storageWorks;
      Module.verdaloStorage[failed ? 'failures' : 'flushes']++;
      var done = running;
      running = null;
      done.forEach(function (cb) { cb(err || (storageWorks ? null : 'storage unavailable')); });
      next();
    });
  }
  Module.verdaloFlush = function (cb) {
    waiting.push(cb || function () {});
    next();
  };
  FS.mkdir('/libsdl');
  try {
    FS.mount(IDBFS, {}, '/libsdl');
  } catch (e) {
    storageWorks = false;
  }
  addRunDependency('verdalo-storage');
  function unavailable(why) {
    storageWorks = false;
    console.warn('[web] browser storage unavailable: ' + why);
    var notice = document.getElementById('notice');
    if (notice) {
      notice.textContent = 'This browser keeps no saves here: progress is lost when the page closes. · 此浏览器无法保存进度，关闭页面后进度会丢失。';
      notice.style.display = 'block';
    }
  }
  if (!storageWorks || typeof indexedDB === 'undefined') {
    unavailable('no IndexedDB');
    removeRunDependency('verdalo-storage');
  } else {
    FS.syncfs(true, function (err) {
      if (err) unavailable(err);
      removeRunDependency('verdalo-storage');
    });
  }
  // Hidden (another tab, the phone's home screen, the page being closed): the game saves at the end
  // of its next frame, which waits for the copy to the storage (the loop cannot be called into while
  // it waits between frames, so it takes this mark). The copy here keeps what is there already.
  function hidden() {
    Module.engineHostHides = true;
    Module.verdaloFlush();
  }
  addEventListener('pagehide', hidden);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
});

// The pictures the menu does not show (index-late.data) are fetched once the game runs, so that
// the menu comes up sooner; a resource look-up that needs one of them first waits (src/engine).
Module.verdaloLateAssets = { done: false, failed: false };
Module.preRun.push(function () {
  var remove = Module.removeRunDependency;
  Module.removeRunDependency = function (id) {
    remove(id);
    if (String(id).indexOf('index-late.data') >= 0) Module.verdaloLateAssets.done = true;
  };
});
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  // Fetched here rather than by the package's own script, so that a failed download is seen.
  var lateBytes = null;
  var lateFailed = function (why) {
    Module.verdaloLateAssets.failed = true;
    console.error('[web] the remaining pictures could not be downloaded: ' + why);
    var notice = document.getElementById('notice');
    if (notice) {
      notice.textContent = 'Some pictures could not be downloaded: please reload the page. · 部分图片下载失败，请刷新页面。';
      notice.style.display = 'block';
    }
  };
  Module.getPreloadedPackage = function (name) {
    return String(name).slice(-15) === 'index-late.data' ? lateBytes : null;
  };
  fetch('index-late.data').then(function (response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    return response.arrayBuffer();
  }).then(function (bytes) {
    lateBytes = bytes;
    var script = document.createElement('script');
    script.src = 'index-late.js';
    script.onerror = function () { lateFailed('index-late.js did not load'); };
    document.body.appendChild(script);
  }).catch(function (e) { lateFailed(e); });
});

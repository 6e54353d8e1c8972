// The save folder of any game on the framework (SDL_GetPrefPath gives
// /libsdl/<organisation>/<application>/) lives on IDBFS: loaded from the browser's storage before
// the game starts, copied back after every save write (the game waits for it), and when the page is
// hidden or left, after which the game saves too. The page's #notice element, when it has one, says
// when the browser keeps no saves.
//
// IDBFS's own IndexedDB half loses failures: it never listens for an aborted transaction (a commit
// refused for quota: the save's callback never comes and the game waits for ever), its request
// handlers read `this.error` inside arrow functions (undefined: a failed write counts as saved) and
// keep the transaction going past a failed write. The functions below replace that half; the data
// stay where IDBFS keeps them (same database, store and records), so existing saves still load.
// Every copy is all or nothing: a failed request aborts its transaction, and the stored save stays
// the previous one.
//
// Copies come from two places: the explicit flush below, and emscripten's fsync(), which copies the
// whole mount too (and drops its error). Both go through one queue here, one copy at a time, and no
// copy towards the browser is made before the start has read what it holds (`state.readBack`): a
// save the start could not read is never overwritten by a new game.
function verdaloReplaceIdbfsStorage(state) {
  var sync = IDBFS.syncfs;
  var queue = [];
  var copying = false;
  function pump() {
    if (copying || queue.length === 0) return;
    copying = true;
    var job = queue.shift();
    var done = function (err) {
      done = function () {};
      copying = false;
      job.callback(err);
      pump();
    };
    if (!job.populate && !state.readBack) return done(new Error('the browser storage was not read at the start'));
    try {
      sync(job.mount, job.populate, function (err) { done(err); });
    } catch (e) {
      done(e);
    }
  }
  IDBFS.syncfs = function (mount, populate, callback) {
    queue.push({ mount: mount, populate: populate, callback: callback });
    pump();
  };
  state.copying = function () { return copying || queue.length > 0; };
  function once(callback) {
    var called = false;
    return function (err, value) {
      if (called) return;
      called = true;
      callback(err, value);
    };
  }
  function reason(request, what) {
    return (request && request.error) || new Error(what);
  }
  // Reading window.indexedDB throws where site data are blocked: the callers catch it.
  IDBFS.indexedDB = function () {
    return window.indexedDB;
  };
  IDBFS.getDB = function (name, callback) {
    callback = once(callback);
    if (IDBFS.dbs[name]) return callback(null, IDBFS.dbs[name]);
    var request;
    try {
      request = IDBFS.indexedDB().open(name, IDBFS.DB_VERSION);
    } catch (e) {
      return callback(e);
    }
    if (!request) return callback(new Error('the browser gave no IndexedDB'));
    request.onupgradeneeded = function (e) {
      var db = e.target.result;
      var store = db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)
        ? e.target.transaction.objectStore(IDBFS.DB_STORE_NAME)
        : db.createObjectStore(IDBFS.DB_STORE_NAME);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      var db = request.result;
      // Closed by the browser, or by a newer version in another tab: opened again on the next copy.
      db.onclose = function () { delete IDBFS.dbs[name]; };
      db.onversionchange = function () { db.close(); delete IDBFS.dbs[name]; };
      IDBFS.dbs[name] = db;
      callback(null, db);
    };
    request.onerror = function (e) {
      e.preventDefault();
      callback(reason(request, 'IndexedDB did not open'));
    };
  };
  IDBFS.getRemoteSet = function (mount, callback) {
    callback = once(callback);
    IDBFS.getDB(mount.mountpoint, function (err, db) {
      if (err) return callback(err);
      var entries = {};
      try {
        var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
        transaction.onabort = function () { callback(reason(transaction, 'reading the browser storage was aborted')); };
        var cursor = transaction.objectStore(IDBFS.DB_STORE_NAME).index('timestamp').openKeyCursor();
        cursor.onsuccess = function () {
          var at = cursor.result;
          if (!at) return callback(null, { type: 'remote', db: db, entries: entries });
          entries[at.primaryKey] = { timestamp: at.key };
          at.continue();
        };
        cursor.onerror = function () { callback(reason(cursor, 'reading the browser storage failed')); };
      } catch (e) {
        delete IDBFS.dbs[mount.mountpoint];
        callback(e);
      }
    });
  };
  IDBFS.reconcile = function (src, dst, callback) {
    callback = once(callback);
    var create = Object.keys(src.entries).filter(function (key) {
      var there = dst.entries[key];
      return !there || src.entries[key].timestamp.getTime() !== there.timestamp.getTime();
    });
    var remove = Object.keys(dst.entries).filter(function (key) { return !src.entries[key]; });
    if (create.length === 0 && remove.length === 0) return callback(null);
    var db = src.type === 'remote' ? src.db : dst.db;
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      for (var name in IDBFS.dbs) if (IDBFS.dbs[name] === db) delete IDBFS.dbs[name];
      return callback(e);
    }
    var failure = null;
    function fail(err) {
      if (!failure) failure = err || new Error('the browser storage failed');
      try { transaction.abort(); } catch (e) { /* already finishing */ }
    }
    transaction.oncomplete = function () { callback(failure); };
    transaction.onabort = function () {
      callback(failure || reason(transaction, 'the browser aborted the copy'));
    };
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    // A failed request is not caught here: its error aborts the whole transaction.
    function ask(make, what) {
      try {
        var request = make();
        request.onerror = function () { if (!failure) failure = reason(request, what); };
        return request;
      } catch (e) {
        fail(e);
        return null;
      }
    }
    // Folders before the files inside them; on removal, files before their folders.
    create.sort().forEach(function (path) {
      if (dst.type === 'local') {
        var request = ask(function () { return store.get(path); }, 'reading ' + path + ' failed');
        if (request) {
          request.onsuccess = function () {
            IDBFS.storeLocalEntry(path, request.result, function (err) { if (err) fail(err); });
          };
        }
      } else {
        IDBFS.loadLocalEntry(path, function (err, entry) {
          if (err) return fail(err);
          ask(function () { return store.put(entry, path); }, 'writing ' + path + ' failed');
        });
      }
    });
    remove.sort().reverse().forEach(function (path) {
      if (dst.type === 'local') {
        IDBFS.removeLocalEntry(path, function (err) { if (err) fail(err); });
      } else {
        ask(function () { return store.delete(path); }, 'removing ' + path + ' failed');
      }
    });
  };
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var storageWorks = true;
  // Read by the browser test and by the page after quitting (lastFailed: whether the last copy failed;
  // available: whether the browser's storage could be read at the start).
  Module.verdaloStorage = { flushes: 0, failures: 0, lastFailed: false, available: true };
  var running = null;  // the copy in progress: one at a time, later requests wait behind it
  var waiting = [];
  var idbfs = { readBack: false, copying: function () { return false; } };
  Object.defineProperty(Module.verdaloStorage, 'busy', {
    enumerable: true,
    get: function () { return running !== null || waiting.length > 0 || idbfs.copying(); },
  });
  function next() {
    if (running || waiting.length === 0) return;
    running = waiting;
    waiting = [];
    var finish = function (err) {
      finish = function () {};
      if (err) console.error('[web] the save folder could not be copied to the browser storage: ' + err);
      var failed = err || (storageWorks ? null : 'storage unavailable');
      Module.verdaloStorage[failed ? 'failures' : 'flushes']++;
      Module.verdaloStorage.lastFailed = !!failed;
      var done = running;
      running = null;
      // The first save that reached the storage: the browser is asked to keep it.
      if (!failed && done.some(function (cb) { return cb.fromSave; })) verdaloAskToKeep();
      done.forEach(function (cb) { cb(failed); });
      next();
    };
    // Without storage nothing is copied: a save the start could not read must not be overwritten.
    if (!storageWorks) return finish(null);
    try {
      FS.syncfs(false, function (err) { finish(err); });
    } catch (e) {
      finish(e);
    }
  }
  // The game's saves pass a callback; the page's own copies (when it is hidden) do not.
  Module.verdaloFlush = function (cb) {
    var callback = cb || function () {};
    callback.fromSave = !!cb;
    waiting.push(callback);
    next();
  };
  // Browsers may clear a site's storage when space runs short unless asked to keep it. Asked once a
  // page, at its first save; a refusal goes to the game's own part of the page, when it has one
  // (Module.verdaloStorageNotKept: the island tells it once, ever).
  var askedToKeep = false;
  function verdaloAskToKeep() {
    if (askedToKeep) return;
    askedToKeep = true;
    var storage = navigator.storage;
    if (!storage || typeof storage.persist !== 'function') {
      Module.verdaloStorage.persist = 'unsupported';
      return;
    }
    Module.verdaloStorage.persist = 'asked';
    storage.persist().then(function (kept) {
      Module.verdaloStorage.persist = kept ? 'granted' : 'refused';
      if (kept) return;
      console.warn('[web] the browser did not promise to keep this save (navigator.storage.persist)');
      if (typeof Module.verdaloStorageNotKept === 'function') Module.verdaloStorageNotKept();
    }, function (e) {
      Module.verdaloStorage.persist = 'failed';
      console.warn('[web] navigator.storage.persist failed: ' + e);
    });
  }
  verdaloReplaceIdbfsStorage(idbfs);
  FS.mkdir('/libsdl');
  var reachable;
  try {
    reachable = typeof window.indexedDB === 'object' && window.indexedDB !== null ? null : 'no IndexedDB';
  } catch (e) {
    reachable = 'IndexedDB cannot be reached (' + e.name + ')';
  }
  try {
    FS.mount(IDBFS, {}, '/libsdl');
  } catch (e) {
    reachable = reachable || 'the save folder could not be mounted';
  }
  addRunDependency('verdalo-storage');
  function unavailable(why) {
    storageWorks = false;
    Module.verdaloStorage.available = false;
    console.warn('[web] browser storage unavailable: ' + why);
    var notice = document.getElementById('notice');
    if (notice) {
      notice.textContent = 'This browser keeps no saves here: progress is lost when the page closes. · 此浏览器无法保存进度，关闭页面后进度会丢失。';
      notice.style.display = 'block';
    }
  }
  if (reachable) {
    unavailable(reachable);
    removeRunDependency('verdalo-storage');
  } else {
    try {
      FS.syncfs(true, function (err) {
        if (err) unavailable(err);
        else idbfs.readBack = true;
        removeRunDependency('verdalo-storage');
      });
    } catch (e) {
      unavailable(e);
      removeRunDependency('verdalo-storage');
    }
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


// The island's own part of its page, after web/storage.js.
// Saves that travel (src/engine/platform/Platform.cpp calls these): the game's export is offered as a
// download; a file chosen in the page (#import-file), a file dropped on it, or a save code pasted into
// it reaches the game as a drop, read by the game at its next frame (it cannot be called into between
// frames); the code the game copies goes to the page's clipboard where the browser allows it.
Module.verdaloSaves = (function () {
  var drops = [];
  var received = 0;
  var saves = {
    noticeDue: false,
    // 1 when the page's clipboard was asked (it may still decline, later; said on the console).
    copy: function (text) {
      if (!navigator.clipboard || typeof navigator.clipboard.writeText !== 'function') return 0;
      navigator.clipboard.writeText(text).catch(function (e) {
        console.warn('[web] the save code could not be put on the clipboard: ' + e);
      });
      return 1;
    },
    download: function (path, name) {
      try {
        var blob = new Blob([FS.readFile(path)], { type: 'application/json' });
        var link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
        return 1;
      } catch (e) {
        console.error('[web] the export could not be offered as a download: ' + e);
        return 0;
      }
    },
    chooseFile: function () {
      var input = document.getElementById('import-file');
      if (!input) return 0;
      input.value = '';
      input.click();
      return 1;
    },
    peekDrop: function () { return drops.length ? drops[0] : null; },
    takeDrop: function () { return drops.shift(); },
    takeStorageNotice: function () {
      if (!saves.noticeDue) return 0;
      saves.noticeDue = false;
      try { localStorage.setItem('verdalo-storage-notice', 'told'); } catch (e) { /* told this page only */ }
      return 1;
    },
    // A file of the page's into the program's files, then to the game.
    receiveFile: function (file) {
      file.arrayBuffer().then(function (bytes) {
        try { FS.mkdir('/tmp/verdalo-import'); } catch (e) { /* there already */ }
        var path = '/tmp/verdalo-import/' + (++received) + '-' + file.name.replace(/[\/\\]/g, '_');
        FS.writeFile(path, new Uint8Array(bytes));
        drops.push({ kind: 'file', value: path });
      }, function (e) { console.error('[web] the chosen file could not be read: ' + e); });
    },
    receiveText: function (text) {
      if (text) drops.push({ kind: 'text', value: String(text) });
    },
  };
  return saves;
})();
// The browser did not promise to keep the storage (web/storage.js asks at the first save): the game
// says once, ever, that the browser may clear the save (the page remembers it told).
Module.verdaloStorageNotKept = function () {
  var told = false;
  try { told = localStorage.getItem('verdalo-storage-notice') === 'told'; } catch (e) { /* no local storage */ }
  if (!told) Module.verdaloSaves.noticeDue = true;
};
// The page's elements come before the game's script: they are there now.
(function () {
  var input = document.getElementById('import-file');
  if (input) {
    input.addEventListener('change', function () {
      if (input.files && input.files[0]) Module.verdaloSaves.receiveFile(input.files[0]);
    });
  }
  // A code pasted anywhere in the page, or a file or a text dropped on it.
  document.addEventListener('paste', function (e) {
    var text = e.clipboardData ? e.clipboardData.getData('text') : '';
    if (!text) return;
    e.preventDefault();
    Module.verdaloSaves.receiveText(text);
  });
  document.addEventListener('dragover', function (e) { e.preventDefault(); });
  document.addEventListener('drop', function (e) {
    e.preventDefault();
    var data = e.dataTransfer;
    if (!data) return;
    if (data.files && data.files.length) Module.verdaloSaves.receiveFile(data.files[0]);
    else Module.verdaloSaves.receiveText(data.getData('text'));
  });
})();


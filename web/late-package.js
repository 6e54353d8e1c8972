// A page's second package (verdalo_web_page's LATE_ASSETS, index-late.data): the pictures and
// sounds the first screen does not show, fetched once the game runs, so that it comes up sooner; a
// resource look-up that needs one of them first waits (src/engine). A page without one leaves this
// script out, and its look-ups never wait.
Module.verdaloLateAssets = { done: false, failed: false };
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var remove = Module.removeRunDependency;
  Module.removeRunDependency = function (id) {
    remove(id);
    if (String(id).indexOf('index-late.data') >= 0) {
      Module.verdaloLateAssets.done = true;
      if (typeof verdaloPage === 'object' && verdaloPage.keepOffline) verdaloPage.keepOffline();
    }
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

// The game's side of its web page: the C++ code calls these (platform/web/WebPage.cpp and the
// device services); the page (web/shell.js) listens through Module.
mergeInto(LibraryManager.library, {
  // Copies the in-memory save folder to IndexedDB. One copy runs at a time; a request during a
  // copy runs once more afterwards, so the latest state always lands last.
  $GloopSaves: {
    busy: false,
    again: false,
    sync: function () {
      if (!Module['savesMounted']) return;
      if (GloopSaves.busy) {
        GloopSaves.again = true;
        return;
      }
      GloopSaves.busy = true;
      FS.syncfs(false, function (err) {
        GloopSaves.busy = false;
        if (err) console.warn('gloop: saving to IndexedDB failed', err);
        if (Module['onSavesSynced']) Module['onSavesSynced'](!err);
        if (GloopSaves.again) {
          GloopSaves.again = false;
          GloopSaves.sync();
        }
      });
    },
  },
  $GloopSaves__postset: 'Module["syncSaves"] = function () { GloopSaves.sync(); };',

  gloop_page_sync_saves__deps: ['$GloopSaves'],
  gloop_page_sync_saves: function () {
    GloopSaves.sync();
  },

  gloop_web_vibrate: function (ms) {
    if (typeof navigator === 'undefined' || !navigator.vibrate) return 0;
    try {
      return navigator.vibrate(ms) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  gloop_web_memory_mb: function () {
    const gb = typeof navigator !== 'undefined' ? Number(navigator.deviceMemory) : 0;
    return gb > 0 ? Math.round(gb * 1024) : 0;
  },

  // Pop-up blockers allow a new tab only while a tap still counts as a user gesture. The game
  // acts on a tap in the frame after it, which is usually still inside that window; when it is
  // not, the address waits for the next tap, whose handler opens it (web/page/shell.js).
  gloop_web_open_url: function (url) {
    if (typeof window === 'undefined') return 0;
    const address = UTF8ToString(url);
    const active = navigator.userActivation ? navigator.userActivation.isActive : false;
    if (active) window.open(address, '_blank', 'noopener');
    else Module['pendingUrl'] = address;
    return 1;
  },

  // The page sets dataComplete once the second data package is in the file system.
  gloop_web_data_complete: function () {
    return Module['dataComplete'] ? 1 : 0;
  },

  gloop_page_frame_shown: function () {
    if (Module['onFrame']) Module['onFrame']();
  },
});

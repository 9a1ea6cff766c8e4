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

  gloop_page_frame_shown: function () {
    if (Module['onFrame']) Module['onFrame']();
  },
});

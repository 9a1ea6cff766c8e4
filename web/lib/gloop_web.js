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
  $GloopSaves__postset: 'Module["syncSaves"] = function () { GloopSaves.sync(); };' +
    'Module["savesPending"] = function () { return GloopSaves.busy || GloopSaves.again; };',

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

  // The page mounts the pictures folder on IndexedDB next to the saves (web/page/shell.js).
  gloop_web_pictures_mounted: function () {
    return Module['picturesMounted'] ? 1 : 0;
  },

  // Hands a saved picture to the browser's downloads: a link to a blob of its bytes, clicked.
  // The blob's address is let go a little later, once the download has read it.
  gloop_web_offer_download: function (name, bytes, size, mime) {
    if (typeof document === 'undefined' || typeof Blob === 'undefined') return 0;
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: UTF8ToString(mime) });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    if (Module['onDownload']) Module['onDownload'](link.download);
    return 1;
  },

  // The photo pick: a hidden file input, opened while the player's tap still counts as a gesture
  // (browsers open no file chooser otherwise); when the game answers a tap too late for that, the
  // page opens it on the next tap (web/page/shell.js). The chosen file is copied into the file
  // system, checked by the game (platform/web/WebPicker.cpp) and decoded by the browser, which
  // turns it upright by its EXIF note; its RGBA pixels go back into the game's memory.
  $GloopPicker: {
    input: null,
    serial: 0,
    // A copy of `text` in the game's memory, freed by the caller.
    cString: function (text) {
      const size = lengthBytesUTF8(text) + 1;
      const at = _malloc(size);
      stringToUTF8(text, at, size);
      return at;
    },
    open: function (accept, maxFileBytes, maxSide) {
      const input = GloopPicker.input || (GloopPicker.input = GloopPicker.make());
      input.accept = accept;
      input.value = '';
      GloopPicker.limits = { maxFileBytes: maxFileBytes, maxSide: maxSide };
      if (navigator.userActivation && !navigator.userActivation.isActive) {
        Module['pendingPick'] = function () { input.click(); };
        return;
      }
      input.click();
    },
    make: function () {
      const input = document.createElement('input');
      input.type = 'file';
      input.style.display = 'none';
      input.addEventListener('change', function () {
        const file = input.files && input.files[0];
        if (file) GloopPicker.take(file);
        else _gloop_web_pick_cancelled();
      });
      input.addEventListener('cancel', function () { _gloop_web_pick_cancelled(); });
      document.body.appendChild(input);
      return input;
    },
    // A name for the file's copy: the picked name's safe characters, numbered per pick.
    pathFor: function (name) {
      const safe = String(name).replace(/[^A-Za-z0-9._-]/g, '_').replace(/^[._]+/, '').slice(-80);
      return '/picked/' + (++GloopPicker.serial) + '-' + (safe || 'picture');
    },
    take: async function (file) {
      const path = GloopPicker.pathFor(file.name);
      const cPath = GloopPicker.cString(path);
      try {
        if (file.size > GloopPicker.limits.maxFileBytes) {
          const why = GloopPicker.cString('over ' + (GloopPicker.limits.maxFileBytes >> 20) + ' MB');
          _gloop_web_picked_refused(cPath, why);
          _free(why);
          return;
        }
        FS.mkdirTree('/picked');
        FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
        if (!_gloop_web_picked_file(cPath)) return;
        GloopPicker.decoded(cPath, await GloopPicker.decode(file));
      } finally {
        _free(cPath);
      }
    },
    // RGBA pixels of the picture scaled to fit maxSide, or null when the browser cannot decode it.
    decode: async function (file) {
      let bitmap;
      try {
        bitmap = await createImageBitmap(file);
      } catch (e) {
        return null;
      }
      const scale = Math.min(1, GloopPicker.limits.maxSide / Math.max(bitmap.width, bitmap.height));
      const width = Math.max(1, Math.round(bitmap.width * scale));
      const height = Math.max(1, Math.round(bitmap.height * scale));
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0, width, height);
      bitmap.close();
      return { width: width, height: height, rgba: context.getImageData(0, 0, width, height).data };
    },
    decoded: function (cPath, picture) {
      if (!picture) {
        _gloop_web_picked_pixels(cPath, 0, 0, 0);
        return;
      }
      const at = _malloc(picture.rgba.length);
      HEAPU8.set(picture.rgba, at);
      _gloop_web_picked_pixels(cPath, picture.width, picture.height, at);
      _free(at);
    },
  },

  gloop_web_pick_image__deps: ['$GloopPicker', 'malloc', 'free'],
  gloop_web_pick_image: function (accept, maxFileBytes, maxSide) {
    if (typeof document === 'undefined') return 0;
    GloopPicker.open(UTF8ToString(accept), maxFileBytes, maxSide);
    return 1;
  },

  // Cross-promotion fetches (platform/device/WebHttpClient.cpp): https only, redirects included;
  // the headers must come within the first limit and the whole body within the second; the body is
  // read in pieces and the transfer ends as soon as it passes the cap.
  $GloopFetch: {
    answer: function (id, ok, status, body, error) {
      const bytes = body || new Uint8Array(0);
      const at = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, at);
      const why = GloopPicker.cString(error || '');
      _gloop_web_fetch_answer(id, ok ? 1 : 0, status, at, bytes.length, why);
      _free(why);
      _free(at);
    },
    run: async function (id, url, headersMs, totalMs, maxBytes) {
      const abort = new AbortController();
      let why = 'took longer than ' + headersMs + ' ms';
      let timer = setTimeout(function () { abort.abort(); }, headersMs);
      let status = 0;
      try {
        const response = await fetch(url, { signal: abort.signal, credentials: 'omit', redirect: 'follow' });
        status = response.status;
        if (!response.url.startsWith('https://')) throw new Error('redirected away from https');
        if (!response.ok) throw new Error('answered ' + status);
        const declared = Number(response.headers.get('content-length'));
        if (declared > maxBytes) throw new Error('larger than ' + maxBytes + ' bytes');
        clearTimeout(timer);
        why = 'took longer than ' + totalMs + ' ms';
        timer = setTimeout(function () { abort.abort(); }, totalMs);
        const body = await GloopFetch.read(response, maxBytes, abort);
        clearTimeout(timer);
        GloopFetch.answer(id, true, status, body, '');
      } catch (e) {
        clearTimeout(timer);
        GloopFetch.answer(id, false, status, null, abort.signal.aborted && !e.capped ? why : e.message);
      }
    },
    read: async function (response, maxBytes, abort) {
      const reader = response.body.getReader();
      const parts = [];
      let size = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        size += value.length;
        if (size > maxBytes) {
          abort.abort();
          const e = new Error('larger than ' + maxBytes + ' bytes');
          e.capped = true;
          throw e;
        }
        parts.push(value);
      }
      const body = new Uint8Array(size);
      let at = 0;
      for (const p of parts) {
        body.set(p, at);
        at += p.length;
      }
      return body;
    },
  },

  gloop_web_fetch__deps: ['$GloopFetch', '$GloopPicker', 'malloc', 'free'],
  gloop_web_fetch: function (id, url, headersMs, totalMs, maxBytes) {
    if (typeof fetch === 'undefined' || typeof AbortController === 'undefined') return 0;
    GloopFetch.run(id, UTF8ToString(url), headersMs, totalMs, maxBytes);
    return 1;
  },

  // The page sets dataComplete once the second data package is in the file system.
  gloop_web_data_complete: function () {
    return Module['dataComplete'] ? 1 : 0;
  },

  gloop_page_frame_shown: function (scene) {
    if (Module['onFrame']) Module['onFrame'](UTF8ToString(scene));
  },
});

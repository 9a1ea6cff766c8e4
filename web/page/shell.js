// Starts the game on this page: picks the build this browser can run, downloads the data (a loading bar
// shows the first package), mounts the save folder from IndexedDB before the game's main runs, keeps the
// sound going after the first touch, and registers the service worker that lets it start offline.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const bar = document.querySelector('#loading > div');
  // Where SDL keeps the player's data (SDL_GetPrefPath in a browser).
  const saveRoot = '/libsdl';
  // The album's folder (platform/web/WebDevice.cpp names it too).
  const picturesRoot = '/pictures';

  // Phone browsers only start audio from the end of a gesture, not from touchstart.
  function resumeAudio() {
    const ctx = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
  }
  // An address the game asked to open after its tap's gesture had passed opens on this one.
  function openPendingUrl() {
    const url = window.Module && Module.pendingUrl;
    if (!url) return;
    Module.pendingUrl = null;
    window.open(url, '_blank', 'noopener');
  }
  // Likewise the photo pick's file chooser.
  function openPendingPick() {
    const open = window.Module && Module.pendingPick;
    if (!open) return;
    Module.pendingPick = null;
    open();
  }
  function onGesture() {
    resumeAudio();
    openPendingUrl();
    openPendingPick();
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
    document.addEventListener(type, onGesture, { capture: true, passive: true });

  // No pull-to-refresh, no pinch or double-tap zoom, no long-press menu over the game.
  const stop = (e) => { if (e.cancelable) e.preventDefault(); };
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick'])
    canvas.addEventListener(type, stop, { passive: false });

  // The saves and the album's pictures both live on IndexedDB; one sync copies both ways.
  function mountSaves() {
    FS.mkdir(saveRoot);
    FS.mount(IDBFS, {}, saveRoot);
    FS.mkdir(picturesRoot);
    FS.mount(IDBFS, {}, picturesRoot);
    Module.addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('gloop: no saved data could be read', err);
      Module.savesMounted = true;
      Module.picturesMounted = true;
      Module.removeRunDependency('saves');
    });
  }

  // The data comes in two packages (gloop-data.json says which file lies where in each): the first
  // holds what the first scene needs and is in before the game starts; the rest arrives while it
  // plays, and the game holds any other scene on its loading screen until it is in.
  function setProgress(fraction) {
    bar.style.width = Math.min(100, 100 * fraction) + '%';
  }

  async function download(url, bytes, onProgress) {
    const response = await fetch(url);
    if (!response.ok || !response.body) throw new Error('cannot load ' + url);
    const data = new Uint8Array(bytes);
    const reader = response.body.getReader();
    for (let at = 0; ;) {
      const { done, value } = await reader.read();
      if (done) {
        if (at !== bytes) throw new Error(url + ' is incomplete');
        return data;
      }
      if (at + value.length > bytes) throw new Error(url + ' is larger than its index says');
      data.set(value, at);
      at += value.length;
      onProgress(at / bytes);
    }
  }

  // Each file is a view into the package, which the file system keeps (no copy); a file's twin
  // is the same view under another name.
  function unpack(pack, data) {
    const views = new Map();
    const add = (path, view) => {
      const slash = path.lastIndexOf('/');
      FS.mkdirTree(path.slice(0, slash));
      FS.createDataFile(path.slice(0, slash), path.slice(slash + 1), view, true, false, true);
    };
    for (const f of pack.files) {
      const view = data.subarray(f.start, f.end);
      views.set(f.path, view);
      add(f.path, view);
    }
    for (const l of pack.links) add(l.path, views.get(l.target));
  }

  const dataIndex = fetch('gloop-data.json').then((r) => {
    if (!r.ok) throw new Error('cannot load gloop-data.json');
    return r.json();
  });
  const firstData = dataIndex.then((index) => {
    const pack = index.packages[0];
    return download(pack.file, pack.bytes, setProgress).then((data) => ({ pack, data }));
  });

  function loadFirstData() {
    Module.addRunDependency('first-data');
    firstData.then(function ({ pack, data }) {
      unpack(pack, data);
      Module.removeRunDependency('first-data');
    }, fail);
  }

  // Started once the first scene is built, so the two downloads do not share the line.
  function loadMoreData() {
    dataIndex.then(function (index) {
      const pack = index.packages[1];
      return download(pack.file, pack.bytes, setProgress).then(function (data) {
        unpack(pack, data);
        Module.dataComplete = true;
      });
    }).catch(fail);
  }

  function fail(e) {
    console.error('gloop:', e.message);
    document.getElementById('failed').style.display = 'block';
  }

  const args = [];
  const scene = params.get('scene');
  if (scene && /^[A-Za-z0-9_]+$/.test(scene)) args.push('--scene', scene);
  if (params.has('verbose')) args.push('--verbose');
  // Which ad clients play (tests ask for "offline", which never fills, so no ad break gets between
  // their taps); the game checks the names itself.
  const ads = params.get('ads');
  if (ads && /^[a-z=,]+$/.test(ads)) args.push('--ads', ads);
  // Where the cross-promotion link list comes from instead of the built-in one (https only; the
  // game checks the address again before fetching it).
  const promo = params.get('promo');
  if (promo && /^https:\/\/[\x21-\x7e]+$/.test(promo)) args.push('--promo', promo);

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountSaves, loadFirstData],
    postRun: [loadMoreData],
    print: (text) => console.log(text),
    // The game logs its warnings on stderr; they are not page errors.
    printErr: (text) => console.warn(text),
    // Counts drawn frames and names the scene on screen (tests and measurements read
    // window.gloopFrames and window.gloopScene); the first one replaces the loading bar.
    onFrame: function (scene) {
      window.gloopScene = scene;
      if (!window.gloopFrames) {
        window.gloopFrames = 0;
        document.getElementById('loading').classList.add('done');
        window.gloopFirstFrameAt = performance.now();
      }
      window.gloopFrames++;
    },
    // Counts finished copies of the save folder to IndexedDB (tests wait for them).
    onSavesSynced: function (ok) {
      if (ok) window.gloopSavesSynced = (window.gloopSavesSynced || 0) + 1;
    },
    onAbort: function (what) {
      console.error('gloop: the game stopped', what);
      document.getElementById('failed').style.display = 'block';
    },
    // The game's wasm lies beside its script (the scalar build's in scalar/).
    locateFile: (path, scriptFolder) => scriptFolder + path,
  };

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.syncSaves) Module.syncSaves();
  });
  window.addEventListener('pagehide', function () {
    if (Module.syncSaves) Module.syncSaves();
  });

  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  if ('serviceWorker' in navigator && !params.has('nosw'))
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('gloop: no offline mode', e));


  function load(src) {
    return new Promise(function (resolve, reject) {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }
  // Browsers without wasm SIMD get the scalar build (simd-probe.js).
  load(gloopBuildFolder() + 'gloop.js').catch(fail);
})();

// Starts the game on this page: picks the build this browser can run, shows a loading bar while the
// data downloads, mounts the save folder from IndexedDB before the game's main runs, keeps the
// sound going after the first touch, and registers the service worker that lets it start offline.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const bar = document.querySelector('#loading > div');
  // Where SDL keeps the player's data (SDL_GetPrefPath in a browser).
  const saveRoot = '/libsdl';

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
  function onGesture() {
    resumeAudio();
    openPendingUrl();
  }
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
    document.addEventListener(type, onGesture, { capture: true, passive: true });

  // No pull-to-refresh, no pinch or double-tap zoom, no long-press menu over the game.
  const stop = (e) => { if (e.cancelable) e.preventDefault(); };
  for (const type of ['touchstart', 'touchmove', 'gesturestart', 'dblclick'])
    canvas.addEventListener(type, stop, { passive: false });

  function mountSaves() {
    FS.mkdir(saveRoot);
    FS.mount(IDBFS, {}, saveRoot);
    Module.addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('gloop: no saved data could be read', err);
      Module.savesMounted = true;
      Module.removeRunDependency('saves');
    });
  }

  function setProgress(text) {
    // The data loader reports "Downloading data... (done/total)".
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (m && +m[2] > 0) bar.style.width = Math.min(100, (100 * m[1]) / m[2]) + '%';
  }

  const args = [];
  const scene = params.get('scene');
  if (scene && /^[A-Za-z0-9_]+$/.test(scene)) args.push('--scene', scene);
  if (params.has('verbose')) args.push('--verbose');

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountSaves],
    print: (text) => console.log(text),
    // The game logs its warnings on stderr; they are not page errors.
    printErr: (text) => console.warn(text),
    setStatus: setProgress,
    // Counts drawn frames (tests and measurements read window.gloopFrames); the first one
    // replaces the loading bar.
    onFrame: function () {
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
    locateFile: (path) => path,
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

  // A tiny module that uses one SIMD instruction: browsers without wasm SIMD get the scalar build.
  const simdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
    10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
  const simd = WebAssembly.validate(simdProbe);

  function load(src) {
    return new Promise(function (resolve, reject) {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }
  load('gloop.data.js')
    .then(() => load(simd ? 'gloop.js' : 'scalar/gloop.js'))
    .catch(function (e) {
      console.error('gloop:', e.message);
      document.getElementById('failed').style.display = 'block';
    });
})();

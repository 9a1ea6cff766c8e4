// Whether this browser runs wasm SIMD: a tiny module that uses one SIMD instruction either
// validates or not. The page loads the game built for what it finds, and the service worker keeps
// that build (and only that one) for offline starts.
'use strict';

self.gloopHasSimd = function () {
  const probe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
    10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);
  return typeof WebAssembly === 'object' && WebAssembly.validate(probe);
};

// Where the game for this browser lies: the SIMD build beside the page, the scalar one in scalar/.
self.gloopBuildFolder = function () {
  return self.gloopHasSimd() ? '' : 'scalar/';
};

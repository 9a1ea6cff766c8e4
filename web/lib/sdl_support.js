// SDL2 built outside emscripten's own ports calls two runtime helpers from its inline JavaScript
// (resuming the audio context, calling C function pointers). The ports add them to every link;
// here this stub's dependencies pull them in, and WebLoop calls the stub once.
mergeInto(LibraryManager.library, {
  gloop_sdl_link_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  gloop_sdl_link_helpers: function () {},
});

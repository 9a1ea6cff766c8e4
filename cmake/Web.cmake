# The web build's libraries and flags (included by the top-level CMakeLists.txt when the compiler
# is emscripten). SDL2, SDL2_mixer, SDL2_image and Box2D come from the wasm prefix that
# scripts/web-deps builds; the header-only libraries are copied into the build tree, because
# adding the host's /usr/include would pull the host's SDL and C library headers in.
#
# It defines the same imported targets the desktop build finds, so the rest of the build does not
# care which one it is.

set(GLOOP_WEB_PREFIX "$ENV{HOME}/.cache/gloop-web/prefix" CACHE PATH "wasm libraries (scripts/web-deps)")
set(GLOOP_WEB_SIMD ON CACHE BOOL "Build the page's game with wasm SIMD (SSE through emscripten's headers)")
set(GLOOP_WEB_DIR ${CMAKE_SOURCE_DIR}/web)

# Only the wasm prefix answers pkg-config: the host's sdl2.pc brings -pthread and /usr/include.
set(ENV{PKG_CONFIG_LIBDIR} "${GLOOP_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${GLOOP_WEB_PREFIX})
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)

# Box2D: its package file in the prefix answers find_package(box2d); the plain name `box2d`
# that the game links is this imported library.
add_library(box2d STATIC IMPORTED)
set_target_properties(box2d PROPERTIES
  IMPORTED_LOCATION ${GLOOP_WEB_PREFIX}/lib/libbox2d.a
  INTERFACE_INCLUDE_DIRECTORIES ${GLOOP_WEB_PREFIX}/include)

# Header-only libraries, copied so that nothing else of /usr/include is on the path.
set(GLOOP_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(COPY /usr/include/nlohmann DESTINATION ${GLOOP_WEB_HEADERS})
file(COPY /usr/include/stb DESTINATION ${GLOOP_WEB_HEADERS})
add_library(gloop_web_json INTERFACE)
target_include_directories(gloop_web_json SYSTEM INTERFACE ${GLOOP_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS gloop_web_json)

# No threads in the browser (and no libcurl: HTTP goes through fetch).
add_library(gloop_web_none INTERFACE)
add_library(Threads::Threads ALIAS gloop_web_none)

# Small stand-ins for what this emscripten's libc++ lacks (<coroutine>, std::bit_cast, floating-
# point from_chars); they step aside where the library has the real thing.
include_directories(BEFORE SYSTEM ${GLOOP_WEB_DIR}/include)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# Size: the download is the game's first impression on a phone, so the code is compiled for size,
# except the per-frame paths of the slime (its grid, its mesh and their drawing), which keep full
# speed, and the linked module is shrunk once more by binaryen's strongest size passes (-Oz).
# emscripten's small allocator replaces dlmalloc: the game allocates little per frame.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz")
file(GLOB GLOOP_WEB_HOT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/slime/VectorGrid*.cpp ${CMAKE_SOURCE_DIR}/src/slime/SlimeRenderer.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/render/Mesh*.cpp ${CMAKE_SOURCE_DIR}/src/platform/render/Graphics.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/SdlRenderBackend.cpp ${CMAKE_SOURCE_DIR}/src/platform/sdl/TriangleSplit.cpp)
set_source_files_properties(${GLOOP_WEB_HOT_SOURCES} PROPERTIES COMPILE_OPTIONS -O3)

# The game comes in two builds: with wasm SIMD (site/gloop.js) and without it (site/scalar/gloop.js)
# for the browsers that lack it, which the page picks by a feature check. SIMD pays in the
# per-frame sources only, so those are compiled twice, once for each build, and everything else once,
# without SIMD, into the game libraries both builds link.
function(gloop_web_split_hot_sources)
  foreach(lib gloop_platform gloop_game)
    get_target_property(sources ${lib} SOURCES)
    set(hot "")
    foreach(f ${GLOOP_WEB_HOT_SOURCES})
      if(f IN_LIST sources)
        list(APPEND hot ${f})
      endif()
    endforeach()
    list(REMOVE_ITEM sources ${hot})
    set_property(TARGET ${lib} PROPERTY SOURCES ${sources})
    foreach(kind simd scalar)
      add_library(${lib}_hot_${kind} OBJECT ${hot})
      target_link_libraries(${lib}_hot_${kind} PRIVATE ${lib})
    endforeach()
    if(GLOOP_WEB_SIMD)
      target_compile_options(${lib}_hot_simd PRIVATE -msimd128 -msse2)
    endif()
  endforeach()
endfunction()

# The per-frame objects of one build (simd or scalar), for a program that links the game.
function(gloop_web_link_hot target kind)
  target_link_libraries(${target} PRIVATE gloop_platform_hot_${kind} gloop_game_hot_${kind})
endfunction()

# Link settings of every wasm program: memory grows on demand, the file system is in memory.
add_link_options(-sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sEXIT_RUNTIME=0 -sMALLOC=emmalloc --js-library=${GLOOP_WEB_DIR}/lib/sdl_support.js)

# The game for the page, staged with the page, its data packages and the offline files in
# build-web/site, which is what gets served.
set(GLOOP_WEB_SITE ${CMAKE_BINARY_DIR}/site)

# The data packer runs on this machine: it is built for the host like the asset generators.
include(ExternalProject)
ExternalProject_Add(gloop_webdata_tool
  SOURCE_DIR ${GLOOP_WEB_DIR}/tools/webdata
  BINARY_DIR ${CMAKE_BINARY_DIR}/webdata-tool
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
set(GLOOP_WEBDATA ${CMAKE_BINARY_DIR}/webdata-tool/webdata)
file(GLOB GLOOP_WEBDATA_SOURCES CONFIGURE_DEPENDS ${GLOOP_WEB_DIR}/tools/webdata/*)

# The game's JavaScript is minified by terser from web/node_modules (scripts/setup installs it);
# emscripten's own pass only takes out the white space.
set(GLOOP_WEB_TERSER ${GLOOP_WEB_DIR}/node_modules/.bin/terser)
if(NOT EXISTS ${GLOOP_WEB_TERSER})
  message(WARNING "no ${GLOOP_WEB_TERSER} (scripts/setup installs it): the game's JavaScript stays unminified")
endif()

# Link settings of one build of the game for the page, written into `dir`. It plays no autopilot
# roads (web/game/PageAutopilotRoads.cpp says why).
function(gloop_web_page_program target dir)
  target_sources(${target} PRIVATE ${GLOOP_WEB_DIR}/game/PageAutopilotRoads.cpp)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME gloop SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${dir})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sINVOKE_RUN=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','addRunDependency','removeRunDependency']"
    --js-library=${GLOOP_WEB_DIR}/lib/gloop_web.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${GLOOP_WEB_DIR}/lib/gloop_web.js ${GLOOP_WEB_DIR}/lib/sdl_support.js)
  if(EXISTS ${GLOOP_WEB_TERSER})
    # Top-level names stay: the page reaches Module, FS and IDBFS by them.
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${GLOOP_WEB_TERSER} ${dir}/gloop.js --compress passes=2 --mangle --ecma 2018 -o ${dir}/gloop.js
      VERBATIM)
  endif()
endfunction()

function(gloop_web_game target)
  gloop_web_split_hot_sources()
  gloop_web_link_hot(${target} simd)
  gloop_web_page_program(${target} ${GLOOP_WEB_SITE})
  get_target_property(main ${target} SOURCES)
  add_executable(${target}_scalar ${main})
  target_link_libraries(${target}_scalar PRIVATE gloop_game)
  gloop_web_link_hot(${target}_scalar scalar)
  gloop_web_page_program(${target}_scalar ${GLOOP_WEB_SITE}/scalar)

  # The data: the built assets in their browser forms (opaque pictures as JPEG, sounds as Ogg
  # Vorbis, twins stored once) in two packages: what web/first-data.txt lists, which the page
  # downloads before the game starts, and the rest, which comes while the first scene plays.
  set(data ${GLOOP_WEB_SITE}/gloop-first.data ${GLOOP_WEB_SITE}/gloop-more.data
      ${GLOOP_WEB_SITE}/gloop-data.json)
  add_custom_command(OUTPUT ${data}
    COMMAND ${GLOOP_WEBDATA} ${GLOOP_ASSET_DIR} ${CMAKE_BINARY_DIR}/web-assets ${GLOOP_WEB_SITE}
            ${GLOOP_WEB_DIR}/first-data.txt --jobs 4
    DEPENDS gloop_assets gloop_webdata_tool ${GLOOP_ASSET_OUTPUTS} ${GLOOP_WEB_DIR}/first-data.txt
            ${GLOOP_WEBDATA_SOURCES}
    COMMENT "Web data packages" VERBATIM)

  # The page and its offline files, copied as they are.
  file(GLOB page_files CONFIGURE_DEPENDS ${GLOOP_WEB_DIR}/page/*)
  set(staged "")
  foreach(f ${page_files})
    get_filename_component(n ${f} NAME)
    add_custom_command(OUTPUT ${GLOOP_WEB_SITE}/${n}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${GLOOP_WEB_SITE}/${n}
      DEPENDS ${f} VERBATIM)
    list(APPEND staged ${GLOOP_WEB_SITE}/${n})
  endforeach()
  foreach(size 192 512)
    set(icon ${GLOOP_WEB_SITE}/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${RSVG_CONVERT} --format=png -w ${size} -h ${size} --output=${icon} ${GLOOP_WEB_DIR}/art/AppIcon.svg
      DEPENDS ${GLOOP_WEB_DIR}/art/AppIcon.svg VERBATIM)
    list(APPEND staged ${icon})
  endforeach()
  add_custom_target(gloop_web_site ALL DEPENDS ${data} ${staged})
  add_dependencies(${target} gloop_web_site)
  add_dependencies(${target}_scalar gloop_web_site)

  # The service worker names its cache after the files it keeps, so it is written last, once both
  # builds are linked.
  add_custom_target(gloop_web_worker ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${GLOOP_WEB_SITE} -DTEMPLATE=${GLOOP_WEB_DIR}/template/sw.js.in
            -P ${GLOOP_WEB_DIR}/template/stamp.cmake
    DEPENDS ${GLOOP_WEB_DIR}/template/sw.js.in ${GLOOP_WEB_DIR}/template/stamp.cmake VERBATIM)
  add_dependencies(gloop_web_worker ${target} ${target}_scalar)
endfunction()

# The unit suite for node: GoogleTest built here from Debian's sources, the real file system
# (temporary folders, the built assets) reached through NODERAWFS. Suites that need a child
# process (fork, pipes) cannot run in wasm and stay out of this build.
function(gloop_web_test_support)
  if(NOT TARGET gtest)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  if(NOT TARGET GTest::gtest)  # newer googletest sources name them already
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gmock ALIAS gmock)
  endif()
  add_library(ZLIB::ZLIB ALIAS gloop_web_none)
endfunction()

# Test sources that build pictures with zlib and decode them in a sandboxed child process.
function(gloop_web_test_sources var)
  set(list ${${var}})
  list(FILTER list EXCLUDE REGEX "/tests/platform/device/OutsideImageTest\\.cpp$")
  set(${var} ${list} PARENT_SCOPE)
endfunction()

function(gloop_web_tests target)
  gloop_web_link_hot(${target} simd)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    --js-library=${GLOOP_WEB_DIR}/lib/gloop_web.js)
endfunction()

# Builds the game's assets from the editable sources in the repository:
#   assets/art/*.svg      -> Sprites/<name>.png   (rsvg-convert; the SVG's width and height are the pixel size)
#   tools/texgen          -> Textures/<name>.png  and the generated sprites food<n>.png
#   tools/soundgen        -> Sounds/<name>.wav
#   Comfortaa Bold        -> Fonts/Comfortaa-Bold.ttf (copied from the Debian font package)
# Every output is its own custom command, so a change rebuilds only what depends on it and the
# work spreads over all cores. The target gloop_assets (ALL) depends on every output.

set(GLOOP_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(GLOOP_FONT_SOURCE /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf CACHE FILEPATH
    "Rounded font copied into the built assets")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

if(CMAKE_CROSSCOMPILING)
  # Cross builds (the web build) still need the generators to run here: build them for the host.
  include(ExternalProject)
  ExternalProject_Add(gloop_host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
    BINARY_DIR ${CMAKE_BINARY_DIR}/host-tools
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  set(GLOOP_TEXGEN ${CMAKE_BINARY_DIR}/host-tools/texgen)
  set(GLOOP_SOUNDGEN ${CMAKE_BINARY_DIR}/host-tools/soundgen)
  set(GLOOP_TEXGEN_DEP gloop_host_tools)
  set(GLOOP_SOUNDGEN_DEP gloop_host_tools)
else()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
  set(GLOOP_TEXGEN $<TARGET_FILE:gloop_texgen>)
  set(GLOOP_SOUNDGEN $<TARGET_FILE:gloop_soundgen>)
  set(GLOOP_TEXGEN_DEP gloop_texgen)
  set(GLOOP_SOUNDGEN_DEP gloop_soundgen)
endif()

set(GLOOP_ASSET_OUTPUTS "")

# --- Art: every SVG becomes a sprite of the same name --------------------------------------------
file(GLOB GLOOP_SVGS CONFIGURE_DEPENDS ${GLOOP_ART_DIR}/*.svg)
foreach(svg ${GLOOP_SVGS})
  get_filename_component(name ${svg} NAME_WE)
  set(out ${GLOOP_ASSET_DIR}/Sprites/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOOP_ASSET_DIR}/Sprites
    COMMAND ${RSVG_CONVERT} --format=png --output=${out} ${svg}
    DEPENDS ${svg}
    COMMENT "Art ${name}" VERBATIM)
  list(APPEND GLOOP_ASSET_OUTPUTS ${out})
endforeach()

# --- Textures and generated sprites ---------------------------------------------------------------
# The names must match tools/texgen/Catalog.cpp (`texgen --list`); the asset test checks both.
set(GLOOP_TEXTURES ClearGlue WhiteGlue Water ClearSlime WhiteSlime ClassicSlime MixSlime Painter)
foreach(i RANGE 1 30)
  list(APPEND GLOOP_TEXTURES Classic${i} ClassicThumb${i})
endforeach()
foreach(i RANGE 1 20)
  list(APPEND GLOOP_TEXTURES Quest${i})
endforeach()
foreach(i RANGE 0 22)
  list(APPEND GLOOP_TEXTURES ${i})
endforeach()
foreach(i RANGE 0 9)
  list(APPEND GLOOP_TEXTURES effect${i})
endforeach()
foreach(i RANGE 0 20)
  list(APPEND GLOOP_TEXTURES Color${i})
endforeach()
file(GLOB GLOOP_TEXGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/texgen/*)

function(gloop_texgen_output name folder)
  set(out ${GLOOP_ASSET_DIR}/${folder}/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOOP_ASSET_DIR}/${folder}
    COMMAND ${GLOOP_TEXGEN} ${name} ${out}
    DEPENDS ${GLOOP_TEXGEN_DEP} ${GLOOP_TEXGEN_SOURCES}
    COMMENT "Texture ${name}" VERBATIM)
  set(GLOOP_ASSET_OUTPUTS ${GLOOP_ASSET_OUTPUTS} ${out} PARENT_SCOPE)
endfunction()

foreach(name ${GLOOP_TEXTURES})
  gloop_texgen_output(${name} Textures)
endforeach()
foreach(i RANGE 0 22)  # the preset list's thumbnails, cut out of the preset textures
  gloop_texgen_output(food${i} Sprites)
endforeach()
foreach(i RANGE 1 20)  # the quest's target slimes and colour items as blobs
  gloop_texgen_output(QuestBlob${i} Sprites)
endforeach()
foreach(i RANGE 0 20)
  gloop_texgen_output(ColorBlob${i} Sprites)
endforeach()

# --- Sounds ---------------------------------------------------------------------------------------
# The names must match tools/soundgen/Clips.cpp (`soundgen --list`).
set(GLOOP_SOUNDS
  Squish SquishWater SquishActivator SquishLotion SquishStir SquishColor SquishDecoration
  Ting Click Coin Win Error Right Wrong Shutter Pop Whoosh Start Yay Sparkle
  Task1 Task2 Task3 Task4 Task5 Task6
  Music Rain Forest Waves Fire
  slime rain forest waves fire)
file(GLOB GLOOP_SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*)
foreach(name ${GLOOP_SOUNDS})
  set(out ${GLOOP_ASSET_DIR}/Sounds/${name}.wav)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOOP_ASSET_DIR}/Sounds
    COMMAND ${GLOOP_SOUNDGEN} ${name} ${out}
    DEPENDS ${GLOOP_SOUNDGEN_DEP} ${GLOOP_SOUNDGEN_SOURCES}
    COMMENT "Sound ${name}" VERBATIM)
  list(APPEND GLOOP_ASSET_OUTPUTS ${out})
endforeach()

# --- Font -----------------------------------------------------------------------------------------
set(GLOOP_FONT_OUT ${GLOOP_ASSET_DIR}/Fonts/Comfortaa-Bold.ttf)
add_custom_command(OUTPUT ${GLOOP_FONT_OUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GLOOP_ASSET_DIR}/Fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GLOOP_FONT_SOURCE} ${GLOOP_FONT_OUT}
  DEPENDS ${GLOOP_FONT_SOURCE}
  COMMENT "Font Comfortaa-Bold" VERBATIM)
list(APPEND GLOOP_ASSET_OUTPUTS ${GLOOP_FONT_OUT})

add_custom_target(gloop_assets ALL DEPENDS ${GLOOP_ASSET_OUTPUTS})

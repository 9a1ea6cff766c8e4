# Writes the service worker for the staged site: its cache is named after a checksum of the files
# it keeps, so a new build replaces the old cache and an unchanged one keeps it. The files of the
# page and its data are kept by every browser; of the two builds of the game, only the one the
# browser runs.
#   cmake -DSITE=<site dir> -DTEMPLATE=<sw.js.in> -P stamp.cmake
set(shared index.html shell.js simd-probe.js manifest.webmanifest icon-192.png icon-512.png
    gloop-data.json gloop-first.data gloop-more.data)
set(sums "")

# A JavaScript list of the site's files `names`, their checksums appended to `sums`.
function(site_files out)
  set(files "")
  foreach(n ${ARGN})
    file(MD5 ${SITE}/${n} sum)
    string(APPEND sums ${sum})
    string(APPEND files ", './${n}'")
  endforeach()
  set(sums ${sums} PARENT_SCOPE)
  string(SUBSTRING "${files}" 2 -1 files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

site_files(GLOOP_WEB_FILES ${shared})
set(GLOOP_WEB_FILES "'./', ${GLOOP_WEB_FILES}")
site_files(GLOOP_WEB_SIMD_FILES gloop.js gloop.wasm)
site_files(GLOOP_WEB_SCALAR_FILES scalar/gloop.js scalar/gloop.wasm)
string(MD5 version "${sums}")
string(SUBSTRING ${version} 0 12 GLOOP_WEB_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

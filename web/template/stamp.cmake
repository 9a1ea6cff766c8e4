# Writes the service worker for the staged site: its cache is named after a checksum of the files
# it keeps, so a new build replaces the old cache and an unchanged one keeps it.
#   cmake -DSITE=<site dir> -DTEMPLATE=<sw.js.in> -P stamp.cmake
set(names index.html shell.js manifest.webmanifest icon-192.png icon-512.png gloop.js gloop.wasm
    gloop-data.json gloop-first.data gloop-more.data)
if(EXISTS ${SITE}/scalar/gloop.js)
  list(APPEND names scalar/gloop.js scalar/gloop.wasm)
endif()
set(sums "")
set(files "'./'")
foreach(n ${names})
  file(MD5 ${SITE}/${n} sum)
  string(APPEND sums ${sum})
  string(APPEND files ", './${n}'")
endforeach()
string(MD5 version "${sums}")
string(SUBSTRING ${version} 0 12 GLOOP_WEB_VERSION)
set(GLOOP_WEB_FILES ${files})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

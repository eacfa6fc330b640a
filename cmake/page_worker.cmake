# Writes the page's service worker: web/sw.js with the list of the page's
# files, each with its SHA-256, and a version made from them, so that any
# new build replaces the copy a browser keeps.
#   cmake -DSOURCE=web/sw.js -DPAGE=build/web/page -DFILES=a,b -P page_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(list "")
foreach(f IN LISTS FILES)
  file(SHA256 "${PAGE}/${f}" h)
  string(APPEND hashes "${f} ${h}\n")
  if(list)
    string(APPEND list ",\n  ")
  endif()
  string(APPEND list "['${f}', '${h}']")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 QUORVEL_PAGE_VERSION)
set(QUORVEL_PAGE_FILES "${list}")
configure_file("${SOURCE}" "${PAGE}/sw.js" @ONLY)

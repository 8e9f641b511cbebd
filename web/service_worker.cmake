# Writes the page's service worker from its template: the list of files to
# keep offline, those it keeps only once the page fetches them, and a cache
# name made from the contents of both.
#   cmake -DPAGE=dir -DFILES=a,b,... -DKEPT_ON_USE=c,d,... -DTEMPLATE=sw.js -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" KEPT_ON_USE "${KEPT_ON_USE}")
set(digest "")
set(list "")
foreach(file ${FILES})
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND digest ${hash})
  string(APPEND list "  \"./${file}\",\n")
endforeach()
set(VANTO14_PAGE_KEPT_ON_USE "")
foreach(file ${KEPT_ON_USE})
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND digest ${hash})
  string(APPEND VANTO14_PAGE_KEPT_ON_USE "  \"./${file}\",\n")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 VANTO14_PAGE_VERSION)
set(VANTO14_PAGE_FILES "  \"./\",\n${list}")
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)

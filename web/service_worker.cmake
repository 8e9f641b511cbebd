# Writes the page's service worker from its template: the list of files to
# keep offline and a cache name made from their contents.
#   cmake -DPAGE=dir -DFILES=a,b,... -DTEMPLATE=sw.js -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(digest "")
set(list "")
foreach(file ${FILES})
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND digest ${hash})
  string(APPEND list "  \"./${file}\",\n")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 VANTO14_PAGE_VERSION)
set(VANTO14_PAGE_FILES "  \"./\",\n${list}")
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)

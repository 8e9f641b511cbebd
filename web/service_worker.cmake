# Writes the page's service worker from its template: the list of files to
# keep offline, those it keeps only once the page fetches them, and a cache
# name made from the contents of both.
#   cmake -DPAGE=dir -DFILES=a,b,... -DKEPT_ON_USE=c,d,... -DTEMPLATE=sw.js -P service_worker.cmake
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" KEPT_ON_USE "${KEPT_ON_USE}")
set(digest "")
foreach(group FILES KEPT_ON_USE)
  set(listed_${group} "")
  foreach(file ${${group}})
    file(SHA256 ${PAGE}/${file} hash)
    string(APPEND digest ${hash})
    string(APPEND listed_${group} "  \"./${file}\",\n")
  endforeach()
endforeach()
set(VANTO14_PAGE_KEPT_ON_USE "${listed_KEPT_ON_USE}")
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 VANTO14_PAGE_VERSION)
set(VANTO14_PAGE_FILES "  \"./\",\n${listed_FILES}")
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)

# Puts the module's loader and bytes and the page's style and scripts into page.html, in place of
# its four marked comments: one file that needs nothing else. The bytes go in as hex, which the
# page decodes (main.js) and which compresses better than base64. The scripts share one function
# scope, in the order in which they use each other.
#   cmake -DPAGE_DIR=... -DMODULE=varnok_page.js -DMODULE_BYTES=varnok_page.wasm
#         -DOUTPUT=varnok.html -P assemble-page.cmake
file(READ ${PAGE_DIR}/page.html page)
file(READ ${PAGE_DIR}/style.css style)
file(READ ${MODULE} module)
file(READ ${MODULE_BYTES} module_bytes HEX)
set(scripts "(() => {\n'use strict';\n")
foreach(script IN ITEMS picture captions controls message form main)
  file(READ ${PAGE_DIR}/${script}.js text)
  string(APPEND scripts "${text}")
endforeach()
string(APPEND scripts "})();")

# A script that contained "</script" would end its element early.
foreach(part IN ITEMS module scripts)
  string(TOLOWER "${${part}}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the page's ${part} contains </script and cannot be inlined")
  endif()
endforeach()

string(REPLACE "/* varnok:style */" "${style}" page "${page}")
string(REPLACE "/* varnok:module */" "${module}" page "${page}")
string(REPLACE "/* varnok:module-bytes */" "${module_bytes}" page "${page}")
string(REPLACE "/* varnok:page */" "${scripts}" page "${page}")
file(WRITE ${OUTPUT} "${page}")

# Puts the module's loader and bytes and the page's style and scripts into page.html, in place of
# its four marked comments: one file that needs nothing else. The single-file loader carries the
# bytes as a base64 data: address; they move into a data block of the page, which decodes them
# (main.js), and the loader keeps an empty address: the page hands it the bytes. The page's size
# costs load time (the browser reads and tokenises every character), so base64 it stays, not hex.
# The scripts share one function scope, in the order in which they use each other.
#   cmake -DPAGE_DIR=... -DMODULE=varnok_page.js -DOUTPUT=varnok.html -P assemble-page.cmake
file(READ ${PAGE_DIR}/page.html page)
file(READ ${PAGE_DIR}/style.css style)
file(READ ${MODULE} module)
set(address_pattern "\"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)\"")
string(REGEX MATCH "${address_pattern}" address "${module}")
if(NOT address)
  message(FATAL_ERROR "no base64 data: address of the module's bytes in ${MODULE}")
endif()
set(module_bytes "${CMAKE_MATCH_1}")
string(REPLACE "${address}" "\"data:application/octet-stream;base64,\"" module "${module}")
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

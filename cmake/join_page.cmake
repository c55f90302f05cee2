# Joins the page into one document.
#   cmake -DOUT=<file> -DSHELL=<html> -DSTYLE=<css> -DFIRST_ENTRY=<js>
#         -DFIRST=<bundle> -DSECOND=<bundle> -P join_page.cmake
# The style sheet goes at the end of the shell's head, and the two bundled
# scripts at the end of its body. The first bundle gives back the exports of
# its entry module; the first script keeps each as a top-level constant of
# its own name, which later scripts reach by name but which are no
# properties of the window. Both scripts run in strict mode. Contents are
# only ever handled as quoted strings, so ';' and '[' pass through
# unchanged. The one final line feed of the shell is dropped: the document
# ends exactly at "</html>".
foreach(var OUT SHELL STYLE FIRST_ENTRY FIRST SECOND)
  if(NOT ${var})
    message(FATAL_ERROR "join_page.cmake needs ${var}")
  endif()
endforeach()

function(read_piece out file)
  file(READ "${file}" text)
  string(FIND "${text}" "\r" cr)
  if(NOT cr EQUAL -1)
    message(FATAL_ERROR "${file}: page sources use LF line ends only")
  endif()
  string(FIND "${text}" "</script" closes)
  if(NOT closes EQUAL -1)
    message(FATAL_ERROR "${file}: a script may not hold \"</script\"")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

read_piece(shell "${SHELL}")
read_piece(style "${STYLE}")
read_piece(first "${FIRST}")
read_piece(second "${SECOND}")

# The names the first script keeps: those its entry re-exports.
file(READ "${FIRST_ENTRY}" entry)
string(REGEX MATCHALL "export {[^}]*}" lists "${entry}")
set(names "")
foreach(list IN LISTS lists)
  string(REGEX REPLACE "export {([^}]*)}" "\\1" list "${list}")
  string(REGEX REPLACE "[ \n]" "" list "${list}")
  string(REPLACE "," ";" list "${list}")
  list(APPEND names ${list})
endforeach()
if(NOT names)
  message(FATAL_ERROR "${FIRST_ENTRY}: the first script's entry exports nothing")
endif()
list(JOIN names ", " names)
if(NOT first MATCHES "^var first = ")
  message(FATAL_ERROR "${FIRST}: expected the bundle to define first")
endif()

set(head_end "<style>\n${style}</style>\n")
set(body_end "<script>\nconst { ${names} } = (() => {\n'use strict';\n${first}return first;\n})();\n</script>\n")
string(APPEND body_end "<script>\n(() => {\n'use strict';\n${second}})();\n</script>\n")

# The style goes before "</head>" and the scripts before the last "</body>".
string(FIND "${shell}" "</head>" at_head)
string(FIND "${shell}" "</body>" at_body REVERSE)
if(at_head EQUAL -1 OR at_body EQUAL -1 OR at_body LESS at_head)
  message(FATAL_ERROR "${SHELL}: the shell needs a head and then a body")
endif()
string(SUBSTRING "${shell}" 0 ${at_head} part1)
math(EXPR len "${at_body} - ${at_head}")
string(SUBSTRING "${shell}" ${at_head} ${len} part2)
string(SUBSTRING "${shell}" ${at_body} -1 part3)
set(doc "${part1}${head_end}${part2}${body_end}${part3}")
string(REGEX REPLACE "\n$" "" doc "${doc}")
file(WRITE "${OUT}.tmp" "${doc}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")

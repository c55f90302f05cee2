# Joins the page's pieces into one document.
#   cmake -DOUT=<file> -DSHELL=<html> -DSTYLE=<css...> -DDATA=<js...>
#         -DENGINE=<js...> -DSNAPSHOT=<js...> -DUI=<js...> -P join_page.cmake
# Each piece is a whole file of its own language; what joins them is written
# here: the style element at the end of the shell's head, and at the end of
# its body two scripts. The first defines the data tables, then runs the
# engine module and keeps the BAL that its last piece defines; the second
# takes the snapshot, then runs the interface module. A module is a function
# run once in strict mode, its pieces sharing its private scope, so that only
# what it returns or publishes is seen outside it. A data table kept as JSON
# is defined as the constant its file is named after (ELS.json as ELS).
# Contents are only ever handled as quoted strings, so ';' and '[' in the
# pieces pass through unchanged. The one final line feed of the shell is
# dropped: the document ends exactly at "</html>".
foreach(var OUT SHELL STYLE DATA ENGINE SNAPSHOT UI)
  if(NOT ${var})
    message(FATAL_ERROR "join_page.cmake needs ${var}")
  endif()
endforeach()

# The pieces given, read in order and put end to end.
function(join_pieces out)
  set(text "")
  foreach(part IN LISTS ARGN)
    file(READ "${part}" chunk)
    string(FIND "${chunk}" "\r" cr)
    if(NOT cr EQUAL -1)
      message(FATAL_ERROR "${part}: page pieces use LF line ends only")
    endif()
    string(APPEND text "${chunk}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

join_pieces(shell ${SHELL})
join_pieces(style ${STYLE})
set(data "")
foreach(part IN LISTS DATA)
  join_pieces(chunk "${part}")
  if(part MATCHES "\\.json$")
    get_filename_component(name "${part}" NAME_WE)
    string(REGEX REPLACE "\n$" "" chunk "${chunk}")
    set(chunk "const ${name} = ${chunk};\n")
  endif()
  string(APPEND data "${chunk}")
endforeach()
join_pieces(engine ${ENGINE})
join_pieces(snapshot ${SNAPSHOT})
join_pieces(ui ${UI})

set(head_end "<style>\n${style}</style>\n")
set(body_end "<script>\n${data}const BAL = (function () {\n'use strict';\n\n${engine}\nreturn BAL;\n})();\n</script>\n")
string(APPEND body_end "<script>\n${snapshot}\n(function () {\n'use strict';\n\n${ui}})();\n</script>\n")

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

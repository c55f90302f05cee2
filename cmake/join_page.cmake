# Joins the page's pieces, in the order given, into one document.
#   cmake -DOUT=<file> -DPARTS=<a;b;...> -P join_page.cmake
# Contents are only ever handled as quoted strings, so ';' and '[' in the
# pieces pass through unchanged. The one final line feed of the last piece
# is dropped: the document ends exactly at "</html>".
if(NOT OUT OR NOT PARTS)
  message(FATAL_ERROR "join_page.cmake needs OUT and PARTS")
endif()
set(doc "")
foreach(part IN LISTS PARTS)
  file(READ "${part}" chunk)
  string(FIND "${chunk}" "\r" cr)
  if(NOT cr EQUAL -1)
    message(FATAL_ERROR "${part}: page pieces use LF line ends only")
  endif()
  string(APPEND doc "${chunk}")
endforeach()
string(REGEX REPLACE "\n$" "" doc "${doc}")
file(WRITE "${OUT}.tmp" "${doc}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")

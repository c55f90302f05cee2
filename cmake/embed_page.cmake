# Turns the joined page into a C++ source holding its bytes.
#   cmake -DIN=<page.html> -DOUT=<page_data.cpp> -P embed_page.cmake
if(NOT IN OR NOT OUT)
  message(FATAL_ERROR "embed_page.cmake needs IN and OUT")
endif()
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" len)
math(EXPR size "${len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Break the array into lines of 24 bytes so compilers and diffs stay happy.
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUT}.tmp"
"// Generated from the joined page at build time; do not edit.
#include \"page.hpp\"

namespace page {
extern const unsigned char bytes[${size}] = {
${bytes}
};
extern const std::size_t size = ${size};
}  // namespace page
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")

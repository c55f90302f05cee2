#pragma once
#include <cstddef>

// The page's bytes, generated from the joined document at build time.
namespace page {
extern const unsigned char bytes[];
extern const std::size_t size;
}  // namespace page

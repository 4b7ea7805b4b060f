// Moving bytes between descriptors, with the reason of a failure in words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon::placement {

// Writes all of `data`, going on after interrupted and partial writes; false
// with errno set on a failure.
bool WriteAll(int fd, const char* data, size_t size);

// Copies everything from `in` to `out`. The reason of a failure ("cannot
// read FROM: ...", "cannot write to TO: ...") names the two as given, else
// the result is empty.
std::string CopyContents(int in, std::string_view from, int out, std::string_view to);

}  // namespace quillon::placement

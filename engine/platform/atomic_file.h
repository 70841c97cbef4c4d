#pragma once
// Writing a file whole or not at all: the bytes go to a temporary file beside it, are flushed
// to the disk, and then replace the old file in one rename. A reader (or a crash) sees either
// the old file or the new one, never half of one.

#include <string>
#include <string_view>

namespace eng {

// False, with the reason in `error` ("<path>: No space left on device"), when the file could
// not be written: every write, the flush, the close and the rename are checked. The old file is
// then untouched and no temporary file is left behind. A file whose mode has no write
// permission at all counts as read-only for every user. A path that names a device or a pipe
// (/dev/stdout, /dev/full) is written in place, with the same checks: there is no file to put
// in its place, and a rename would replace the device.
bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace eng

#pragma once
// Writing a file whole or not at all: the text goes to a temporary file beside it, is flushed
// to the disk, and then replaces the old file in one rename. A reader (or a crash) sees either
// the old file or the new one, never half of one.

#include <string>

namespace eng {

// False, with the reason in `error` ("<path>: Permission denied"), when the file could not be
// written; the old file is then untouched and no temporary file is left behind. A file whose
// mode has no write permission at all counts as read-only for every user.
bool writeFileAtomic(const std::string& path, const std::string& text, std::string* error);

}  // namespace eng

#pragma once
// Replacing a file so that a crash or a full disk never leaves half of it: the content goes to a
// temporary file in the same folder, which then takes the file's name in one step. The temporary
// file has no name while it is written (where the filesystem allows it), so a crash leaves at
// most one named temporary behind, from the instant between naming and renaming; a start sweeps
// those away.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwell {

// Creates the folder first when it is missing.
std::expected<void, std::string> write_file_atomically(const std::filesystem::path& file,
                                                       std::string_view content);

// Removes the temporaries that writes of this file left when the process ended during them
// (regular files ".NAME.XXXXXX" beside it). Call it before the first write; failures are ignored.
void remove_stale_temporaries(const std::filesystem::path& file);

// Whether a file name has the form of a temporary of some file: a sweep may remove such a file,
// so none may be a file of its own that others rely on.
bool has_temporary_form(std::string_view file_name);

}  // namespace tarnwell

#pragma once

#include <filesystem>

namespace App
{

// Writes the newest local save of every player of the data folder as plain files: for each player
// folder (Users/<name>), <out>/<name>/header.json with the file's header and one <document>.json
// per document, as the game reads them back. Returns the process exit status: 0 when at least one
// save was written, 1 when none was found or one could not be read or written.
int ExportSave(const std::filesystem::path& out);

} // namespace App

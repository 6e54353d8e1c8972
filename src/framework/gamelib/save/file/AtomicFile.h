#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writing a file so that it holds either its old bytes or all of the new ones, whoever else writes
// beside it: the bytes go to a temporary file of this writer's own in the same folder
// ("<name>.tmp-<process id>-<random hex>"), are flushed to disk, and the file is renamed over the
// target. Two writers never share a temporary file, so each renames only its own bytes in. A target
// that is a symbolic link (a save kept in a synced folder) is written through: the temporary file
// and the rename are in the folder of the link's final target, and the link stays a link.
// Every failure throws std::runtime_error with the reason, and leaves no temporary file behind.
namespace AtomicFile {

// The infix of every temporary name, and whether a file name is one of them.
inline constexpr const char* TEMPORARY_INFIX = ".tmp-";
// The process id in a temporary name of this form, or 0 when it is not one.
std::int64_t temporaryNameOwner(std::string_view fileName);

// The path a write to `path` lands on: the final target of a symbolic link (a relative target read
// from the link's folder), `path` itself otherwise. Throws on a loop of links.
std::string writeTarget(const std::string& path);
// A temporary name beside `path` that no other writer uses.
std::string temporaryNameFor(const std::string& path);

// The whole text on disk under `path` (created or cut) before the call returns.
void writeSynced(const std::string& path, std::string_view bytes);
void renameOver(const std::string& from, const std::string& to);
// Makes the renames (or a new entry) in the folder durable.
void syncFolder(const std::string& folder);
// The folder a file path lies in ("." for a bare name).
std::string folderOf(const std::string& path);

// The whole write: to a temporary file beside the target, then renamed over it, then the folder
// flushed. A target that exists and is neither a regular file nor a link to one (a device, a pipe,
// "/dev/stdout") is written in place instead, every write checked.
void write(const std::string& path, std::string_view bytes);

// Removes the temporary files in `folder` whose writer is no longer running (killed before it could
// rename or remove its own). Best effort: what cannot be removed stays.
void removeAbandonedTemporaries(const std::string& folder);

}  // namespace AtomicFile

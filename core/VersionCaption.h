// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// The version lookup of the About dialog, on the version-information calls.

// The FileVersion string of the first translation in a block filled by
// GetFileVersionInfoA, if there is one.
std::optional<std::string> FileVersionInBlock(const void* block);

// The whole lookup on the file at path (UTF-8): size, allocate, read, look
// up, release.
std::optional<std::string> FileVersionOf(const std::string& path);

// The file this process was started from, read through the system's own
// link to it: an upgrade that replaces the file at the program's path, or
// removes it, leaves the running program's version as it was. fallbackPath
// (the path the program was started by) where the system has no such link.
std::string RunningProgramFile(const std::string& fallbackPath);

// The text "Версия " followed by the file's version, or an empty text if it
// has none or it cannot be read: the version label stays empty then, without
// a message.
std::string VersionCaption(const std::string& exePath);

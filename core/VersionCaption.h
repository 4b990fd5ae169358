// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The text "Версия " followed by the FileVersion string of the first
// translation in the version resource of the file at exePath (UTF-8), or an
// empty text if there is none or it cannot be read: the version label stays
// empty then, without a message.
std::string VersionCaption(const std::string& exePath);

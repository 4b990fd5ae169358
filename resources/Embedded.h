// SPDX-License-Identifier: MIT
#pragma once

#include <span>

// A picture built into the program as pixels: a header of four 32-bit words
// (width, height, bytes per line, QImage format), then the rows.
struct EmbeddedPicture {
    const char* Name; // the PNG's name under :/art/
    const unsigned char* Begin;
    const unsigned char* End;
};
// Every picture built in as pixels; written by the build.
std::span<const EmbeddedPicture> EmbeddedPictures();

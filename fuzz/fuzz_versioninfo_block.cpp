// SPDX-License-Identifier: MIT
// Fuzzes the block walker: the input is a raw version block.
#include "FuzzQueries.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    QueryAll(data, size);
    return 0;
}

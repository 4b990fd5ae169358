// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

void TForm1::AuthorsClick()
{
}

// SPDX-License-Identifier: MIT
// What the page asked for last: the values its worker draws and writes from.
#pragma once

#include "fichiers/description.h"

// The landscape values are those of the landscape in use once built.
TDescription& EtatPage();

// SPDX-License-Identifier: MIT
// Converting a text to a real, as the zoom field is read.
#pragma once

#include <string>

// The text as a decimal real, correctly rounded to single precision: leading
// and trailing spaces, an optional sign, digits with at most one decimal
// separator (the one given, no other) and at least one digit, then an
// optional exponent (e or E, optional sign, digits). Raises EConversion
// "'%s' is not a valid floating point value" for any other text ("", "nan",
// "inf", hexadecimal included) and EDepassement for a value that rounds
// beyond the single-precision range; tiny values become subnormal or 0.
float StrToFloat(const std::string& texte, char separateur);

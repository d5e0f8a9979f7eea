// Converting a text to a real, as the zoom field is read.
#pragma once

#include <string>

// The text as a decimal real (leading and trailing blanks allowed, the given
// decimal separator, an optional exponent), stored in single precision.
// Raises EConversion "'%s' is not a valid floating point value" for text that
// is no number ("nan" and "inf" included), EDepassement beyond the
// single-precision range.
float StrToFloat(const std::string& texte, char separateur);

#pragma once

#include <QString>

// A number in fixed notation with exactly `digits` decimals, rounded half away
// from zero once, at the place that keeps at most `precision` significant
// digits and at most `digits` decimals: (1234.567, 5, 2) gives "1234.60",
// (12.87460, 5, 2) gives "12.87". A value with more than `precision` digits
// before the point is written in exponent form with `precision` significant
// digits ("1.2346E+05").
QString fixedText(double value, int precision, int digits, const QString& decimalPoint);

// A decimal integer text (blanks before it allowed, none after) as a number.
// Throws AppError "'<text>' is not a valid integer value" otherwise.
int toInteger(const QString& text);

#pragma once
// How formatted text is placed and laid out by the canvas.

#include <QFlags>

// Where formatted text sits in its rectangle, line by line.
enum class Justify { Left, Center, Right };

// How formatted text is laid out. The canvas never clips formatted text and
// never takes '&' as a mnemonic prefix, so those need no flags.
enum class TextFormatFlag : unsigned { WordBreak = 0x10 };
Q_DECLARE_FLAGS(TextFormat, TextFormatFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextFormat)

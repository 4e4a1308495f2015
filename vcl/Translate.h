// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a person reads, in the player's language: Qt's tr() for code that does not see Qt.
// The translators' tools find the calls of Translate and the texts marked TRANSLATABLE
// (cube/Translatable.h), whose context and source text must both be written out as literals.
#pragma once

#include <initializer_list>
#include <string>

// The translation of a source text (the described English) in a context, as Qt's translate
// gives it from the installed translators; the source text itself when none has it.
std::string Translate(const char* context, const char* source);

// The same for a text that shows a number: the plural form for count in the player's
// language, with "%n" replaced by the count (the disambiguation may be nullptr).
std::string Translate(const char* context, const char* source, const char* disambiguation,
                      int count);

// The text with "%1", "%2" … replaced by the arguments, which are taken as they are (a path's
// bytes stay unchanged).
std::string Substituted(const std::string& text, std::initializer_list<std::string> arguments);

// The text about a number, "%n" in it standing for the number, in the form the player's
// language gives that number: Qt's plural forms of the translation of `plural`. Without a
// translation, the English: `singular` for 1, `plural` for any other number.
std::string TranslateNumber(const char* context, const char* singular, const char* plural,
                            int number);

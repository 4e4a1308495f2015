// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the game speaks: the one the desktop asks for, those shipped, the one in use.
// English, the source texts, is the program's own and needs no translation: its code is "".
#pragma once

#include <functional>
#include <string>
#include <vector>

// The languages the desktop asks for, in order, read as gettext reads them: the first of
// LC_ALL, LC_MESSAGES and LANG that is set names the locale; none, or C or POSIX (with or
// without an encoding), means the program's own English, even when LANGUAGE is set.
// Otherwise LANGUAGE's list of colon-separated entries comes first, then the locale. Each
// entry as written ("de_AT.UTF-8", "fr"). `variable` reads the environment.
std::vector<std::string>
DesktopLanguages(const std::function<const char*(const char* name)>& variable);

// The first wanted language that is shipped: an entry ("de_AT.UTF-8@euro") matches the code
// of its language and territory ("de_AT"), else its language alone ("de"), else, for a bare
// language ("pt"), its one shipped territory ("pt_BR"). English ("en", "en_GB") and the
// end of the list give "".
std::string ChosenLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& shipped);

// The codes of the languages whose translations the program holds, in order.
std::vector<std::string> ShippedLanguages();

// The language's name for itself, as a speaker writes it in a menu: "Deutsch", "Français",
// "Português (Brasil)"; its translation gives it.
std::string LanguageName(const std::string& code);

// Installs the translations of a shipped language, and Qt's own for the texts of its dialogs
// where the system has them; "" removes them for English. Qt tells every window of the change.
// An unknown code gives English and false.
bool UseLanguage(const std::string& code);

// The code of the language in use, "" for English.
std::string LanguageInUse();

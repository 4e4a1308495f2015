// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Languages.h"

#include "vcl/internal/QtBridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

// Where the build puts the translations, and what their names are made of.
constexpr const char* Folder = ":/i18n";
constexpr const char* Prefix = "glimmora_";

// Each translation names its own language.
constexpr const char* NameContext = "Languages";
//: The name of this translation's language, as its speakers write it in a menu of languages
//: ("Deutsch", "Português (Brasil)").
constexpr const char* OwnName = QT_TRANSLATE_NOOP("Languages", "English");

// The locale names that mean no translation: "C", "POSIX", "C.UTF-8".
bool ProgramsOwn(const std::string& locale) {
    // Without a "." find gives npos and substr keeps the whole name; "C.UTF-8" is cut to "C".
    const std::string name = locale.substr(0, locale.find('.'));
    return name.empty() || name == "C" || name == "POSIX";
}

// Empty entries are dropped: "de::fr" gives "de" and "fr", an empty list nothing.
std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> entries;
    std::size_t at = 0;
    while (at <= list.size()) {
        // The last entry has no separator after it, so npos becomes the list's size; at then
        // passes the size and the loop ends.
        const std::size_t end = std::min(list.find(separator, at), list.size());
        if (end > at) entries.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return entries;
}

// "de_AT.UTF-8@euro" -> "de_AT".
std::string CodeOf(const std::string& entry) {
    return entry.substr(0, entry.find_first_of(".@"));
}

// Owns the translators in use, as Qt keeps only pointers to installed ones. The code is empty
// while the program shows its own texts.
struct Installed {
    std::string code;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Installed& InUse() {
    static Installed installed;
    return installed;
}

} // namespace

std::vector<std::string>
DesktopLanguages(const std::function<const char*(const char* name)>& variable) {
    // The first of these variables that is set and not empty decides the locale, even if it names
    // "C"; the later ones are then not asked.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = variable(name); value && *value) {
            locale = value;
            break;
        }
    if (ProgramsOwn(locale)) return {};
    const char* language = variable("LANGUAGE");
    // LANGUAGE goes before the locale: "fr:pt" with LANG "de_AT.UTF-8" gives "fr", "pt",
    // "de_AT.UTF-8".
    std::vector<std::string> wanted = Split(language ? language : "", ':');
    wanted.push_back(locale);
    return wanted;
}

std::string ChosenLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& shipped) {
    const auto isShipped = [&shipped](const std::string& code) {
        return std::find(shipped.begin(), shipped.end(), code) != shipped.end();
    };
    for (const std::string& entry : wanted) {
        const std::string code = CodeOf(entry);
        const std::string language = code.substr(0, code.find('_'));
        // English needs no translation, so it ends the search, and wishes after it do not count.
        if (language == "en") return "";
        if (isShipped(code)) return code;
        if (isShipped(language)) return language;
        // Only a wish without a territory takes any territory's translation: "pt" finds "pt_BR",
        // while "pt_PT" goes on to the next wish.
        if (code == language) {
            const auto territory =
                std::find_if(shipped.begin(), shipped.end(), [&language](const std::string& each) {
                    return each.starts_with(language + "_");
                });
            if (territory != shipped.end()) return *territory;
        }
    }
    return "";
}

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    const QStringList files =
        QDir(Folder).entryList({QString(Prefix) + "*.qm"}, QDir::Files, QDir::Name);
    // Cuts the prefix and the three characters of ".qm", leaving a code such as "pt_BR".
    for (const QString& file : files)
        codes.push_back(
            FromQString(file.mid(int(std::char_traits<char>::length(Prefix))).chopped(3)));
    return codes;
}

std::string LanguageName(const std::string& code) {
    // Loaded but not installed, so asking for a name leaves the language in use alone.
    QTranslator translator;
    if (translator.load(QString(Prefix) + ToQString(code), Folder)) {
        const QString name = translator.translate(NameContext, OwnName);
        if (!name.isEmpty()) return FromQString(name);
    }
    // The locale database's name, for a translation that does not give one.
    const QLocale locale(ToQString(code));
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return FromQString(name);
}

bool UseLanguage(const std::string& code) {
    Installed& installed = InUse();
    // Both are taken out of the application before the assignment below destroys them.
    if (installed.own) QCoreApplication::removeTranslator(installed.own.get());
    if (installed.qt) QCoreApplication::removeTranslator(installed.qt.get());
    installed = {};
    if (code.empty()) return true;
    auto own = std::make_unique<QTranslator>();
    // On failure the former language is already gone: the program's own texts show and
    // LanguageInUse() gives "".
    if (!own->load(QString(Prefix) + ToQString(code), Folder)) return false;
    // Qt's own texts: the buttons of the dialogs, the edit boxes' menu.
    auto qt = std::make_unique<QTranslator>();
    // Qt's translation may be missing without making the call fail.
    if (qt->load("qtbase_" + ToQString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        qt.reset();
    // Qt searches the translator installed last first, so the program's own goes in after Qt's.
    QCoreApplication::installTranslator(own.get());
    // Moving the pointers leaves the translators where they are, so those Qt holds stay valid.
    installed = {code, std::move(own), std::move(qt)};
    return true;
}

std::string LanguageInUse() {
    return InUse().code;
}

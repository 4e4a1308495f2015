// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the desktop asks for, read from the environment as gettext reads it, and
// which shipped language answers it.
#include "vcl/Languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct DesktopCase {
    const char* Why;
    std::map<std::string, std::string> Environment;
    std::vector<std::string> Wanted;
};

std::vector<std::string> WantedIn(const std::map<std::string, std::string>& environment) {
    return DesktopLanguages([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

} // namespace

// The first of LC_ALL, LC_MESSAGES and LANG that is set decides; C or POSIX there means
// English whatever LANGUAGE says; otherwise LANGUAGE's list comes before the locale.
TEST(DesktopLanguages, AreReadAsGettextReadsThem) {
    const std::vector<DesktopCase> cases{
        {"nothing set: the C locale", {}, {}},
        {"LANGUAGE alone is not enough", {{"LANGUAGE", "de"}}, {}},
        {"LANG=C", {{"LANG", "C"}, {"LANGUAGE", "de:fr"}}, {}},
        {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {"LC_ALL=POSIX over LANG", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
        {"LC_MESSAGES=C over LANG",
         {{"LC_MESSAGES", "C"}, {"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr"}},
         {}},
        {"LC_ALL over the others",
         {{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANG", "fr_FR"}},
         {"de_AT.UTF-8"}},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "sv_SE.UTF-8"}}, {"sv_SE.UTF-8"}},
        {"LANGUAGE before the locale",
         {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_BR:fr::de"}},
         {"pt_BR", "fr", "de", "en_US.UTF-8"}},
        {"an empty LANGUAGE", {{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", ""}}, {"uk_UA.UTF-8"}},
    };
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(WantedIn(c.Environment), c.Wanted);
    }
}

// The first wanted entry with a shipped language wins, by its language and territory, by its
// language alone, or for a bare language by its shipped territory; English ends the search.
TEST(ChosenLanguage, IsTheFirstWantedThatIsShipped) {
    const std::vector<std::string> shipped{"de", "fr", "pt_BR", "ru"};
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, ""},
        {{"de_DE.UTF-8"}, "de"},
        {{"de_CH.ISO-8859-1@euro"}, "de"},
        {{"ja_JP.UTF-8", "ru"}, "ru"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt"}, "pt_BR"},
        {{"pt_PT.UTF-8", "fr"}, "fr"},
        {{"en_GB.UTF-8", "de"}, ""},
        {{"en", "fr"}, ""},
        {{"ja", "ko_KR.UTF-8"}, ""},
    };
    for (const auto& [wanted, chosen] : cases) {
        SCOPED_TRACE(wanted.empty() ? "none" : wanted.front());
        EXPECT_EQ(ChosenLanguage(wanted, shipped), chosen);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translate.h"

#include <libintl.h>

#include <clocale>
#include <cstring>

#include "platform/os.h"

namespace {

std::string& current() {
    static std::string* language = new std::string;  // lives until exit
    return *language;
}

// glibc translates nothing while the locale of messages is "C" (and then
// ignores LANGUAGE), and the player's own locale may not be generated on
// this system. C.UTF-8 is neither, is present wherever glibc is recent, and
// keeps every other category as it was; the desktop's locale is the last
// resort.
bool messagesLocaleThatTranslates() {
    for (const char* name : {"C.UTF-8", "C.utf8", ""}) {
        const char* set = std::setlocale(LC_MESSAGES, name);
        if (set && std::strcmp(set, "C") != 0 && std::strcmp(set, "POSIX") != 0) return true;
    }
    std::setlocale(LC_MESSAGES, "C");
    return false;
}

}  // namespace

const char* tr(const char* text) {
    if (current().empty() || !text || !*text) return text;
    return dgettext(kTextDomain, text);
}

const char* trn(const char* singular, const char* plural, unsigned long n) {
    if (current().empty()) return n == 1 ? singular : plural;
    return dngettext(kTextDomain, singular, plural, n);
}

const char* trc(const char* context, const char* text) {
    if (current().empty()) return text;
    // gettext keeps a context and its text apart with an EOT character.
    const std::string key = std::string(context) + '\004' + text;
    const char* found = dgettext(kTextDomain, key.c_str());
    return found == key.c_str() ? text : found;
}

std::string formatText(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
                                 pattern[i + 1] <= '9' && pattern[i + 2] == '}';
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (placeholder && index < args.size()) {
            out += args[index];
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string cataloguePath(const std::string& localeDir, const std::string& language) {
    return localeDir + "/" + language + "/LC_MESSAGES/" + kTextDomain + ".mo";
}

bool useCatalogue(const std::string& language, const std::string& localeDir) {
    current().clear();
    if (language.empty()) return true;
    if (!messagesLocaleThatTranslates()) return false;
    bindtextdomain(kTextDomain, localeDir.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
    // gettext reads LANGUAGE at each look-up; naming the domain again makes
    // it forget the catalogues it had loaded for the old value.
    E2::os().setEnv("LANGUAGE", language);
    textdomain(kTextDomain);
    current() = language;
    return true;
}

const std::string& catalogueInUse() { return current(); }

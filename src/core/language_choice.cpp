// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language_choice.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns the locale variables into an ordered list of catalogue names, then picks the first usable
// one. languagePreferences passes each LANGUAGE entry, then the message locale, through
// catalogueNames, which puts exact names before general ones. addNames keeps a repeated name at
// its first place.
bool isSet(const char* value) { return value && *value; }

// True for the locales that mean "no translation".
bool isPlainLocale(const std::string& name) {
    return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

void addNames(std::vector<std::string>& list, const std::string& locale) {
    for (const std::string& name : catalogueNames(locale))
        if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

LanguageEnvironment processLanguageEnvironment() {
    // The pointers belong to the environment and a later change to it can invalidate them, so use
    // the result before LANGUAGE is set again.
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

std::vector<std::string> catalogueNames(const std::string& locale) {
    if (locale.empty() || isPlainLocale(locale)) return {};
    // language[_territory][.codeset][@modifier]
    const std::size_t at = locale.find('@');
    const std::string modifier = at == std::string::npos ? "" : locale.substr(at);
    // A missing '.' or '@' is npos, the largest value, so min picks the earlier cut: "de_AT@euro"
    // gives "de_AT".
    const std::string head = locale.substr(0, std::min(locale.find('.'), at));
    const std::size_t underscore = head.find('_');
    const std::string language = head.substr(0, underscore);
    if (language.empty()) return {};
    std::vector<std::string> names;
    const bool territory = underscore != std::string::npos;
    if (!modifier.empty()) {
        if (territory) names.push_back(head + modifier);
        names.push_back(language + modifier);
    }
    if (territory) names.push_back(head);
    names.push_back(language);
    return names;
}

std::vector<std::string> languagePreferences(const LanguageEnvironment& env) {
    std::vector<std::string> list;
    if (isSet(env.language)) {
        const std::string all = env.language;
        std::size_t start = 0;
        // With <=, a trailing colon yields one last empty entry, which adds no names; after the
        // last entry start is size() + 1 and the loop ends.
        while (start <= all.size()) {
            const std::size_t colon = std::min(all.find(':', start), all.size());
            addNames(list, all.substr(start, colon - start));
            start = colon + 1;
        }
    }
    const char* messages = isSet(env.lcAll) ? env.lcAll : isSet(env.lcMessages) ? env.lcMessages : env.lang;
    if (isSet(messages)) addNames(list, messages);
    return list;
}

std::string chooseLanguage(const std::vector<std::string>& preferences,
                           const std::function<bool(const std::string&)>& hasCatalogue) {
    // English needs no catalogue, so "en" ends the search: "en:de" gives "" even if "de" exists.
    for (const std::string& name : preferences)
        if (name == "en" || hasCatalogue(name)) return name == "en" ? "" : name;
    return "";
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translation_setup.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "core/language_choice.h"
#include "core/translate.h"

#ifndef VELMORA_INSTALLED_LOCALEDIR
#error "the build sets VELMORA_INSTALLED_LOCALEDIR"
#endif

namespace {

// Finds the game's message catalogue at start-up and turns translation on with it.
// startTranslation builds the folder list once, then chooseLanguage asks about languages through a
// callback, which looks for a regular file in each folder and notes where it found one.
bool isFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // A bare program name gives "./locale", while "/opt/game/run" gives "/opt/game/locale".
    if (slash == std::string::npos) return ".";
    return path.substr(0, slash);  // "" for the root: "/locale" then
}

}  // namespace

std::vector<std::string> localeFolders(const char* fromEnvironment, const std::string& programPath,
                                       const std::string& installed) {
    std::vector<std::string> folders;
    // The first test covers a variable that is not set, the second one set to nothing.
    if (fromEnvironment && *fromEnvironment) folders.push_back(fromEnvironment);
    if (!programPath.empty()) folders.push_back(folderOf(programPath) + "/locale");
    if (!installed.empty()) folders.push_back(installed);
    return folders;
}

void startTranslation(const std::string& programPath) {
    const std::vector<std::string> folders =
        localeFolders(std::getenv("VELMORA_LOCALEDIR"), programPath, VELMORA_INSTALLED_LOCALEDIR);
    std::string found;
    const auto has = [&](const std::string& language) {
        for (const std::string& folder : folders)
            if (isFile(cataloguePath(folder, language))) {
                // Each hit overwrites the folder, so it belongs to the chosen language only if
                // chooseLanguage accepts the first hit. Without a hit it stays empty.
                found = folder;
                return true;
            }
        return false;
    };
    const std::string language = chooseLanguage(languagePreferences(processLanguageEnvironment()), has);
    if (!useCatalogue(language, found))
        std::fprintf(stderr, "velmora-sudoku: no locale lets gettext translate; the game speaks English\n");
}

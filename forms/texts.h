// Texts that both windows, and every front end, show the same way. All UTF-8.
#pragma once

#include <string_view>

namespace forms {

// The caption of the main window and of every error box, and the name of the
// program on the taskbar.
inline constexpr std::string_view ApplicationTitle = "Тиволан для Супер Лото ®";

// What the program is for, in a line: as the desktop menu's entry and the
// software centres tell it, and a page's description for search engines.
inline constexpr std::string_view Summary =
    "Випадкові комбінації та кількість попадань для лотереї 6 з 54";

// The maker's notice in the status bars of both windows.
std::string_view MakerNotice();
// The name of the status bar of either window.
inline constexpr std::string_view StatusBarName = "StatusBar1";
// The error box's text where the browser cannot start the program's core
// (its WebAssembly blocked, missing or not allowed).
inline constexpr std::string_view CoreUnavailable =
    "Браузер не зміг запустити програму. Оновіть сторінку або відкрийте її в іншому браузері.";
// The status bar's text where a page in a browser could not be kept for use
// without a network (its first version), or where a new version of it could
// not be kept whole and the one the player has goes on. Neither stops anything.
inline constexpr std::string_view OfflineUnavailable =
    "Сторінку не вдалося зберегти для роботи без мережі.";
inline constexpr std::string_view UpdateUnavailable =
    "Нову версію сторінки не вдалося завантажити.";
// A push button's default action, as Windows names it in Ukrainian, for a
// screen reader on a system whose own accessibility names none (Wine).
inline constexpr std::string_view ButtonDefaultAction = "Натиснути";
// The name of the main window's announcement of a command's outcome to screen
// readers (see forms/announcement.h).
inline constexpr std::string_view AnnouncementName = "Announcement";

}  // namespace forms

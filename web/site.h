// The site's files and the names its parts go by, where one file names
// another.
#pragma once

#include <string>
#include <string_view>

namespace web {

inline constexpr std::string_view PageFile = "index.html";
inline constexpr std::string_view ScriptFile = "tyvolan.js";
inline constexpr std::string_view ManifestFile = "manifest.webmanifest";
inline constexpr std::string_view SvgIconFile = "icons/tyvolan.svg";

// A painted picture's file, from its name with the scale ("generate@2x").
std::string PicturePath(std::string_view paintedName);
// The star icon painted `size` pixels square; `maskable` for the one drawn
// whole on a background, to be cut to any shape.
std::string IconPath(int size, bool maskable = false);

// A window's client area, by the window's designed name ("Form1-client").
std::string ClientId(std::string_view window);

// The error box is the page's own, named by it.
inline constexpr std::string_view ErrorBoxId = "ErrorBox";
// A part of it: "caption", "text", "OK".
std::string ErrorBoxPartId(std::string_view part);

// The About window's controls share their designed names with the main
// window's ("BitBtn1", "Label1"), which must differ in one page.
std::string AboutId(std::string_view name);

// As wide as the screen, at its own scale: the layout chooses the arrangement
// and scale that suit it. An on-screen keyboard covers the page rather than
// resize it, so that the scale stays while a field is typed into.
std::string ViewportContent();

// The light face the windows are drawn on, for what the browser draws itself
// around the page (the title bar of the installed page, its splash screen).
inline constexpr std::string_view ButtonFace = "#f0f0f0";

}  // namespace web

// The web app manifest, manifest.webmanifest: what a browser needs to install
// the page as a program of its own, with the star as its icon.
#pragma once

#include <string>

namespace web {

std::string WebManifest();

}  // namespace web

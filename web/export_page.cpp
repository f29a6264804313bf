// Writes the page's files that come from forms/ into a site's folder: the
// page, index.html, with its style sheet (the one given, then the layout from
// forms/), and the web app manifest. Built with the page and run under
// Node.js when the site is built.
#include "web/layout_css.h"
#include "web/page_html.h"
#include "web/site.h"
#include "web/web_manifest.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

bool Write(const std::string& folder, std::string_view name, const std::string& text) {
    const std::string path = folder + "/" + std::string(name);
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: export_page STYLE-SHEET SITE-FOLDER\n");
        return 2;
    }
    std::ifstream style(argv[1], std::ios::binary);
    const std::string styleSheet{std::istreambuf_iterator<char>(style), {}};
    if (!style) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string folder = argv[2];
    const bool written =
        Write(folder, web::PageFile, web::PageHtml(styleSheet + web::LayoutCss())) &&
        Write(folder, web::ManifestFile, web::WebManifest());
    return written ? 0 : 1;
}

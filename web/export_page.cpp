// Writes the page's files that come from forms/ into the folder given as the
// only argument: index.html, layout.css and manifest.webmanifest. Built with
// the page and run under Node.js when the site is built.
#include "web/layout_css.h"
#include "web/page_html.h"
#include "web/site.h"
#include "web/web_manifest.h"

#include <cstdio>
#include <fstream>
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_page SITE-FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = Write(folder, web::PageFile, web::PageHtml()) &&
                         Write(folder, web::LayoutFile, web::LayoutCss()) &&
                         Write(folder, web::ManifestFile, web::WebManifest());
    return written ? 0 : 1;
}

#include "web/page_html.h"

#include "web/html_element.h"
#include "web/markup.h"
#include "web/node_digest.h"
#include "web/site.h"

#include "forms/about_window.h"
#include "forms/main_window.h"
#include "forms/picture_scales.h"
#include "forms/texts.h"

#include "board/board.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mw = forms::main_window;
namespace aw = forms::about_window;

namespace web {

namespace {

// Only the page's own files and style sheet, and its WebAssembly compiled; no
// request goes anywhere else.
std::string ContentSecurityPolicy(std::string_view styleSheet) {
    return "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'sha256-" +
           Sha256Base64(styleSheet) +
           "'; img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
           "worker-src 'self'; base-uri 'none'; form-action 'none'";
}

// Every painting of a picture, for the browser to choose by the screen's
// density as forms::PictureScalesFor would: the smallest that covers it.
std::string Srcset(std::string_view picture) {
    std::string srcset;
    for (int scale = 1; scale <= forms::LargestPaintedScale; ++scale) {
        if (!srcset.empty()) {
            srcset += ", ";
        }
        srcset += PicturePath(forms::PaintedPictureName(picture, scale)) + " " +
                  std::to_string(scale) + "x";
    }
    return srcset;
}

// How soon the browser fetches a picture: with the page, or once the window
// it is in is shown.
enum class Fetched { WithPage, WhenShown };

HtmlElement Picture(std::string_view picture, forms::Size size,
                    Fetched fetched = Fetched::WithPage) {
    std::vector<Attribute> attributes = {
        {"src", PicturePath(forms::PaintedPictureName(picture, 1))},
        {"srcset", Srcset(picture)},
        {"width", std::to_string(size.width)},
        {"height", std::to_string(size.height)},
        {"alt", ""}};
    if (fetched == Fetched::WhenShown) {
        attributes.push_back({"loading", "lazy"});
    }
    return HtmlElement("img", attributes);
}

// A description read after the name: text of its own, never shown.
HtmlElement Description(std::string_view id, std::string_view text) {
    return HtmlElement("span", {{"id", std::string(id)}, {"hidden", ""}}).Text(text);
}

// --- the main window ---------------------------------------------------------

HtmlElement Field(mw::Field field) {
    static const board::TBoard start;
    const std::string name = mw::Name(field);
    std::vector<Attribute> attributes = {{"id", name},
                                         {"class", "field"},
                                         {"data-field", std::to_string(mw::FieldIndex(field))},
                                         {"aria-label", mw::AccessibleName(field)},
                                         {"value", mw::Text(start, field)},
                                         {"autocomplete", "off"},
                                         {"autocapitalize", "off"},
                                         {"spellcheck", "false"}};
    if (!mw::IsTabStop(field)) {
        // Taken by a click or an arrow key; Tab passes it by.
        attributes.push_back({"tabindex", "-1"});
    }
    if (mw::MaxLength(field) > 0) {
        attributes.push_back({"maxlength", std::to_string(mw::MaxLength(field))});
    }
    if (field.kind == mw::FieldKind::Drawn) {
        const std::string_view enter = mw::EnterMovesTo.at(static_cast<std::size_t>(field.column));
        // The numeric keyboard on a phone. Its Enter key says where it goes:
        // on to the next field, or done with the fields. Android's keyboard
        // sends no key for "next" but moves on to the next field itself (the
        // script selects its text then, as after Enter), and the next is the
        // one Enter goes to; for "done" it sends Enter.
        const bool toAField = enter.starts_with("value");
        attributes.push_back({"inputmode", "numeric"});
        attributes.push_back({"enterkeyhint", toAField ? "next" : "done"});
        attributes.push_back({"data-enter", std::string(enter)});
    }
    return HtmlElement("input", attributes);
}

// The rulers show, the words alone are read: the blanks between them go with
// the rulers, so that the name holds nothing but the words.
HtmlElement Heading(const mw::Heading& heading) {
    const auto ruler = [](const std::string& text) {
        return HtmlElement("span", {{"aria-hidden", "true"}}).Text(text);
    };
    return HtmlElement("h2", {{"id", std::string(heading.name)}, {"class", "heading"}})
        .Inline(ruler(std::string(heading.hyphensBefore, '-') + " "))
        .Text(heading.words)
        .Inline(ruler(" " + std::string(heading.hyphensAfter, '-')));
}

void AddPictureButton(HtmlElement& client, const mw::PictureButton& button) {
    const std::string name(button.name);
    const std::string description = name + "-description";
    client
        .Line(HtmlElement("button", {{"id", name},
                                     {"type", "button"},
                                     {"class", "picture-button"},
                                     {"aria-label", std::string(button.accessibleName)},
                                     {"title", std::string(button.accessibleName)},
                                     {"aria-describedby", description}})
                  .Inline(Picture(button.picture, button.pictureSize)))
        .Line(Description(description, button.accessibleDescription));
}

// The controls Tab visits, in its order: the drawn fields and the two buttons.
void AddTabStop(HtmlElement& client, std::string_view name) {
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        if (button->name == name) {
            AddPictureButton(client, *button);
            return;
        }
    }
    for (int column = 0; column < board::ColumnCount; ++column) {
        const mw::Field field{mw::FieldKind::Drawn, 0, column};
        if (mw::Name(field) == name) {
            client.Line(Field(field));
            return;
        }
    }
    // A mistake in the page's own code, found when the site is built, not a
    // control missing from the page.
    throw std::logic_error("no control on the page is named " + std::string(name));
}

HtmlElement MainWindow() {
    // In reading order, which is also Tab's: the headings over the grid, the
    // grid row by row with its hits (no tab stops), then what lies under it,
    // the tab stops in their designed order; the menu bar, drawn above, last.
    HtmlElement client("div", {{"id", ClientId(mw::WindowName)}, {"class", "client"}});
    for (const mw::Heading& heading : mw::Headings) {
        if (heading.place.top < mw::GridTops.front()) {
            client.Line(Heading(heading));
        }
    }
    for (int row = 0; row < board::RowCount; ++row) {
        for (int column = 0; column < board::ColumnCount; ++column) {
            client.Line(Field({mw::FieldKind::Grid, row, column}));
        }
        client.Line(Field({mw::FieldKind::Hit, row, 0}));
    }
    for (const mw::Heading& heading : mw::Headings) {
        if (heading.place.top > mw::GridTops.front()) {
            client.Line(Heading(heading));
        }
    }
    for (const std::string_view name : mw::TabOrder) {
        AddTabStop(client, name);
    }

    // The field the keyboard starts in, which the script focuses once the
    // window is painted: an autofocus attribute would hold the first paint
    // back by some milliseconds.
    return HtmlElement("main", {{"id", std::string(mw::WindowName)},
                                {"class", "window"},
                                {"data-start-focus", std::string(mw::StartFocus)}})
        .Line(HtmlElement("h1", {{"class", "unseen"}}).Text(forms::ApplicationTitle))
        .Line(client)
        // One item that opens a window, which is a plain button: a menu bar's
        // role would promise a menu and its arrow keys.
        .Line(HtmlElement("div", {{"id", std::string(mw::MenuBarName)}, {"class", "menu-bar"}})
                  .Inline(HtmlElement("button", {{"id", std::string(mw::AboutMenuItemName)},
                                                 {"type", "button"}})
                              .Text(mw::AboutMenuItem)))
        // The worker's failures are said here, in the page itself.
        .Line(HtmlElement("div",
                          {{"id", std::string(forms::StatusBarName)},
                           {"class", "status-bar"},
                           {"data-offline-unavailable", std::string(forms::OfflineUnavailable)},
                           {"data-update-unavailable", std::string(forms::UpdateUnavailable)}})
                  .Text(forms::MakerNotice()))
        // Told to screen readers after each command; shows nothing.
        .Line(HtmlElement("div", {{"id", std::string(forms::AnnouncementName)},
                                  {"class", "unseen"},
                                  {"role", "status"}}));
}

// --- the About window --------------------------------------------------------

HtmlElement AboutWindow() {
    // Shown by the browser's own choice of painting, so that it needs nothing
    // of the core; the script chooses again for a window shown smaller.
    HtmlElement client("div", {{"id", ClientId(aw::WindowName)}, {"class", "client"}});
    client.Line(
        HtmlElement("img", {{"id", AboutId(aw::PictureName)},
                            {"data-name", std::string(aw::PictureName)},
                            {"data-picture", std::string(aw::PictureFile)},
                            {"src", PicturePath(forms::PaintedPictureName(aw::PictureFile, 1))},
                            {"srcset", Srcset(aw::PictureFile)},
                            {"loading", "lazy"},
                            {"width", std::to_string(aw::Picture.width)},
                            {"height", std::to_string(aw::Picture.height)},
                            {"alt", std::string(aw::PictureAccessibleName)}}));
    for (const aw::Line& line : aw::Lines()) {
        client.Line(HtmlElement("p", {{"id", AboutId(line.name)},
                                      {"data-name", std::string(line.name)},
                                      {"class", "line"}})
                        .Text(line.text));
    }
    const aw::Button& ok = aw::OkButton;
    const std::string description = AboutId(ok.name) + "-description";
    client
        .Line(HtmlElement("button", {{"id", AboutId(ok.name)},
                                     {"data-name", std::string(ok.name)},
                                     {"type", "button"},
                                     {"aria-describedby", description}})
                  // Not on the way to the main window's first picture; the
                  // script fetches it once that is painted.
                  .Inline(Picture(ok.picture, ok.pictureSize, Fetched::WhenShown))
                  .Inline(HtmlElement("span").Text(ok.caption)))
        .Line(Description(description, ok.accessibleDescription));

    const std::string caption = AboutId("caption");
    return HtmlElement("dialog", {{"id", std::string(aw::WindowName)},
                                  {"class", "window"},
                                  {"aria-labelledby", caption}})
        .Line(HtmlElement("div", {{"id", caption}, {"class", "caption"}}).Text(aw::Caption))
        .Line(client)
        .Line(HtmlElement("div", {{"id", AboutId(forms::StatusBarName)}, {"class", "status-bar"}})
                  .Text(forms::MakerNotice()));
}

// --- the error box -----------------------------------------------------------

// Its text is the error's, given when it opens; its caption the program's. The
// text for a core that cannot start is in the page, which needs no core to say it.
HtmlElement ErrorBox() {
    return HtmlElement("dialog", {{"id", std::string(ErrorBoxId)},
                                  {"data-core-unavailable", std::string(forms::CoreUnavailable)},
                                  {"role", "alertdialog"},
                                  {"aria-labelledby", ErrorBoxPartId("caption")},
                                  {"aria-describedby", ErrorBoxPartId("text")}})
        .Line(HtmlElement("div", {{"id", ErrorBoxPartId("caption")}, {"class", "caption"}})
                  .Text(forms::ApplicationTitle))
        .Line(HtmlElement("div", {{"class", "box-message"}})
                  .Inline(HtmlElement("span", {{"class", "stop-sign"}, {"aria-hidden", "true"}}))
                  .Inline(HtmlElement("p", {{"id", ErrorBoxPartId("text")}})))
        .Line(HtmlElement("div", {{"class", "box-buttons"}})
                  .Inline(HtmlElement("button", {{"id", ErrorBoxPartId("OK")}, {"type", "button"}})
                              .Text("OK")));
}

// The names the script finds the page's parts by, as forms/ and this page
// name them, and where the paintings are ("*" for a painting's name).
std::vector<Attribute> ScriptNames() {
    return {{"data-main-window", std::string(mw::WindowName)},
            {"data-about-window", std::string(aw::WindowName)},
            {"data-announcement", std::string(forms::AnnouncementName)},
            {"data-about-item", std::string(mw::AboutMenuItemName)},
            {"data-generate", std::string(mw::GenerateButton.name)},
            {"data-order", std::string(mw::OrderButton.name)},
            {"data-drawn-heading", std::string(mw::DrawnHeading.name)},
            {"data-about-ok", AboutId(aw::OkButton.name)},
            {"data-about-picture", AboutId(aw::PictureName)},
            {"data-error-box", std::string(ErrorBoxId)},
            {"data-error-text", ErrorBoxPartId("text")},
            {"data-error-ok", ErrorBoxPartId("OK")},
            {"data-picture-path", PicturePath("*")}};
}

}  // namespace

std::string PageHtml(std::string_view givenStyleSheet) {
    // As the browser reads it, whatever line ends the checkout gave the file:
    // the digest must be of the same characters.
    const std::string styleSheet = WithLfNewlines(givenStyleSheet);
    HtmlElement head("head");
    head.Line(HtmlElement("meta", {{"charset", "utf-8"}}))
        .Line(HtmlElement("meta", {{"http-equiv", "Content-Security-Policy"},
                                   {"content", ContentSecurityPolicy(styleSheet)}}))
        .Line(HtmlElement("meta", {{"name", "viewport"}, {"content", ViewportContent()}}))
        .Line(HtmlElement("meta",
                          {{"name", "description"}, {"content", std::string(forms::Summary)}}))
        .Line(HtmlElement("meta", {{"name", "color-scheme"}, {"content", "only light"}}))
        .Line(HtmlElement("meta", {{"name", "theme-color"}, {"content", std::string(ButtonFace)}}))
        .Line(HtmlElement("title").Text(forms::ApplicationTitle))
        .Line(HtmlElement("link", {{"rel", "manifest"}, {"href", std::string(ManifestFile)}}))
        .Line(HtmlElement(
            "link",
            {{"rel", "icon"}, {"href", std::string(SvgIconFile)}, {"type", "image/svg+xml"}}))
        .Line(HtmlElement("link", {{"rel", "apple-touch-icon"}, {"href", IconPath(192)}}))
        // Within the page, so that nothing more need come before it is painted.
        // Not escaped: a style sheet holds no markup, and its digest is of
        // exactly these characters.
        .Line(HtmlElement("style").Verbatim(styleSheet));
    HtmlElement body("body", ScriptNames());
    // The script last, and one the parser waits for: while it comes, the
    // browser paints the windows parsed before it. A deferred script is run
    // as soon as parsing ends, ahead of the first picture and of the
    // browser's own look at every field that follows DOMContentLoaded.
    body.Line(MainWindow())
        .Line(AboutWindow())
        .Line(ErrorBox())
        .Line(HtmlElement("script", {{"src", std::string(ScriptFile)}}));
    return "<!DOCTYPE html>\n" +
           HtmlElement("html", {{"lang", "uk"}}).Line(head).Line(body).Markup() + "\n";
}

}  // namespace web

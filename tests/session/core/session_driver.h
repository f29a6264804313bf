// What a random session needs of a windowing system: the program's two
// windows built as the program builds them, real input delivered through the
// system, and the windows read back. The session itself (random_session.h)
// judges everything by its own reading of the rules; a driver only clicks,
// presses and reads.
#pragma once

#include "field_editing.h"
#include "session_keys.h"
#include "window_texts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Extent {
    int width = 0;
    int height = 0;
};

enum class Window { Main, About };

const char* WindowName(Window window);  // "TForm1", "TForm3"

// A control of the program's windows, as the session names it.
struct Target {
    enum class Kind {
        Nothing,  // no control has the keyboard
        Field,
        Generate,
        Order,
        AboutMenuItem,
        Ok,  // of the About window
        OtherInMain,
        OtherInAbout,
        Elsewhere,  // a control of no window of the program (an error box's button)
    };
    Kind kind = Kind::Nothing;
    int field = -1;    // the field's index, with Kind::Field
    std::string name;  // for the other kinds: the control's name as the system says it

    // Two targets are the same control; the name only describes.
    bool operator==(const Target& other) const {
        return kind == other.kind && field == other.field;
    }
    bool InAbout() const { return kind == Kind::Ok || kind == Kind::OtherInAbout; }
};

Target FieldTarget(int index);
Target ControlTarget(Target::Kind kind);
// "TForm1.value1", "TForm3.BitBtn1", "nothing".
std::string Describe(const Target& target);

enum class BoxAnswer { ClickOk, Enter, Space, Escape };

const char* AnswerName(BoxAnswer answer);  // "a click on OK", "Enter", ...

// An error box as its driver reads it while it is open.
struct BoxView {
    std::u16string text;
    std::u16string caption;
    bool stopIcon = false;
    int buttons = 0;
    bool okButton = false;
    bool blocksTheOthers = false;  // no other window of the program takes input meanwhile
    std::optional<Window> owner;   // the program's window it belongs to, if either
    std::string ownerName;         // what it belongs to, for a message
    std::string platformFault;     // what the driver finds wrong by the system's own rules
};

class SessionDriver {
public:
    using BoxHandler = std::function<BoxAnswer(const BoxView&)>;

    virtual ~SessionDriver() = default;

    // --- reading ---------------------------------------------------------------
    // What the fields show, and what the main window's board holds.
    virtual WindowTexts Shown() const = 0;
    virtual WindowTexts Board() const = 0;
    virtual FieldState Field(int index) const = 0;
    virtual Target Focus() const = 0;
    // The control that keys go to: with no window of the program active, the
    // main window is activated first, as a window manager would.
    virtual Target FocusForKeys() = 0;
    // Waits a while for the keyboard to reach target.
    virtual bool WaitForFocus(const Target& target) = 0;
    virtual bool IsShown(Window window) const = 0;
    // The top left corner of the window's frame.
    virtual Point PositionOf(Window window) const = 0;
    // Windows of the About window's kind, shown or not.
    virtual int AboutWindows() const = 0;
    // A modal window still open, described; empty when there is none.
    virtual std::string OpenModal() const = 0;
    // Whatever the system's own rules say is wrong after an input; empty when nothing is.
    virtual std::string Fault() { return {}; }
    // The area of the target within which a click surely lands on it.
    virtual Extent SizeOf(const Target& target) const = 0;

    // --- input -----------------------------------------------------------------
    // A left click at a point of the target, after its window is activated.
    virtual void Click(const Target& target, Point at) = 0;
    // A left click while an error box is open, activating nothing; false when
    // the box itself covers the point, so that no click was made.
    virtual bool ClickWhileBlocked(const Target& target, Point at) = 0;
    // A key pressed and released where the keyboard is.
    virtual void Press(const KeyPress& key) = 0;
    // Puts the text on the clipboard; false when reading it back gives another.
    virtual bool SetClipboard(std::u16string_view text) = 0;
    // Whether the error box being answered is still open.
    virtual bool BoxOpen() const = 0;
    virtual long Clicks() const = 0;
    virtual long Keys() const = 0;

    // --- the system's own ways ---------------------------------------------------
    // What the arrow keys do on a focused picture button.
    enum class ButtonArrows {
        FollowTabOrder,  // Up and Left back along the tab order, Down and Right on (Qt)
        StayOnButton,    // nothing (the Windows dialog keyboard in a window that is no dialog)
    };
    virtual ButtonArrows ArrowsOnButtons() const = 0;

    // The screen densities (dots per inch) a window can be moved between; none
    // where the session cannot change them.
    virtual std::vector<int> Densities() const { return {}; }
    virtual int DensityOf(Window /*window*/) const { return 96; }
    // Tells the window, as the system does, that it is now on a screen of this
    // density; what went wrong, or empty.
    virtual std::string ChangeDensity(Window /*window*/, int /*dpi*/) { return "not supported"; }

    // Every error box is shown to handler while it is open; the driver then
    // answers it the way the handler chose.
    void AnswerBoxesWith(BoxHandler handler) { onBox_ = std::move(handler); }

protected:
    BoxAnswer OnBox(const BoxView& box) const { return onBox_ ? onBox_(box) : BoxAnswer::ClickOk; }

private:
    BoxHandler onBox_;
};

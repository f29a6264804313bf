// The GDI and USER objects this process holds, counted so that an object is
// seen whichever path made it: the program's own code, the system's controls,
// a message box. Windows answers GetGuiResources; Wine 8 answers 0 there, so
// under Wine the objects are counted from Wine's own tables (what that relies
// on is in wine_gui_tables.h): the process's GDI handle table, every window of
// the process's threads, and Wine's table of USER handles read through
// functions that ask about one handle without changing it (IsMenu for menus,
// GetCursorFrameInfo for icons and cursors, CopyAcceleratorTable for
// accelerator tables). Not seen under Wine: hooks and DeferWindowPos handles,
// which live in the server; stock GDI objects are left out on purpose.
#pragma once

#include <optional>
#include <string>

struct GuiObjects {
    // GDI objects by kind; under GetGuiResources only the total, in `gdi`.
    int fonts = 0;
    int bitmaps = 0;
    int brushes = 0;
    int pens = 0;
    int regions = 0;
    int dcs = 0;  // device contexts, memory ones too
    int palettes = 0;
    int otherGdi = 0;
    // USER objects by kind; under GetGuiResources only the total, in `user`.
    int windows = 0;
    int menus = 0;
    int icons = 0;  // and cursors
    int accelerators = 0;

    bool byKind = true;
    int gdi = 0;
    int user = 0;

    // "fonts 12, bitmaps 30, ...; windows 90, menus 1, ..."
    std::string Describe() const;
};

// What the counts come from, for a person to read.
std::string GuiObjectsCountedBy();

// Nothing where neither the system nor Wine's tables can say.
std::optional<GuiObjects> CountGuiObjects();

// Makes and destroys one object of each kind and checks that the count sees
// each; what it does not see, or empty. A count that cannot see them would
// pass any leak.
std::string CountingFault();

// The process's private bytes in KiB: PrivateUsage, or PagefileUsage where the
// system leaves PrivateUsage at 0 (Wine 8 does); Windows documents the two as
// the same figure.
long PrivateKiB();

// What the count of GDI and USER objects (gui_objects.h) reads of Wine's own
// tables, since Wine answers 0 to GetGuiResources. None of it is a documented
// interface: each fact below was read from the Wine the tests run under,
// Wine 8.0 (`wine --version`: wine-8.0, Debian's 8.0~repack-4), and
// CountingFault makes one object of each kind to check the count, so a Wine
// that changes any of it fails that check instead of passing a leak.
//  - A process runs under Wine when ntdll exports wine_get_version.
//  - The GDI handle table is the PEB's GdiSharedHandleTable, at offset 0xF8
//    of a 64-bit PEB as on Windows: 0x10000 entries of 24 bytes, the object's
//    kind in the low 7 bits of `unique` (Wine's numbering: fonts 0x0A,
//    bitmaps 0x09, memory device contexts 0x41 apart from the others), bit 7
//    set for a stock object, `type` 0 in a free entry.
//  - USER handles are numbered 0x20, 0x22, ... 0xFFEE in their low word, and
//    a handle given without its high word matches whatever generation its
//    slot holds, so every slot can be asked about (IsMenu, GetCursorFrameInfo,
//    CopyAcceleratorTable) without knowing the handles.
#pragma once

struct GuiObjects;

// Whether this process runs under Wine.
bool UnderWine();

// The process's GDI objects by kind, stock objects left out, and their total
// in `gdi`; nothing added where the table cannot be reached.
void CountWineGdiObjects(GuiObjects& objects);

// The process's menus, icons and cursors, and accelerator tables among Wine's
// USER handles; windows are counted apart, by the system's own functions.
void CountWineUserHandles(GuiObjects& objects);

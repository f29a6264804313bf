// Messages and events of Windows versions after 7, which the program answers
// or raises where the system has them. Built for Windows 7, the system's
// headers hide them; their values never change.
#pragma once

#include <windows.h>

// Windows 10 1703: asks a window for its outer size at a new density.
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

// Windows 8: tells screen readers that a live region's text changed. An
// older system passes it on to the readers hooked to it like any other event.
#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
#define EVENT_OBJECT_LIVEREGIONCHANGED 0x8019
#endif

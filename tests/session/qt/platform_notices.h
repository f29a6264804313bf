// The offscreen platform says, at every window shown, that it cannot raise
// windows or pass on size hints. Over a long session those notices would bury
// everything else, so they are dropped; every other message still shows.
#pragma once

void DropPlatformNotices();

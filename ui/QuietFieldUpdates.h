// While one lives, the accessibility events of the fields that do not have the
// focus are not sent.
//
// A command rewrites up to 76 fields at once, each sending its text change and
// caret move: some 200 events, which make Orca drop what comes with them (its
// "deluge" and "flood" handling), the announcement of the outcome among them.
// The announcement says what changed; a field's text is still read whenever
// asked for, and the focused field's events still go out.
#pragma once

#include <QAccessible>

class TQuietFieldUpdates {
public:
    TQuietFieldUpdates();
    ~TQuietFieldUpdates();
    TQuietFieldUpdates(const TQuietFieldUpdates&) = delete;
    TQuietFieldUpdates& operator=(const TQuietFieldUpdates&) = delete;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

#include "ui/QuietFieldUpdates.h"

#include <QLineEdit>

namespace {

// Where events go on to: the handler that was installed before, usually none,
// which sends them to the platform's bridge.
QAccessible::UpdateHandler passOnTo = nullptr;

void DropUnfocusedFieldEvents(QAccessibleEvent* event) {
    if (const auto* field = qobject_cast<const QLineEdit*>(event->object());
        field != nullptr && !field->hasFocus()) {
        return;
    }
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(passOnTo);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

}  // namespace

TQuietFieldUpdates::TQuietFieldUpdates()
    : previous_(QAccessible::installUpdateHandler(&DropUnfocusedFieldEvents)) {
    passOnTo = previous_;
}

TQuietFieldUpdates::~TQuietFieldUpdates() {
    QAccessible::installUpdateHandler(previous_);
    passOnTo = nullptr;
}

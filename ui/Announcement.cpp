#include "ui/Announcement.h"

#include "ui/QtText.h"

#include "forms/texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// Qt has no widget with the notification role: given here to this one. A
// notification's words are those of the labels in it, which is how screen
// readers read one.
QAccessibleInterface* NotificationRole(const QString& /*className*/, QObject* object) {
    if (auto* announcement = qobject_cast<TAnnouncement*>(object)) {
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    }
    return nullptr;
}

void Notify(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

TAnnouncement::TAnnouncement(QWidget* statusBar) : QWidget(statusBar) {
    static const bool roleKnown = (QAccessible::installFactory(NotificationRole), true);
    Q_UNUSED(roleKnown);
    setObjectName(QtText(forms::AnnouncementName));
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    // Explicitly hidden, so that showing the window does not show it.
    hide();
}

void TAnnouncement::Announce(const QString& text) {
    text_->setText(text);
    // Screen readers speak a notification as it starts to show: hidden first,
    // so that every announcement is a new one.
    Notify(this, QAccessible::ObjectHide);
    Notify(this, QAccessible::ObjectShow);
}

QString TAnnouncement::text() const {
    return text_->text();
}

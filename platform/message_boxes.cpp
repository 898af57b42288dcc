/*
 * Shows a request either as a blocking Qt dialog or by recording it for tests. QtMessageBoxes maps
 * the request's icon and adds an optional Help button, then loops: each Help answer opens a fixed
 * help note over the box and shows the box again, so only OK or Esc ends show().
 */
#include "platform/message_boxes.h"

#include <QMessageBox>
#include <QString>

namespace platform {

namespace {

constexpr const char* kHelpTitle = "ヘルプ";
constexpr const char* kHelpText = "この画面を先生に見せてください。";

// None, and any value the switch does not name, falls through to NoIcon.
QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

void show_help(QWidget* over) {
    QMessageBox help(QMessageBox::Information, QString::fromUtf8(kHelpTitle),
                     QString::fromUtf8(kHelpText), QMessageBox::Ok, over);
    help.exec();
}

}  // namespace

void QtMessageBoxes::show(const MessageBoxRequest& request, QWidget* owner) {
    QMessageBox box(qt_icon(request.icon), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), QMessageBox::Ok, owner);
    box.setEscapeButton(QMessageBox::Ok);
    if (request.help_button) {
        box.addButton(QMessageBox::Help);
    }
    // Above the unit's window, never above other programs' windows.
    if (request.system_modal) box.setWindowModality(Qt::ApplicationModal);
    // The box stays open through each Help answer, because exec() returns the button that closed
    // it and Esc counts as Ok.
    while (box.exec() == QMessageBox::Help) {
        show_help(&box);
    }
}

// The owner is ignored and nothing waits, so the caller goes on at once as if OK were pressed.
void ScriptedMessageBoxes::show(const MessageBoxRequest& request, QWidget*) {
    shown_.push_back(request);
}

}  // namespace platform

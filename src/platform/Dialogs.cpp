#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        break;
    }
    return QMessageBox::NoIcon;
}

QString CaptionOf(const MessageBoxRequest& request) {
    if (request.errorReport)
        return QApplication::applicationDisplayName();
    switch (request.type) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Warning");
    case TMsgDlgType::mtError:
        return QStringLiteral("Error");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Confirm");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QApplication::applicationDisplayName();
}
} // namespace

int ShowMessageBox(const MessageBoxRequest& request) {
    if (Hook())
        return Hook()(request);
    QMessageBox box(IconOf(request.type), CaptionOf(request), request.text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return mrOk;
}

int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons, int helpContext) {
    return ShowMessageBox({text, type, buttons, helpContext, false});
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

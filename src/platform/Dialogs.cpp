/*
 * Shows modal message boxes and returns the classic result of the button pressed. Both MessageDlg
 * forms fill in a request and pass it to ShowMessageBox, which hands it to the installed hook or
 * builds a QMessageBox from it. One table links the request's button bits to Qt's buttons on the
 * way in, and Qt's buttons to the results on the way out.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "Application.h"
#include "Hook.h"

namespace classic {

namespace {
using MessageBoxHookSlot = Hook<struct MessageBoxTag, MessageBoxHook>;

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

struct Choice {
    unsigned button;
    QMessageBox::StandardButton standard;
    int result;
};

// The order of the rows matters: captions are handed out in it, so moving a row would put callers'
// texts on the wrong buttons.
constexpr Choice kChoices[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

// An error report is titled with the application's name even though its type is mtError; other
// requests are titled by type.
QString CaptionOf(const MessageBoxRequest& request) {
    if (request.errorReport)
        return QApplication::applicationDisplayName();
    switch (request.type) {
    case TMsgDlgType::mtWarning:
        return QCoreApplication::translate("MessageDlg", "Warning");
    case TMsgDlgType::mtError:
        return QCoreApplication::translate("MessageDlg", "Error");
    case TMsgDlgType::mtInformation:
        return QCoreApplication::translate("MessageDlg", "Information");
    case TMsgDlgType::mtConfirmation:
        return QCoreApplication::translate("MessageDlg", "Confirm");
    case TMsgDlgType::mtCustom:
        break;
    }
    return QApplication::applicationDisplayName();
}
} // namespace

int ShowMessageBox(const MessageBoxRequest& request) {
    // The hook is called from a local copy, so it may be replaced while it runs. No widget has
    // been created at this point.
    if (const MessageBoxHook hook = MessageBoxHookSlot::Current())
        return hook(request);
    QMessageBox box(IconOf(request.type), CaptionOf(request), request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Counts the buttons added, not the rows passed: with mbYes and mbCancel asked for, the
    // captions at 0 and 1 go to Yes and Cancel, and the No row between them uses none up.
    qsizetype asked = 0;
    for (const Choice& choice : kChoices) {
        if (!(request.buttons & choice.button))
            continue;
        QPushButton* button = box.addButton(choice.standard);
        if (asked < request.captions.size() && !request.captions[asked].isEmpty())
            button->setText(request.captions[asked]);
        ++asked;
    }
    // Tested before Help is added, since Help would count as a button and leave the box with
    // nothing that closes it by a click.
    if (box.buttons().isEmpty())
        box.addButton(QMessageBox::Ok);
    if (request.helpContext != 0) {
        QPushButton* help = box.addButton(QMessageBox::Help);
        // A Help button would close the box; it shows the help and the box stays.
        help->disconnect();
        // Must follow the disconnect, which would remove this connection too.
        QObject::connect(help, &QPushButton::clicked, &box,
                         [context = request.helpContext] { Application().HelpContext(context); });
    }
    box.exec();
    // With no button clicked this is NoButton, which no row holds, so the search ends at mrCancel.
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const Choice& choice : kChoices) {
        if (choice.standard == clicked)
            return choice.result;
    }
    return mrCancel;
}

int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons, int helpContext) {
    return ShowMessageBox({text, type, buttons, helpContext, false, {}});
}

// Passes 0 as the help context, so a box with its own captions has no Help button.
int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons,
               const QStringList& captions) {
    return ShowMessageBox({text, type, buttons, 0, false, captions});
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    return MessageBoxHookSlot::Replace(std::move(hook));
}

} // namespace classic

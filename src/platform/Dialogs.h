#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace classic {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button sets (combine them with |) and modal results, numbered as the classic dialogs
// number them.
constexpr unsigned mbYes = 0x1;
constexpr unsigned mbNo = 0x2;
constexpr unsigned mbOK = 0x4;
constexpr unsigned mbCancel = 0x8;
constexpr unsigned mbAbort = 0x10;
constexpr unsigned mbRetry = 0x20;
constexpr unsigned mbIgnore = 0x40;
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// What a modal message box was asked to show. `errorReport` marks the application's standard
// error report, as against a dialog a handler asked for itself.
struct MessageBoxRequest {
    QString text;
    TMsgDlgType type = TMsgDlgType::mtInformation;
    unsigned buttons = mbOK;
    int helpContext = 0;
    bool errorReport = false;
    // Own captions for the buttons asked for, in the order of the button sets above (Yes, No,
    // OK, Cancel, ...); a button past the end, or given an empty one, keeps its standard text.
    QStringList captions;
};

// A modal message box with the type's caption and icon ("Error" for mtError) and the buttons
// asked for (OK when none); returns the modal result of the button pressed, mrCancel when the
// box is closed otherwise. A help context other than 0 adds a Help button, which asks the
// application's help for that context and leaves the box open.
int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons, int helpContext);
// The same with the buttons named for what they do, where Yes and No would not say it.
int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons,
               const QStringList& captions);

using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
// Replaces the real message boxes (tests); an empty hook goes back to them. Returns the old one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// Shows a request through the hook or a real box. MessageDlg and the error report use it.
int ShowMessageBox(const MessageBoxRequest& request);

} // namespace classic

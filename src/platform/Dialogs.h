#pragma once

#include <QString>
#include <functional>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button sets and modal results, numbered as the classic dialogs number them.
constexpr unsigned mbOK = 0x4;
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// What a modal message box was asked to show. `errorReport` marks the application's standard
// error report, as against a dialog a handler asked for itself.
struct MessageBoxRequest {
    QString text;
    TMsgDlgType type = TMsgDlgType::mtInformation;
    unsigned buttons = mbOK;
    int helpContext = 0;
    bool errorReport = false;
};

// A modal message box with the type's caption and icon ("Error" for mtError); returns the
// modal result of the button pressed.
int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons, int helpContext);

using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
// Replaces the real message boxes (tests); an empty hook goes back to them. Returns the old one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// Shows a request through the hook or a real box. MessageDlg and the error report use it.
int ShowMessageBox(const MessageBoxRequest& request);

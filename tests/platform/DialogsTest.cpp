// The real message box: the buttons it was asked for, the result of the one pressed, and the
// Help button of a help context.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "HelpTypes.h"
#include "TestSupport.h"
#include "WindowTexts.h"

namespace {

// Presses the shown box's button of `standard` once the box is up; records the buttons shown.
void PressWhenShown(QMessageBox::StandardButton standard, QStringList* shown,
                    std::function<void()> thenAlso = {}) {
    // A zero-delay timer fires when an event loop next runs, and here that is the modal box's own
    // loop, so this must be queued before the call that shows the box. The captures are copies
    // because this function has returned by then. The list behind `shown` belongs to the caller
    // and has to outlive the box.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no box shown";
        if (shown) {
            for (QAbstractButton* button : box->buttons())
                shown->append(button->text().remove(u'&'));
        }
        QAbstractButton* button = box->button(standard);
        if (!button) {
            box->reject(); // never leave a modal box waiting
            FAIL() << "no such button";
        }
        // For a button that closes the box, the click ends the modal loop and the waiting call
        // returns its result. `thenAlso` runs after the click's handlers, so it sees whether the
        // box survived the press.
        button->click();
        if (thenAlso)
            thenAlso();
    });
}

// One row: the mask handed to MessageDlg, the button to press in Qt's terms, and the result and
// number of buttons that must come of it. A mask of 0 still has to show one button, OK, or the box
// could not be answered.
struct ButtonsCase {
    const char* name;
    unsigned buttons;
    QMessageBox::StandardButton pressed;
    int result;
    int buttonsShown;
};

// The test main turns every box into a failure; these tests want the real ones.
struct RealBoxes : HookScope<&classic::SetMessageBoxHook> {
    RealBoxes() : HookScope(classic::MessageBoxHook()) {}
};

class MessageDlgTest : public ::testing::TestWithParam<ButtonsCase> {
    // Being a fixture member, this is in force before the test body starts and undone after it
    // ends, also when an assertion leaves the body early.
    RealBoxes real_;
};

TEST_P(MessageDlgTest, ShowsTheButtonsAskedForAndReturnsThePressedOne) {
    const ButtonsCase& c = GetParam();
    QStringList shown;
    // Queued first, because the next call does not return until a button is pressed.
    PressWhenShown(c.pressed, &shown);
    EXPECT_EQ(classic::MessageDlg(QStringLiteral("Go on?"), classic::TMsgDlgType::mtConfirmation,
                                  c.buttons, 0),
              c.result);
    EXPECT_EQ(shown.size(), c.buttonsShown) << shown.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageDlgTest,
    ::testing::Values(ButtonsCase{"Ok", classic::mbOK, QMessageBox::Ok, classic::mrOk, 1},
                      ButtonsCase{"NoneIsOk", 0, QMessageBox::Ok, classic::mrOk, 1},
                      ButtonsCase{"YesOfYesNo", classic::mbYes | classic::mbNo, QMessageBox::Yes,
                                  classic::mrYes, 2},
                      ButtonsCase{"NoOfYesNo", classic::mbYes | classic::mbNo, QMessageBox::No,
                                  classic::mrNo, 2},
                      ButtonsCase{"CancelOfOkCancel", classic::mbOK | classic::mbCancel,
                                  QMessageBox::Cancel, classic::mrCancel, 2},
                      ButtonsCase{"Retry", classic::mbAbort | classic::mbRetry | classic::mbIgnore,
                                  QMessageBox::Retry, classic::mrRetry, 3},
                      ButtonsCase{"Ignore", classic::mbAbort | classic::mbRetry | classic::mbIgnore,
                                  QMessageBox::Ignore, classic::mrIgnore, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageDlgHelpTest, AHelpContextAddsAHelpButtonThatAsksForItsTopic) {
    RealBoxes real;
    std::vector<std::pair<unsigned, std::intptr_t>> asked;
    // The handler installed below refers to locals of this test, so the earlier one is kept and
    // put back before they go out of scope.
    const classic::THelpEvent previous = classic::Application().OnHelp();
    classic::Application().SetOnHelp(
        [&](std::uint16_t command, std::intptr_t data, bool& callHelp) {
            asked.emplace_back(command, data);
            callHelp = false;
            return true;
        });
    // Help first: the box stays open for the OK that follows.
    bool stillOpen = false;
    // The OK press is queued from inside the Help press. It can find a box only if Help left that
    // one open, and `stillOpen` records this at that moment, before OK closes it.
    PressWhenShown(QMessageBox::Help, nullptr, [&] {
        stillOpen = QApplication::activeModalWidget() != nullptr;
        PressWhenShown(QMessageBox::Ok, nullptr);
    });
    EXPECT_EQ(classic::MessageDlg(QStringLiteral("Bad rate"), classic::TMsgDlgType::mtError,
                                  classic::mbOK, 40),
              classic::mrOk);
    // This stands ahead of the ASSERT below, which would leave the function on failure with the
    // handler still installed.
    classic::Application().SetOnHelp(previous);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, classic::HELP_CONTEXT);
    // The help context given to MessageDlg, 40, must come back unchanged as the data of the
    // request.
    EXPECT_EQ(asked[0].second, 40);
}

} // namespace

namespace {

// Buttons named for what they do keep their results, and a caption left empty keeps the
// standard text.
TEST(MessageDlgCaptionsTest, OwnCaptionsNameTheButtonsAndKeepTheirResults) {
    RealBoxes real;
    QStringList shown;
    PressWhenShown(QMessageBox::No, &shown);
    // Captions go by position: the first to Yes, the second to No, and Cancel, with none given,
    // keeps its standard text. The press is found by QMessageBox::No, whatever the button says.
    EXPECT_EQ(classic::MessageDlg(
                  QStringLiteral("Theirs changed."), classic::TMsgDlgType::mtConfirmation,
                  classic::mbYes | classic::mbNo | classic::mbCancel,
                  QStringList{QStringLiteral("&Reload Theirs"), QStringLiteral("Save as &New")}),
              classic::mrNo);
    // The order of buttons in a box depends on the platform's style, so the texts are sorted
    // before comparing. The expected list is in sorted order too, with Cancel's text ahead of
    // "Reload Theirs".
    shown.sort();
    QStringList standardCancel;
    {
        // A box that is never shown supplies the standard Cancel text, which can differ with the
        // platform and translation.
        QMessageBox box;
        standardCancel << box.addButton(QMessageBox::Cancel)->text().remove(u'&');
    }
    EXPECT_EQ(shown, (QStringList{standardCancel[0], QStringLiteral("Reload Theirs"),
                                  QStringLiteral("Save as New")}))
        << shown.join(',').toStdString();
}

} // namespace

namespace {

// The box's caption says what kind of message it is, in the user's language.
TEST(MessageDlgCaptionsTest, TheCaptionOfEachKindIsInTheUsersLanguage) {
    using classic::TMsgDlgType;
    const struct {
        std::string language;
        TMsgDlgType type;
        QString caption;
    } cases[] = {
        {"en", TMsgDlgType::mtWarning, "Warning"},
        {"en", TMsgDlgType::mtError, "Error"},
        {"en", TMsgDlgType::mtInformation, "Information"},
        {"en", TMsgDlgType::mtConfirmation, "Confirm"},
        {"de", TMsgDlgType::mtWarning, "Warnung"},
        {"de", TMsgDlgType::mtError, "Fehler"},
        {"de", TMsgDlgType::mtInformation, "Information"},
        {"de", TMsgDlgType::mtConfirmation, "Bestätigen"},
        {"fr", TMsgDlgType::mtWarning, "Avertissement"},
        {"fr", TMsgDlgType::mtError, "Erreur"},
        {"fr", TMsgDlgType::mtInformation, "Information"},
        {"fr", TMsgDlgType::mtConfirmation, "Confirmation"},
        {"nl", TMsgDlgType::mtWarning, "Waarschuwing"},
        {"nl", TMsgDlgType::mtError, "Fout"},
        {"nl", TMsgDlgType::mtInformation, "Informatie"},
        {"nl", TMsgDlgType::mtConfirmation, "Bevestigen"},
    };
    RealBoxes real;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + " " + c.caption.toStdString());
        // The language holds for one row and must be set before the box is built.
        LanguageScope scope(c.language);
        QString caption;
        // Capturing by reference works here because MessageDlg returns only after the click below,
        // while `caption` still exists. The title is read before that click, since the box is gone
        // afterwards.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            }
        });
        classic::MessageDlg(QStringLiteral("Text"), c.type, classic::mbOK, 0);
        EXPECT_EQ(caption.toStdString(), c.caption.toStdString());
    }
}

} // namespace

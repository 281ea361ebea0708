/*
 * Checks the message box and the busy spinner on a started app: which buttons a form shows, what a
 * tap answers, and how long each stays up. The owner holds both through a pointer, and letting go
 * of it takes the pop-up down.
 */
#include "events/PopupEvent.h"
#include "support/app/AppTest.h"
#include "views/ui/popup/ConfirmPopUp.h"
#include "views/ui/popup/StatusSpinner.h"

class PopUps : public AppTest
{
protected:
    void SetUp() override { start(); }
};

TEST_F(PopUps, EachFormOfTheMessageBoxOffersItsWaysOutAndAnswersOnce)
{
    struct Form
    {
        const char *name;
        bool hasCancel, hasButton;
        const char *wayOut;
        std::string_view answer;
    };
    // The last two fields are the button to tap and the one answer expected from it. A box without
    // an OK button is left by its close button and answers with a cancel.
    for (const Form &form : {Form{"question", true, true, "messageBoxOk", "popupOk"},
                             Form{"notice", false, true, "messageBoxOk", "popupOk"},
                             Form{"closable", true, false, "messageBoxClose", "popupCancel"}}) {
        const auto box = ConfirmPopUp::make();
        std::vector<std::string_view> answers;
        const auto note = [&](const PopupEvent &event) { answers.push_back(event.type()); };
        // The subscriptions are kept in variables so that they last while the box is tapped.
        const Subscription ok = box->on(PopupEvent::OK, note);
        const Subscription cancel = box->on(PopupEvent::CANCEL, note);

        box->showMessage(AppConfig::uiMsg("Label180"), AppConfig::sysMsg("Text49"), form.hasCancel, form.hasButton);
        screenshot(QString("box-") + form.name);
        EXPECT_EQ(isShown("messageBoxClose"), form.hasCancel);
        EXPECT_EQ(isShown("messageBoxOk"), form.hasButton);
        tap(form.wayOut);

        // Exactly one event: a tap must not send both OK and cancel.
        EXPECT_THAT(answers, testing::ElementsAre(form.answer));
        EXPECT_FALSE(isShown("messageBox"));
    }
}

TEST_F(PopUps, LargeNoticeHasNoWayOutUntilItsOwnerClosesIt)
{
    const auto box = ConfirmPopUp::make(0.7, 0.35);
    // A cancel is asked for here too, but the large form shows no close button.
    box->showMessage({}, AppConfig::sysMsg("Text110"), true, false, true);
    box->bigFont(0xFF6600);
    screenshot("box-large");
    EXPECT_FALSE(isShown("messageBoxClose"));

    box->close();
    // A second close must do no harm.
    box->close();
    EXPECT_FALSE(isShown("messageBox"));
}

TEST_F(PopUps, ModalBusyIndicatorTakesEveryTouch)
{
    auto box = ConfirmPopUp::make();
    box->showMessage("", "");
    auto spinner = StatusSpinner::show(AppConfig::sysMsg("Text9"), true, Stage::Layer::PopUp);

    // The spinner lies over the box, so the tap must not reach the button.
    tap("messageBoxOk");
    EXPECT_TRUE(isShown("messageBox"));

    box.reset();
    screenshot("spinner");
    spinner.reset();
    EXPECT_FALSE(isShown("spinner"));
}

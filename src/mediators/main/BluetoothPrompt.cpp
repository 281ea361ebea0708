/*
 * Shows one box at a time and turns its answer, and the app's next activation, into two callbacks.
 * A request made while the app is inactive is remembered and carried out on activation.
 */
#include "mediators/main/BluetoothPrompt.h"

#include "core/AppConfig.h"
#include "events/PopupEvent.h"
#include "platform/Platform.h"

BluetoothPrompt::BluetoothPrompt() : m_activation(platform().lifecycle.activated.add([this] { onActivate(); })) {}

void BluetoothPrompt::show()
{
    m_isShowBluetoothPrompt = !platform().lifecycle.isActive();
    if (m_isShowBluetoothPrompt || m_promptPopUp)
        return;
    m_promptPopUp = ConfirmPopUp::make();
    m_answer = m_promptPopUp->once({PopupEvent::OK, [this] { onAnswer(true); }},
                                   {PopupEvent::CANCEL, [this] { onAnswer(false); }});
    m_promptPopUp->showMessage(AppConfig::uiMsg("Label180"), AppConfig::sysMsg("Text105"));
}

void BluetoothPrompt::onAnswer(bool isAccepted)
{
    m_promptPopUp.reset();
    m_isFromBluetoothPrompt = isAccepted;
    if (isAccepted)
        accepted();
}

void BluetoothPrompt::onActivate()
{
    // The exchange clears the flag, so one acceptance leads to one returned call and not to
    // another on each later activation.
    if (std::exchange(m_isFromBluetoothPrompt, false)) {
        m_promptPopUp.reset();
        returned();
    }
    if (m_isShowBluetoothPrompt)
        show();
}

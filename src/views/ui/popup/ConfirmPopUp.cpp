#include "views/ui/popup/ConfirmPopUp.h"

#include "events/PopupEvent.h"
#include "framework/Stage.h"

ViewPtr<ConfirmPopUp> ConfirmPopUp::make(double widthShare, double heightShare)
{
    return makeView<ConfirmPopUp>(widthShare * Stage::current().width(), heightShare * Stage::current().height());
}

void ConfirmPopUp::showMessage(const Text &title, const QString &contents, bool hasCancel, bool hasButton, bool isHTML)
{
    m_title = title;
    m_contents = contents;
    m_hasCancel = hasCancel;
    m_hasButton = hasButton;
    m_isHTML = isHTML;
    close();
    Stage::current().addOverlay(*this, Stage::Layer::PopUp);
}

void ConfirmPopUp::bigFont(QRgb color)
{
    m_textSize = 0.135 * m_size.height();
    change(m_textColor, QColor::fromRgb(color));
}

void ConfirmPopUp::close()
{
    Stage::current().remove(*this);
}

bool ConfirmPopUp::isOpen()
{
    return Stage::current().contains(*this);
}

void ConfirmPopUp::accept()
{
    dispatch(PopupEvent::OK);
    close();
}

void ConfirmPopUp::cancel()
{
    dispatch(PopupEvent::CANCEL);
    close();
}

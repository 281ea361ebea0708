/*
 * Takes over the style and puts the bar on the given stage layer, with a timed removal if the
 * options ask for it.
 */
#include "views/screens/main/AlertBar.h"

#include "platform/Platform.h"

void AlertBar::show(const QString &message, const AlertOptions &options, Stage::Layer layer)
{
    m_message = message;
    m_barColor = QColor::fromRgb(options.bgColor);
    m_barColor.setAlphaF(float(options.bgAlpha));
    m_textColor = QColor::fromRgb(options.txtColor);
    Stage::current().addOverlay(*this, layer);
    // Without automatic removal an earlier timer is left running, so callers clear it first.
    if (options.isAutomaticRemove)
        m_removal = platform().clock->after(options.timeout, [this] { remove(); });
}

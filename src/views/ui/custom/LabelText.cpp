/*
 * Looks the text up on each read and emits changed whenever AppConfig's dispatcher raises
 * COMPLETE.
 */
#include "views/ui/custom/LabelText.h"

#include "core/AppConfig.h"
#include "framework/EventDispatcher.h"

LabelText::LabelText() : m_languageLoaded(AppConfig::eventDispatcher().on(Event::COMPLETE, [this] { emit changed(); }))
{}

QString LabelText::text() const
{
    return AppConfig::uiMsg(m_key);
}

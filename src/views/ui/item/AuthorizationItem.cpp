#include "views/ui/item/AuthorizationItem.h"

#include "core/Manager.h"
#include "models/vo/Authorization.h"

AuthorizationItem::AuthorizationItem(AuthorizationPtr person) : m_person(std::move(person))
{
    if (!m_person->photoTexture.isNull() || !Manager::isTextEmpty(m_person->photo))
        m_picture.show(m_person);
}

void AuthorizationItem::cleanUp()
{
    m_picture.clear();
    // The placeholder of a person without a photo could not be loaded again.
    if (m_person->photo)
        m_person->clearTexture();
}

QString AuthorizationItem::description() const
{
    return m_person->name.value_or("") + " (" + m_person->relation.value_or("") + ')';
}

QString AuthorizationItem::label() const
{
    return Manager::isTextEmpty(m_person->name) ? QString() : description().remove('\\');
}

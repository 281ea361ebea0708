#pragma once

#include <QList>
#include <QString>

/// The names and values of a form, in the order in which they are sent.
using FormFields = QList<std::pair<QString, QString>>;

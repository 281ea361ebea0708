#pragma once

#include <QStringList>

/// The statements that make the tables. The file's name is its only version, so a table never changes.
namespace Schema {

QStringList cache();
QStringList login();

} // namespace Schema

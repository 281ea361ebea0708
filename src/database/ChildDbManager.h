#pragma once

#include "database/DbManagerBase.h"

#include <QJsonArray>

/// The children that a login brings, from which a day's rows can be made without the server.
class ChildDbManager : public DbManagerBase
{
public:
    /// Replaces the children with the login answer's entries; none empties the table.
    void saveChildren(const std::optional<QJsonArray> &children);
    /// GET_DATA_COMPLETE: QJsonArray of the rows.
    void getChildren();
};

/*
 * Holds plain view pointers and announces each change of rows to Qt, with the list changed between
 * the matching begin and end calls. Arrange reaches a new order by removing rows first and then
 * inserting or moving the others, unless a reset will do.
 */
#include "framework/ViewListModel.h"

#include "framework/View.h"

#include <algorithm>

int ViewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_views.size());
}

QVariant ViewListModel::data(const QModelIndex &index, int) const
{
    // A row out of range gives a null object, because value() falls back to a default.
    return QVariant::fromValue<QObject *>(m_views.value(index.row()));
}

QHash<int, QByteArray> ViewListModel::roleNames() const
{
    return {{Qt::UserRole, "view"}};
}

void ViewListModel::insert(int row, View &view)
{
    beginInsertRows({}, row, row);
    m_views.insert(row, &view);
    endInsertRows();
}

void ViewListModel::remove(View &view)
{
    const int row = int(m_views.indexOf(&view));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_views.removeAt(row);
    endRemoveRows();
}

void ViewListModel::reset(QList<View *> views)
{
    beginResetModel();
    m_views = std::move(views);
    endResetModel();
}

void ViewListModel::arrange(const QList<View *> &views)
{
    // With no view in common there is no delegate to keep, so one reset is enough. An empty list
    // also ends up here.
    if (std::ranges::none_of(views, [this](View *view) { return m_views.contains(view); })) {
        reset(views);
        return;
    }
    // Going backwards keeps the numbers of the rows still to be checked unchanged by a removal.
    for (int row = int(m_views.size()) - 1; row >= 0; --row) {
        if (!views.contains(m_views[row])) {
            beginRemoveRows({}, row, row);
            m_views.removeAt(row);
            endRemoveRows();
        }
    }
    // The rows above this one are in their places, so a view that stays is found below it.
    for (int row = 0; row < views.size(); ++row) {
        // For example, A B C arranged as C A D first loses B. Row 0 then finds C at 1 and moves it
        // up, row 1 finds A in place, and row 2 does not find D and inserts it.
        const int from = int(m_views.indexOf(views[row], row));
        if (from == row)
            continue;
        if (from < 0) {
            beginInsertRows({}, row, row);
            m_views.insert(row, views[row]);
            endInsertRows();
        } else {
            // Here from is greater than row, so the view moves up and Qt's destination is simply
            // the target row.
            beginMoveRows({}, from, from, {}, row);
            m_views.move(from, row);
            endMoveRows();
        }
    }
}
